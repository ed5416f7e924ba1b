// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About tab's panes: the program's own pages through its own scheme, no scripts of theirs,
// no local files, no other site, and links out to the browser.
#include "Folders.h"
#include "LinkOpener.h"
#include "Links.h"
#include "PageView.h"
#include "TestEnvironment.h"
#include "WebPanes.h"

#include <QBuffer>
#include <QDir>
#include <QPixmap>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

class TestWebPanes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void mayLoad_data();
    void mayLoad();
    void bundledPagesComeThroughTheScheme();
    void pageScriptsDoNotRun();
    void picturesAndStylesOfTheSiteOnly();
    void otherOriginsAreRefused_data();
    void otherOriginsAreRefused();
    void clickedLinkOpensInTheBrowser();
    void unreachableSiteSaysSo();

private:
    TestEnvironment m_env;
    QTemporaryDir m_install;
};

namespace {

// The probe tells, through its title, whether its script ran; its pictures whether a file
// outside the site folder could be read.
const QByteArray probePage = R"(<!DOCTYPE html><html><head><title>untouched</title>
<link rel="stylesheet" type="text/css" href="probe.css">
<script>
document.title = 'script ran';
</script></head><body><p>probe</p>
<p><img id="own" src="red.png"> <img src="file:///etc/hostname"> <img src="../secret.png"></p>
<p><a href="other.html">other page</a></p>
</body></html>)";

bool load(PageView& view, const QUrl& url)
{
    QSignalSpy finished(&view, &PageView::loadFinished);
    view.setUrl(url);
    if (finished.isEmpty() && !finished.wait(30000))
        return false;
    return finished.constFirst().constFirst().toBool();
}

QImage asImage(const QVariant& resource)
{
    if (resource.userType() == QMetaType::QByteArray)
        return QImage::fromData(resource.toByteArray());
    if (resource.userType() == QMetaType::QPixmap)
        return resource.value<QPixmap>().toImage();
    return resource.value<QImage>();
}

// The pictures the document holds, by name, as loaded for its layout.
QStringList picturesShown(PageView& view)
{
    QStringList shown;
    QTextDocument* doc = view.document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            if (!asImage(doc->resource(QTextDocument::ImageResource, QUrl(name))).isNull())
                shown << name;
        }
    return shown;
}

QByteArray png(const QColor& colour)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

void TestWebPanes::initTestCase()
{
    // A site folder of its own: the probe page beside a plain one.
    QVERIFY(m_install.isValid());
    QVERIFY(QDir(m_install.path()).mkpath("site"));
    TestEnvironment::writeBytes(m_install.filePath("site/probe.html"), probePage);
    TestEnvironment::writeBytes(m_install.filePath("site/probe.css"), "p { color: #0000ff; }");
    TestEnvironment::writeBytes(m_install.filePath("site/red.png"), png(Qt::red));
    TestEnvironment::writeBytes(m_install.filePath("site/other.html"),
                                "<!DOCTYPE html><html><head><title>other</title></head><body>other page</body></html>");
    TestEnvironment::writeBytes(m_install.filePath("secret.txt"), "above the site folder");
    TestEnvironment::writeBytes(m_install.filePath("secret.png"), png(Qt::green));
    setInstallFolderOverride(m_install.path());
    LinkOpener::setRecording(true);
}

void TestWebPanes::init()
{
    LinkOpener::opened().clear();
}

void TestWebPanes::cleanup()
{
    setSiteBaseOverride(QString());
}

void TestWebPanes::mayLoad_data()
{
    QTest::addColumn<QString>("base"); // empty: the bundled pages
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("bundled page") << "" << "tallyvault://site/index.html" << true;
    QTest::newRow("bundled style sheet") << "" << "tallyvault://site/style.css" << true;
    QTest::newRow("bundled: a local file") << "" << "file:///etc/hostname" << false;
    QTest::newRow("bundled: the web") << "" << "https://example.org/" << false;
    QTest::newRow("bundled: our scheme, another host") << "" << "tallyvault://elsewhere/x.html" << false;
    QTest::newRow("bundled: inline data") << "" << "data:text/html,<p>hi" << false;
    const QString web = "https://tallyvault.example/pages/";
    QTest::newRow("site page") << web << "https://tallyvault.example/pages/index.html" << true;
    QTest::newRow("site, another path on the same origin") << web << "https://tallyvault.example/img/a.png" << true;
    QTest::newRow("site over plain http") << web << "http://tallyvault.example/pages/index.html" << false;
    QTest::newRow("site, another host") << web << "https://tracker.example/pixel.gif" << false;
    QTest::newRow("site, another port") << web << "https://tallyvault.example:8443/pages/index.html" << false;
    QTest::newRow("site, a local file") << web << "file:///etc/hostname" << false;
    QTest::newRow("site, the bundled scheme") << web << "tallyvault://site/index.html" << false;
}

