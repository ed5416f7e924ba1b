// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's size: at its designed size every control stands where the design puts it;
// larger, the lists and text panes grow while the rest keeps its place; never smaller than
// designed, except on a screen too small for it, where the content scrolls; a larger desktop
// font scales the whole layout with nothing cut off.
#include "ConsoleTab.h"
#include "Dialogs.h"
#include "DesignedGeometry.h"
#include "MainWindow.h"
#include "Sounds.h"
#include "TestEnvironment.h"
#include "UiHelpers.h"
#include "WebPanes.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QWindow>

using namespace tallyvault;
using tallyvault::test::child;
using tallyvault::test::TestEnvironment;

namespace {

QScreen* screenNamed(const QString& name)
{
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == name)
            return s;
    qFatal("no screen %s: the tests run on the screens of tests/support/screens.json", qPrintable(name));
    return nullptr;
}

struct Fixture {
    explicit Fixture(const QString& screen = QStringLiteral("Desktop"))
    {
        window.setScreen(screenNamed(screen));
        window.load();
        window.show();
        QCoreApplication::processEvents();
    }
    QWidget* page(const QString& which) const
    {
        if (which == QLatin1String("home"))
            return window.tabs()->widget(0);
        if (which == QLatin1String("about"))
            return window.tabs()->widget(window.tabs()->count() - 1);
        return window.consoleTab(which);
    }
    QRect geometryOf(const QString& which, const QString& name) const
    {
        // Where it stands on the page it lies on; the condition boxes sit in their group.
        const QWidget* w = child<QWidget>(page(which), name);
        const QWidget* parent = w->parentWidget();
        if (parent->objectName() == QLatin1String("ConditionGroup"))
            return w->geometry().translated(parent->pos());
        return w->geometry();
    }
    void resizeTo(const QSize& size)
    {
        window.resize(size);
        QCoreApplication::processEvents();
    }

    TestEnvironment env;
    MainWindow window;
};

// The designed places of a few controls of every page, relative to the page (or frame, or
// strip page) they lie on.
struct Place {
    const char* page;
    const char* name;
    QRect rect;
};
const Place places[] = {
    {"SMS", "SelectStrip", {8, 112, 441, 169}},
    {"SMS", "EditStrip", {8, 288, 441, 153}},
    {"SMS", "ListStrip", {456, 8, 432, 415}},
    {"SMS", "Combo1", {8, 3, 295, 21}},
    {"SMS", "Text1", {303, 3, 131, 21}},
    {"SMS", "Check1", {415, 31, 17, 13}},
    {"SMS", "CheckNewnes", {415, 95, 17, 13}},
    {"SMS", "Command1", {8, 115, 424, 25}},
    {"SMS", "RichTextBox1", {5, 3, 421, 364}},
    {"SMS", "Text15", {5, 366, 140, 24}},
    {"SMS", "Command2", {146, 366, 279, 24}},
    {"SMS", "SMSstuffText", {4, 3, 424, 361}},
    {"SMS", "Command2save", {4, 362, 424, 24}},
    {"SMS", "Command3", {304, 11, 131, 25}},
    {"SMS", "chkRestoreNES", {304, 43, 131, 25}},
    {"SMS", "ImportCsv", {304, 72, 131, 22}},
    {"SMS", "OlderBackups", {304, 97, 131, 22}},
    {"SMS", "BoxArtCount", {140, 57, 158, 18}},
    {"SMS", "Command17", {456, 421, 217, 19}},
    {"SMS", "Command18", {672, 421, 217, 19}},
    {"SMS", "ProgressBar1", {8, 446, 881, 9}},
    {"SMS", "MissingFilter", {5, 25, 316, 22}},
    {"SMS", "MissingList", {5, 51, 416, 210}},
    {"SMS", "NotInCatalogueList", {5, 282, 416, 64}},
    {"PICO", "Command27", {8, 115, 424, 25}},
    {"home", "chkLoop", {1, 2, 28, 22}},
    {"home", "Combo2", {29, 2, 155, 22}},
    {"home", "Command15", {216, 2, 49, 22}},
    {"home", "cmdHandheld", {543, 2, 160, 22}},
    {"home", "lblClock", {704, 2, 186, 22}},
    {"home", "ExportAllConsoles", {700, 366, 180, 24}},
    {"home", "RestoreEverything", {700, 422, 180, 24}},
    {"home", "SearchAllConsoles", {16, 366, 420, 24}},
    {"about", "FrameAbout", {8, 8, 337, 361}},
    {"about", "Text12", {8, 18, 321, 335}},
    {"about", "FrameVideo", {352, 8, 537, 361}},
    {"about", "FrameUpdate", {8, 376, 337, 73}},
    {"about", "FrameDonate", {352, 376, 537, 73}},
    {"about", "Text14", {8, 17, 392, 53}},
    {"about", "Image5", {405, 22, 124, 44}},
};

