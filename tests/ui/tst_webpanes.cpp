// The About tab's web panes: the program's own pages through its own scheme, no scripts of
// theirs, no local files, no other site, and links out to the browser.
#include "LinkOpener.h"
#include "Links.h"
#include "TestEnvironment.h"
#include "WebPanes.h"
#include "Folders.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

class TestWebPanes : public QObject
{
    Q_OBJECT
public:
    static void initMain()
    {
        webpanes::prepare();
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void mayLoad_data();
    void mayLoad();
    void bundledPagesComeThroughTheScheme();
    void settingsAreOff();
    void pageScriptsDoNotRun();
    void otherOriginsAreRefused_data();
    void otherOriginsAreRefused();
    void clickedLinkOpensInTheBrowser();

private:
    TestEnvironment m_env;
    QTemporaryDir m_install;
};

namespace {

// The probe tells, through its title, whether its script ran and what it could read.
const QByteArray probePage = R"(<!DOCTYPE html><html><head><title>untouched</title>
<script>
document.title = 'script ran';
fetch('file:///etc/hostname').then(r => r.text()).then(t => { document.title = 'read ' + t; });
</script></head><body><p>probe</p>
<p><a id="out" href="other.html" style="display:block;width:300px;height:60px">other page</a></p>
</body></html>)";

bool load(QWebEngineView& view, const QUrl& url)
{
    QSignalSpy finished(view.page(), &QWebEnginePage::loadFinished);
    view.setUrl(url);
    if (!finished.wait(30000))
        return false;
    return finished.constFirst().constFirst().toBool();
}

QString plainText(QWebEnginePage* page)
{
    QString text;
    bool done = false;
    page->toPlainText([&](const QString& t) {
        text = t;
        done = true;
    });
    // A page that never answers is a failure of its own, not an empty text.
    if (!QTest::qWaitFor([&] { return done; }, 30000))
        return QStringLiteral("<no answer from the page in 30 s>");
    return text;
}

} // namespace

void TestWebPanes::initTestCase()
{
    // A site folder of its own: the probe page beside a plain one.
    QVERIFY(m_install.isValid());
    QVERIFY(QDir(m_install.path()).mkpath("site"));
    TestEnvironment::writeBytes(m_install.filePath("site/probe.html"), probePage);
    TestEnvironment::writeBytes(m_install.filePath("site/other.html"),
                                "<!DOCTYPE html><html><head><title>other</title></head><body>other page</body></html>");
    TestEnvironment::writeBytes(m_install.filePath("secret.txt"), "above the site folder");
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

    QWebEngineView view;
    view.setPage(new PanePage(&view));
    QVERIFY(load(view, webpanes::pageUrl("other.html")));
    QCOMPARE(view.title(), QStringLiteral("other"));
    // Nothing above the site folder is served.
    QVERIFY(!load(view, QUrl("tallyvault://site/../secret.txt")));
    QVERIFY(!plainText(view.page()).contains("above the site folder"));
}

void TestWebPanes::settingsAreOff()
{
    PanePage page;
    QWebEngineSettings* s = page.settings();
    QVERIFY(!s->testAttribute(QWebEngineSettings::JavascriptEnabled));
    QVERIFY(!s->testAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls));
    QVERIFY(!s->testAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls));
    QVERIFY(page.profile()->isOffTheRecord());
}

void TestWebPanes::pageScriptsDoNotRun()
{
    // The same page with scripts on shows that the probe works: its script runs at once.
    {
        QWebEngineView control;
        auto* page = new QWebEnginePage(webpanes::profile(), &control);
        page->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
        control.setPage(page);
        QVERIFY(load(control, webpanes::pageUrl("probe.html")));
        QCOMPARE(control.title(), QStringLiteral("script ran"));
    }
    QWebEngineView view;
    view.setPage(new PanePage(&view));
    QVERIFY(load(view, webpanes::pageUrl("probe.html")));
    QCOMPARE(view.title(), QStringLiteral("untouched"));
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
    QWebEngineView view;
    view.setPage(new PanePage(&view));
    QVERIFY(load(view, webpanes::pageUrl("other.html")));
    load(view, QUrl(url));
    QCOMPARE(view.title(), QStringLiteral("other"));
    QVERIFY(plainText(view.page()).contains("other page"));
    QVERIFY(LinkOpener::opened().isEmpty());
}

void TestWebPanes::clickedLinkOpensInTheBrowser()
{
    QWebEngineView view;
    view.setPage(new PanePage(&view));
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(load(view, webpanes::pageUrl("probe.html")));
    // A real click on the link (the page's own scripts are off; this runs in the program's world).
    QVariant box;
    bool done = false;
    view.page()->runJavaScript(
        "(function(){ const r = document.getElementById('out').getBoundingClientRect();"
        " return [r.left + r.width / 2, r.top + r.height / 2]; })()",
        QWebEngineScript::ApplicationWorld, [&](const QVariant& v) {
            box = v;
            done = true;
        });
    QVERIFY(QTest::qWaitFor([&] { return done; }, 30000));
    const QVariantList centre = box.toList();
    QCOMPARE(centre.size(), 2);
    const QPoint at(centre[0].toInt(), centre[1].toInt());
    QWidget* surface = view.focusProxy() ? view.focusProxy() : &view;
    QTest::mouseClick(surface, Qt::LeftButton, {}, at);
    QTRY_COMPARE_WITH_TIMEOUT(LinkOpener::opened().size(), 1, 30000);
    QCOMPARE(LinkOpener::opened().constFirst(), sitePage("other.html"));
    QVERIFY(LinkOpener::opened().constFirst().isLocalFile());
    QCOMPARE(view.url(), webpanes::pageUrl("probe.html"));
}

QTEST_MAIN(TestWebPanes)
#include "tst_webpanes.moc"
