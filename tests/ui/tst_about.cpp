#include "AboutTab.h"
#include "ConsoleTab.h"
#include "Dialogs.h"
#include "Folders.h"
#include "LinkOpener.h"
#include "Links.h"
#include "MainWindow.h"
#include "PlainTextView.h"
#include "TestEnvironment.h"
#include "Version.h"
#include "WebPanes.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QOpenGLContext>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

class TestAbout : public QObject
{
    Q_OBJECT
public:
    // The web panes are prepared before the application object exists, as the program's
    // own main() does.
    static void initMain()
    {
        webpanes::prepare();
    }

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

// Runs a script in the pane and waits for its answer.
QVariant evaluate(QWebEngineView* view, const QString& script)
{
    QVariant result;
    bool done = false;
    // The pages' own scripts are off; the program's world still runs.
    view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant& v) {
        result = v;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 30000))
        return QStringLiteral("<no answer>");
    return result;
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
    QCOMPARE(paragraphs.size(), 6);
    QVERIFY(paragraphs[0].contains(QStringLiteral("Tallyvault")));
    QVERIFY(paragraphs[0].contains(QStringLiteral("Version: ") + QLatin1String(version::shortText) + "\r\n"));
    QVERIFY(paragraphs[2].contains(QStringLiteral("video guide")));
    // The bundled pages need no connection; the text must not claim one.
    QCOMPARE(paragraphs[3], QStringLiteral("The video guide and the update notifier come with the program and need no "
                                           "online connection."));
    QVERIFY(paragraphs[4].contains(QStringLiteral("NO WARRANTY")));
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
    QVERIFY(!m_window->findChild<QWebEngineView*>());
    // The OpenGL context the panes share is reserved at start and made only for them.
    QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    QVERIFY(shared);
    QVERIFY(!shared->isValid());
    m_window->tabs()->setCurrentWidget(about);
    QVERIFY(about->panesCreated());
    QOpenGLContext probe;
    if (probe.create())
        QVERIFY(shared->isValid());
    QCOMPARE(m_window->findChild<QWebEngineView*>("WebBrowser2")->url(), webpanes::pageUrl("index.html"));
    QCOMPARE(m_window->findChild<QWebEngineView*>("WebBrowser5")->url(), webpanes::pageUrl("update1.html"));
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
    auto* view = m_window->findChild<QWebEngineView*>(pane);
    QVERIFY(view);
    const QString scroll = QStringLiteral("document.body ? document.body.getAttribute('scroll') : 'no body'");
    // The start page: wait until it is there, then the attribute follows its load.
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(view, QStringLiteral("document.readyState")).toString() == "complete", 30000);
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(view, scroll).toString(), QStringLiteral("no"), 30000);

    // Any later document gets it too.
    QSignalSpy finished(view, &QWebEngineView::loadFinished);
    view->setUrl(webpanes::pageUrl(nextPage));
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.constFirst().constFirst().toBool(), true);
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(view, scroll).toString(), QStringLiteral("no"), 30000);
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
