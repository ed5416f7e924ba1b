// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutTab.h"
#include "ConsoleTab.h"
#include "Dialogs.h"
#include "Folders.h"
#include "LinkOpener.h"
#include "Links.h"
#include "MainWindow.h"
#include "PageView.h"
#include "PlainTextView.h"
#include "TestEnvironment.h"
#include "Version.h"
#include "WebPanes.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

class TestAbout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void consoleLinks_data();
    void consoleLinks();
    void sharedLinks_data();
    void sharedLinks();
    void ownPagesAreBundledOrHttps();
    void framesAndTexts();
    void donatePictureOpensDonatePage();
    void panesWaitForTheTab();
    void panesHideScrollBarsOnEveryPage_data();
    void panesHideScrollBarsOnEveryPage();
    void bundledPagesFitTheirPanes_data();
    void bundledPagesFitTheirPanes();

private:
    TestEnvironment m_env;
    MainWindow* m_window = nullptr;
};

namespace {

const QStringList codes = {"SMS", "GEN", "SAT", "DC", "GG", "PICO"};

QLabel* labelOn(MainWindow* window, const QString& code, const QString& name)
{
    return window->consoleTab(code)->findChild<QLabel*>(name);
}

QUrl click(QLabel* label)
{
    LinkOpener::opened().clear();
    QTest::mouseClick(label, Qt::LeftButton);
    return LinkOpener::opened().size() == 1 ? LinkOpener::opened().constFirst() : QUrl();
}

// The pictures of the page that give an image, by name.
QStringList picturesShown(PageView* view)
{
    QStringList shown;
    QTextDocument* doc = view->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QVariant picture = doc->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
            if (picture.isValid() && !picture.isNull())
                shown << format.toImageFormat().name();
        }
    return shown;
}

QString sitePageText(const QString& page)
{
    return siteBase() + page;
}

} // namespace

void TestAbout::initTestCase()
{
    Dialogs::setNonInteractive(true);
    LinkOpener::setRecording(true);
    m_window = new MainWindow;
    m_window->load();
}

void TestAbout::cleanupTestCase()
{
    delete m_window;
}

void TestAbout::consoleLinks_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("target");
    const QString b = QString::fromUtf8("\u2022  ");
    QTest::newRow("SMS") << "SMS" << "Label2" << b + "Sega Master System - Price guide from pricecharting.com "
                         << "https://www.pricecharting.com/console/sega-master-system?sort-by=name";
    QTest::newRow("GEN") << "GEN" << "Label4" << b + "Sega Genesis - Price guide from pricecharting.com "
                         << "https://www.pricecharting.com/console/sega-genesis?sort-by=name";
    QTest::newRow("SAT") << "SAT" << "Label7" << b + "Sega Saturn - Price guide from pricecharting.com "
                         << "https://www.pricecharting.com/console/sega-saturn?sort-by=name";
    QTest::newRow("DC") << "DC" << "lblNintendoGC" << b + "Sega Dreamcast - Price guide from pricecharting.com "
                        << "https://www.pricecharting.com/console/sega-dreamcast?sort-by=name";
    QTest::newRow("GG") << "GG" << "Label33" << b + "Sega Game Gear - Price guide from pricecharting.com "
                        << "https://www.pricecharting.com/console/sega-game-gear?sort-by=name";
    QTest::newRow("PICO") << "PICO" << "Label40" << b + "Sega PICO - eBay Search "
                          << "https://www.ebay.com/sch/i.html?_from=R40&_trksid=p2050601.m570.l1313.TR3.TRC2.A0.H0."
                             "XSega+Pico.TRS0&_nkw=Sega+Pico&_sacat=0";
}

void TestAbout::consoleLinks()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, target);
    QLabel* label = labelOn(m_window, code, name);
    QVERIFY(label);
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->pos(), QPoint(8, 11));
    QCOMPARE(click(label).toString(QUrl::FullyEncoded), target);
}