// Every widget under `root` that was placed by the layout and reaches beyond the widget it
// lies on.
QStringList cutOff(QWidget* root)
{
    QStringList out;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root->window()))
            continue;
        if (!w->property("designedGeometry").isValid() && !w->parentWidget()->inherits("QStackedWidget"))
            continue;
        // A rule runs across whatever holds it.
        if (auto* frame = qobject_cast<QFrame*>(w); frame && frame->frameShape() == QFrame::HLine)
            continue;
        if (!w->parentWidget()->rect().contains(w->geometry()))
            out << QStringLiteral("%1 %2 in %3 %4x%5")
                       .arg(w->objectName())
                       .arg(QStringLiteral("%1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height()))
                       .arg(w->parentWidget()->objectName())
                       .arg(w->parentWidget()->width())
                       .arg(w->parentWidget()->height());
    }
    return out;
}

} // namespace

class TestWindowSize : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void designedPlaces_data();
    void designedPlaces();
    void neverBelowTheDesignedSize();
    void largerWindowGrowsTheLists();
    void maximisedAndBack();
    void smallScreenScrolls();
    void largerDesktopFontScalesTheLayout_data();
    void largerDesktopFontScalesTheLayout();
};

void TestWindowSize::initTestCase()
{
    Dialogs::setNonInteractive(true);
    Sounds::setMuted(true);
}

void TestWindowSize::designedPlaces_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    for (const Place& p : places)
        QTest::addRow("%s %s", p.page, p.name) << QString::fromLatin1(p.page) << QString::fromLatin1(p.name) << p.rect;
}

void TestWindowSize::designedPlaces()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    Fixture f;
    QCOMPARE(f.window.size(), QSize(896, 485));
    QCOMPARE(f.window.designedSize(), QSize(896, 485));
    QCOMPARE(f.geometryOf(page, name), rect);
    // Grown and back: the same place again.
    f.resizeTo(QSize(1400, 900));
    f.resizeTo(QSize(896, 485));
    QCOMPARE(f.geometryOf(page, name), rect);
}

void TestWindowSize::neverBelowTheDesignedSize()
{
    Fixture f;
    QCOMPARE(f.window.minimumSize(), QSize(896, 485));
    QVERIFY(f.window.maximumSize().width() > 2000 && f.window.maximumSize().height() > 2000);
    QVERIFY(f.window.windowFlags() & Qt::WindowMaximizeButtonHint);
    f.resizeTo(QSize(600, 300));
    QCOMPARE(f.window.size(), QSize(896, 485));
    // Nothing to scroll at the designed size.
    auto* scroll = child<QScrollArea>(&f.window, "WindowScroll");
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
}