void TestWebPanes::mayLoad()
{
    QFETCH(QString, base);
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    setSiteBaseOverride(base);
    QCOMPARE(webpanes::mayLoad(QUrl(url)), allowed);
}

void TestWebPanes::bundledPagesComeThroughTheScheme()
{
    QCOMPARE(webpanes::pageUrl("index.html"), QUrl("tallyvault://site/index.html"));
    setSiteBaseOverride("https://tallyvault.example/pages/");
    QCOMPARE(webpanes::pageUrl("index.html"), QUrl("https://tallyvault.example/pages/index.html"));
    setSiteBaseOverride(QString());

    PageView view;
    QVERIFY(load(view, webpanes::pageUrl("other.html")));
    QCOMPARE(view.documentTitle(), QStringLiteral("other"));
    QCOMPARE(view.url(), webpanes::pageUrl("other.html"));
    // Nothing above the site folder is served.
    QVERIFY(!load(view, QUrl("tallyvault://site/../secret.txt")));
    QVERIFY(!view.toPlainText().contains("above the site folder"));
    QVERIFY(!view.toPlainText().contains("other page"));
}

void TestWebPanes::pageScriptsDoNotRun()
{
    PageView view;
    QVERIFY(load(view, webpanes::pageUrl("probe.html")));
    QCOMPARE(view.documentTitle(), QStringLiteral("untouched"));
    QVERIFY(view.toPlainText().contains("probe"));
    QVERIFY(!view.toPlainText().contains("document.title"));
}

void TestWebPanes::picturesAndStylesOfTheSiteOnly()
{
    PageView view;
    view.resize(400, 300);
    QVERIFY(load(view, webpanes::pageUrl("probe.html")));
    view.document()->size(); // lays the page out, which loads its pictures
    // The site's own picture shows; a local file and one above the site folder do not.
    QCOMPARE(picturesShown(view), QStringList{"red.png"});
    const QImage red = asImage(view.document()->resource(QTextDocument::ImageResource, QUrl("red.png")));
    QCOMPARE(red.pixelColor(0, 0), QColor(Qt::red));
    // The style sheet beside the page applies.
    QCOMPARE(view.document()->find("probe").charFormat().foreground().color(), QColor(0, 0, 255));
}

void TestWebPanes::otherOriginsAreRefused_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("a local file") << "file:///etc/hostname";
    QTest::newRow("another scheme host") << "tallyvault://elsewhere/probe.html";
    QTest::newRow("a web site") << "http://127.0.0.1:9/";
}

void TestWebPanes::otherOriginsAreRefused()
{
    QFETCH(QString, url);
    PageView view;
    QVERIFY(load(view, webpanes::pageUrl("other.html")));
    QVERIFY(!load(view, QUrl(url)));
    QCOMPARE(view.documentTitle(), QStringLiteral("other"));
    QCOMPARE(view.url(), webpanes::pageUrl("other.html"));
    QVERIFY(view.toPlainText().contains("other page"));
    QVERIFY(LinkOpener::opened().isEmpty());
}

void TestWebPanes::clickedLinkOpensInTheBrowser()
{
    PageView view;
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(load(view, webpanes::pageUrl("probe.html")));
    // A real click on the link's words.
    const QTextCursor link = view.document()->find("other page");
    QVERIFY(!link.isNull());
    QTextCursor middle = link;
    middle.setPosition(link.selectionStart() + 3);
    const QPoint at = view.cursorRect(middle).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    QTRY_COMPARE_WITH_TIMEOUT(LinkOpener::opened().size(), 1, 5000);
    QCOMPARE(LinkOpener::opened().constFirst(), sitePage("other.html"));
    QVERIFY(LinkOpener::opened().constFirst().isLocalFile());
    QCOMPARE(view.url(), webpanes::pageUrl("probe.html"));
    QCOMPARE(view.documentTitle(), QStringLiteral("untouched"));
}

void TestWebPanes::unreachableSiteSaysSo()
{
    // Nothing listens on port 9 of this machine: the pane says the page could not be had.
    setSiteBaseOverride("https://127.0.0.1:9/pages/");
    PageView view;
    QVERIFY(!load(view, webpanes::pageUrl("index.html")));
    QVERIFY(view.toPlainText().startsWith(QStringLiteral("The page could not be loaded")));
    QCOMPARE(view.url(), QUrl("https://127.0.0.1:9/pages/index.html"));
}

QTEST_MAIN(TestWebPanes)
#include "tst_webpanes.moc"