void TestAbout::sharedLinks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("target");
    const QString b = QString::fromUtf8("\u2022  ");
    QTest::newRow("fan site") << "lblNintendoAge" << 1 << b + "Sega Age - Home Page from sega-16.com"
                              << "https://www.sega-16.com";
    QTest::newRow("home page") << "lblHomePage" << 2 << b + "Tallyvault - Home Page" << sitePageText("home.html");
    QTest::newRow("other programs") << "lblDownloadOther" << 3
                                    << b + "Download Other Programs by: the Tallyvault developers"
                                    << sitePageText("other.html");
    QTest::newRow("review channel") << "lblReviewChannel" << 4
                                    << b + "Game Sack - Video Game Reviews and Much More."
                                    << "https://www.youtube.com/user/GameSack/";
}

void TestAbout::sharedLinks()
{
    QFETCH(QString, name);
    QFETCH(int, row);
    QFETCH(QString, caption);
    QFETCH(QString, target);
    // One label per console tab; whichever is clicked, the same page opens.
    for (int index = 0; index < codes.size(); ++index) {
        QLabel* label = labelOn(m_window, codes[index], name);
        QVERIFY(label);
        QCOMPARE(label->property("index").toInt(), index);
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->pos(), QPoint(8, 11 + 24 * row));
        QCOMPARE(click(label), QUrl(target));
    }
}

void TestAbout::ownPagesAreBundledOrHttps()
{
    const QUrl base(siteBase());
    QVERIFY(siteBase().endsWith(u'/'));
    if (base.isLocalFile()) {
        QCOMPARE(base, QUrl::fromLocalFile(installFolder() + QStringLiteral("/site/")));
        for (const char* page : {"home.html", "other.html", "index.html", "update1.html", "donate.html"})
            QVERIFY2(QFileInfo::exists(sitePage(QLatin1String(page)).toLocalFile()), page);
    } else {
        QCOMPARE(base.scheme(), QStringLiteral("https"));
    }
}

void TestAbout::framesAndTexts()
{
    auto* about = m_window->findChild<AboutTab*>();
    QCOMPARE(m_window->tabs()->tabText(m_window->tabs()->indexOf(about)), QStringLiteral("About / Help"));
    QStringList captions;
    for (QGroupBox* frame : about->findChildren<QGroupBox*>()) {
        captions << frame->title();
        QCOMPARE(frame->palette().color(QPalette::WindowText), QColor(0x13, 0x57, 0x9E));
    }
    QCOMPARE(captions, QStringList({"About", "Video", "Update Notifier", "Donate"}));

    QCOMPARE(plainTextWithCrLf(about->findChild<QPlainTextEdit*>("Text14")),
             QStringLiteral("If you like this program consider donating by clicking the donate button on the right."
                            "\r\n\r\nThank You!\r\n"));

    const QString text = plainTextWithCrLf(about->findChild<QPlainTextEdit*>("Text12"));
    const QStringList paragraphs = text.split(QStringLiteral("\r\n\r\n\r\n"));
    QCOMPARE(paragraphs.size(), 7);
    QVERIFY(paragraphs[0].contains(QStringLiteral("Tallyvault")));
    QVERIFY(paragraphs[0].contains(QStringLiteral("Version: ") + QLatin1String(version::shortText) + "\r\n"));
    QVERIFY(paragraphs[2].contains(QStringLiteral("video guide")));
    // The bundled pages need no connection; the text must not claim one.
    QCOMPARE(paragraphs[3], QStringLiteral("The video guide and the update notifier come with the program and need no "
                                           "online connection."));
    QVERIFY(paragraphs[4].contains(QStringLiteral("NO WARRANTY")));
    // The catalogue tables' source and licence, as their licence asks.
    QVERIFY(paragraphs[5].contains(QStringLiteral("libretro-database")));
    QVERIFY(paragraphs[5].contains(QStringLiteral("Attribution-ShareAlike 4.0")));
    QVERIFY(text.endsWith(QStringLiteral("\r\n")) && !text.endsWith(QStringLiteral("\r\n\r\n")));
}