void TestWindowSize::largerWindowGrowsTheLists()
{
    Fixture f;
    const int dx = 300;
    const int dy = 210;
    f.resizeTo(QSize(896 + dx, 485 + dy));
    // The panes grow by all the window gained ...
    QCOMPARE(f.geometryOf("SMS", "ListStrip"), QRect(456, 8, 432 + dx, 415 + dy));
    QCOMPARE(f.geometryOf("SMS", "RichTextBox1"), QRect(5, 3, 421 + dx, 364 + dy));
    QCOMPARE(f.geometryOf("SMS", "SMSstuffText"), QRect(4, 3, 424 + dx, 361 + dy));
    QCOMPARE(f.geometryOf("about", "FrameVideo"), QRect(352, 8, 537 + dx, 361 + dy));
    QCOMPARE(f.geometryOf("about", "Text12"), QRect(8, 18, 321, 335 + dy));
    // ... the two lists of the Missing page share the height two to one ...
    QCOMPARE(f.geometryOf("SMS", "MissingList"), QRect(5, 51, 416 + dx, 210 + dy * 2 / 3));
    QCOMPARE(f.geometryOf("SMS", "NotInCatalogueList"), QRect(5, 282 + dy * 2 / 3, 416 + dx, 64 + dy / 3));
    // ... the buttons under a pane keep their height and stay under it, as wide as it ...
    QCOMPARE(f.geometryOf("SMS", "Command2"), QRect(146, 366 + dy, 279 + dx, 24));
    QCOMPARE(f.geometryOf("SMS", "Command2save"), QRect(4, 362 + dy, 424 + dx, 24));
    QCOMPARE(f.geometryOf("SMS", "Text15"), QRect(5, 366 + dy, 140, 24));
    QCOMPARE(f.geometryOf("SMS", "Command17"), QRect(456, 421 + dy, 217 + dx / 2, 19));
    QCOMPARE(f.geometryOf("SMS", "Command18"), QRect(672 + dx / 2, 421 + dy, 217 + dx / 2, 19));
    // The home tab's column of buttons moves as one with the corner, each in its designed place
    // in it: none stranded over the picture.
    const QList<std::pair<const char*, int>> column{{"StatisticsButton", 184}, {"CollectionValueAll", 212},
        {"SettingsButton", 254}, {"LoadPriceGuide", 282}, {"SaveForPhone", 310}, {"ImportCollection", 338},
        {"ExportAllConsoles", 366}, {"BackUpEverything", 394}, {"RestoreEverything", 422}};
    for (const auto& [name, top] : column)
        QCOMPARE(f.geometryOf("home", QLatin1String(name)).topLeft(), QPoint(700 + dx, top + dy));
    // ... and the rest stays where it was.
    for (const char* name : {"SelectStrip", "EditStrip", "Command1", "Combo1", "Command3", "ImportCsv", "Check1"}) {
        const Place* designed = std::find_if(std::begin(places), std::end(places),
                                             [name](const Place& p) { return qstrcmp(p.name, name) == 0; });
        QCOMPARE(f.geometryOf("SMS", QLatin1String(name)), designed->rect);
    }
    QCOMPARE(f.geometryOf("home", "lblClock"), QRect(704, 2, 186, 22));

    // Search results grow with the room above the field, up to the same line as before.
    auto* field = child<QLineEdit>(f.page("home"), "SearchAllConsoles");
    QCOMPARE(field->geometry(), QRect(16, 366 + dy, 420 + dx, 24));
    f.window.tabs()->setCurrentIndex(0);
    field->setText("sonic");
    auto* results = child<QListWidget>(f.page("home"), "SearchAllConsolesResults");
    QVERIFY(results->isVisible());
    QCOMPARE(results->width(), field->width());
    QCOMPARE(results->geometry().bottom(), field->geometry().top() - 3);
    QVERIFY(results->geometry().top() >= 150);
    f.resizeTo(QSize(896, 485));
    QCOMPARE(results->geometry().bottom(), 363);
    QCOMPARE(results->width(), 420);
}

void TestWindowSize::maximisedAndBack()
{
    Fixture f;
    f.window.showMaximized();
    QTRY_VERIFY(f.window.isMaximized());
    QCoreApplication::processEvents();
    const QSize room = f.window.size();
    QVERIFY2(room.width() > 1800 && room.height() > 1100, qPrintable(QStringLiteral("%1x%2").arg(room.width()).arg(room.height())));
    const QSize grown = room - QSize(896, 485);
    QCOMPARE(f.geometryOf("GEN", "RichTextBox2").size(), QSize(421, 364) + grown);
    QCOMPARE(f.geometryOf("GEN", "Command5"), QRect(8, 115, 424, 25));
    f.window.showNormal();
    QTRY_VERIFY(!f.window.isMaximized());
    f.resizeTo(QSize(896, 485));
    QCOMPARE(f.geometryOf("GEN", "RichTextBox2"), QRect(5, 3, 421, 364));
}

void TestWindowSize::smallScreenScrolls()
{
    // A screen of 800 x 440: the window fits it, its content keeps the designed size.
    Fixture f(QStringLiteral("Netbook"));
    QCOMPARE(f.window.screen()->name(), QStringLiteral("Netbook"));
    const QSize room = f.window.screen()->availableGeometry().size();
    QVERIFY(f.window.minimumWidth() <= room.width() && f.window.minimumHeight() <= room.height());
    QVERIFY(f.window.width() <= room.width() && f.window.height() <= room.height());
    auto* scroll = child<QScrollArea>(&f.window, "WindowScroll");
    QCOMPARE(scroll->widget()->size(), QSize(896, 485));
    QVERIFY(scroll->horizontalScrollBar()->maximum() > 0);
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    QCOMPARE(f.geometryOf("SMS", "Command18"), QRect(672, 421, 217, 19));
    // The scroll area itself is no stop for Tab.
    QCOMPARE(scroll->focusPolicy(), Qt::NoFocus);
}

void TestWindowSize::largerDesktopFontScalesTheLayout_data()
{
    QTest::addColumn<qreal>("points");
    QTest::newRow("13.5 points: one and a half") << 13.5;
    QTest::newRow("18 points: twice") << 18.0;
}

void TestWindowSize::largerDesktopFontScalesTheLayout()
{
    QFETCH(qreal, points);
    const QFont before = QApplication::font();
    QFont desktop = before;
    desktop.setPointSizeF(points);
    QApplication::setFont(desktop);
    const auto restore = qScopeGuard([&before] { QApplication::setFont(before); });
    const qreal scale = points / 9;
    QCOMPARE(design::layoutScale(), scale);

    Fixture f;
    QCOMPARE(f.window.font().pointSizeF(), 8.25 * scale);
    QVERIFY(f.window.width() >= qRound(896 * scale));
    QVERIFY(f.window.height() >= qRound(485 * scale));
    QCOMPARE(f.window.minimumSize(), f.window.designedSize());
    QCOMPARE(f.geometryOf("SMS", "Command1"), design::scaled(QRect(8, 115, 424, 25)));
    QCOMPARE(f.geometryOf("home", "ExportAllConsoles"), design::scaled(QRect(700, 366, 180, 24)));
    // Nothing reaches beyond what holds it, on any page of any strip.
    for (int i = 0; i < f.window.tabs()->count(); ++i) {
        f.window.tabs()->setCurrentIndex(i);
        QWidget* tab = f.window.tabs()->widget(i);
        const QList<QTabWidget*> strips = tab->findChildren<QTabWidget*>();
        for (QTabWidget* strip : strips) {
            for (int page = 0; page < strip->count(); ++page) {
                strip->setCurrentIndex(page);
                QCoreApplication::processEvents();
                const QStringList cut = cutOff(tab);
                QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
            }
        }
        QCoreApplication::processEvents();
        QVERIFY2(cutOff(tab).isEmpty(), qPrintable(cutOff(tab).join(QStringLiteral("; "))));
    }
    // The captions fit their buttons.
    for (const char* name : {"Command1", "Command17", "Command18", "Command2"}) {
        auto* button = child<QPushButton>(f.page("SMS"), QLatin1String(name));
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(), name);
    }
}

QTEST_MAIN(TestWindowSize)
#include "tst_windowsize.moc"