void TestAbout::donatePictureOpensDonatePage()
{
    auto* picture = m_window->findChild<QLabel*>(QStringLiteral("Image5"));
    QVERIFY(picture);
    QCOMPARE(picture->toolTip(), QStringLiteral("Click to Donate!"));
    QVERIFY(!picture->pixmap().isNull());
    QCOMPARE(click(picture), QUrl(sitePageText("donate.html")));
}

void TestAbout::panesWaitForTheTab()
{
    auto* about = m_window->findChild<AboutTab*>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(!about->panesCreated());
    QVERIFY(!m_window->findChild<PageView*>());
    m_window->tabs()->setCurrentWidget(about);
    QVERIFY(about->panesCreated());
    QCOMPARE(m_window->findChild<PageView*>("WebBrowser2")->url(), webpanes::pageUrl("index.html"));
    QCOMPARE(m_window->findChild<PageView*>("WebBrowser5")->url(), webpanes::pageUrl("update1.html"));
}

void TestAbout::panesHideScrollBarsOnEveryPage_data()
{
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QString>("nextPage");
    QTest::newRow("video") << "WebBrowser2" << "home.html";
    QTest::newRow("update") << "WebBrowser5" << "other.html";
}

void TestAbout::panesHideScrollBarsOnEveryPage()
{
    QFETCH(QString, pane);
    QFETCH(QString, nextPage);
    m_window->show();
    m_window->tabs()->setCurrentWidget(m_window->findChild<AboutTab*>());
    auto* view = m_window->findChild<PageView*>(pane);
    QVERIFY(view);
    QVERIFY(!view->documentTitle().isEmpty()); // the start page is there
    QVERIFY(!view->verticalScrollBar()->isVisible());
    QVERIFY(!view->horizontalScrollBar()->isVisible());

    // Any later document too, even one longer than the pane.
    QSignalSpy finished(view, &PageView::loadFinished);
    view->setUrl(webpanes::pageUrl(nextPage));
    QVERIFY(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 5000));
    QCOMPARE(finished.constFirst().constFirst().toBool(), true);
    QCOMPARE(view->url(), webpanes::pageUrl(nextPage));
    QVERIFY(view->document()->size().height() > 0);
    QVERIFY(!view->verticalScrollBar()->isVisible());
    QVERIFY(!view->horizontalScrollBar()->isVisible());
}

void TestAbout::bundledPagesFitTheirPanes_data()
{
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("pictures");
    QTest::newRow("the guide") << "WebBrowser2" << "index.html" << 4;
    QTest::newRow("the update notice") << "WebBrowser5" << "update1.html" << 0;
    // Every language's guide and notice, however much longer its words are.
    for (const char* language : { "pt-BR", "de", "fr", "es", "ja" }) {
        QTest::addRow("the guide, %s", language) << "WebBrowser2" << QStringLiteral("index.%1.html").arg(language) << 4;
        QTest::addRow("the update notice, %s", language)
            << "WebBrowser5" << QStringLiteral("update1.%1.html").arg(language) << 0;
    }
}

// Without scroll bars a page must fit its pane: the guide, its screenshots shown, and the notice.
void TestAbout::bundledPagesFitTheirPanes()
{
    QFETCH(QString, pane);
    QFETCH(QString, page);
    QFETCH(int, pictures);
    m_window->show();
    m_window->tabs()->setCurrentWidget(m_window->findChild<AboutTab*>());
    auto* view = m_window->findChild<PageView*>(pane);
    QVERIFY(view);
    view->setUrl(webpanes::pageUrl(page));
    QCOMPARE(view->url(), webpanes::pageUrl(page));
    const QSizeF laidOut = view->document()->size();
    QVERIFY2(laidOut.height() <= view->viewport()->height() && laidOut.width() <= view->viewport()->width(),
        qPrintable(QStringLiteral("%1 x %2 in a %3 x %4 pane")
                       .arg(laidOut.width())
                       .arg(laidOut.height())
                       .arg(view->viewport()->width())
                       .arg(view->viewport()->height())));
    QCOMPARE(picturesShown(view).size(), pictures);
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
