// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's look: the window draws the design's colours so that every text reads at
// 4.5:1 or better against what it is drawn on, on a light desktop and on a dark one.
#include "CollectionHighlighter.h"
#include "Contrast.h"
#include "ConsoleTab.h"
#include "Dialogs.h"
#include "GlobalSearch.h"
#include "Look.h"
#include "MainWindow.h"
#include "Sounds.h"
#include "TestEnvironment.h"
#include "UiHelpers.h"

#include <QApplication>
#include <QCommonStyle>
#include <QProgressBar>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>

using namespace tallyvault;
using tallyvault::test::child;
using tallyvault::test::TestEnvironment;

namespace {

QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x1B, 0x1E, 0x20);
    for (const auto& [role, colour] : std::initializer_list<std::pair<QPalette::ColorRole, QColor>>{
             {QPalette::Window, window},
             {QPalette::WindowText, Qt::white},
             {QPalette::Base, base},
             {QPalette::AlternateBase, window},
             {QPalette::Text, Qt::white},
             {QPalette::Button, window},
             {QPalette::ButtonText, Qt::white},
             {QPalette::Highlight, QColor(0x2A, 0x82, 0xDA)},
             {QPalette::HighlightedText, Qt::white},
             {QPalette::PlaceholderText, QColor(0x9A, 0x9A, 0x9A)}})
        p.setColor(role, colour);
    return p;
}

double ratio(const QColor& a, const QColor& b)
{
    return contrastRatio(toRgb(a), toRgb(b));
}

struct Check {
    QString what;
    QColor text;
    QColor background;
};

} // namespace

class TestLook : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyDrawnColourReads_data();
    void everyDrawnColourReads();
    void lightDesktopKeepsWhatReadsAlready();
    void designedColoursShowInAnyStyle();
};

void TestLook::initTestCase()
{
    Dialogs::setNonInteractive(true);
    Sounds::setMuted(true);
}

void TestLook::init()
{
    Dialogs::reset();
}

void TestLook::cleanup()
{
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void TestLook::everyDrawnColourReads_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light desktop") << false;
    QTest::newRow("dark desktop") << true;
}

void TestLook::everyDrawnColourReads()
{
    QFETCH(bool, dark);
    if (dark)
        QApplication::setPalette(darkPalette());
    TestEnvironment env;
    // Every condition of every console, and a list a search finds in.
    for (const ConsoleProfile& p : consoleProfiles()) {
        QStringList lines;
        for (const QString& label : p.conditionLabels)
            lines << QStringLiteral("Sonic | Sega | ") + label;
        TestEnvironment::writeBytes(env.path(p.collectionFileName()), lines.join(QStringLiteral("\r\n")).toLatin1());
    }
    MainWindow window;
    window.load();
    window.show();
    QCoreApplication::processEvents();

    QList<Check> checks;
    for (ConsoleTab* tab : window.consoleTabs()) {
        const ConsoleElements& e = tab->profile().elements;
        const QString c = tab->profile().code + QLatin1Char(' ');
        auto* view = child<QPlainTextEdit>(tab, e.collectionView);
        const QColor base = view->palette().color(QPalette::Base);
        // Every line coloured, as the view does on showing it.
        view->document()->findChild<CollectionHighlighter*>()->rehighlight();
        int coloured = 0;
        for (QTextBlock b = view->document()->begin(); b.isValid(); b = b.next()) {
            for (const QTextLayout::FormatRange& r : b.layout()->formats())
                if (r.format.hasProperty(QTextFormat::ForegroundBrush)) {
                    checks << Check{c + b.text().mid(r.start, r.length), r.format.foreground().color(), base};
                    ++coloured;
                }
        }
        QCOMPARE(coloured, 5);
        for (const QString& name : {e.picker, e.noteBox, e.accessoriesBox, e.totalBox, e.collectionView}) {
            auto* w = child<QWidget>(tab, name);
            checks << Check{c + name, w->palette().color(QPalette::Text), w->palette().color(QPalette::Base)};
        }
        for (const QString& name : {e.printButton, e.exportButton, e.saveAccessoriesButton, e.addButton}) {
            auto* b = child<QPushButton>(tab, name);
            checks << Check{c + name, b->palette().color(QPalette::ButtonText), b->palette().color(QPalette::Button)};
        }
        auto* owned = child<QLabel>(tab, e.picker + QStringLiteral("Owned"));
        checks << Check{c + owned->objectName(), owned->palette().color(QPalette::WindowText),
                        owned->palette().color(QPalette::Window)};
    }
    // The "Saved!!" green and the "Caution!!" red of the buttons.
    for (const QColor& face : {busyGreen(), cautionRed(), lightGrey()}) {
        QPushButton b;
        setButtonLook(&b, QStringLiteral("Saved!!"), face);
        checks << Check{QStringLiteral("button on ") + face.name(), b.palette().color(QPalette::ButtonText), face};
    }

    // Home: the jukebox, the clock, and the search's headings and results.
    QWidget* home = window.tabs()->widget(0);
    for (const char* name : {"Combo2", "lblClock"}) {
        auto* w = child<QWidget>(home, QLatin1String(name));
        const bool field = qobject_cast<QComboBox*>(w);
        checks << Check{QLatin1String(name), w->palette().color(field ? QPalette::Text : QPalette::WindowText),
                        w->palette().color(field ? QPalette::Base : QPalette::Window)};
    }
    auto* search = window.findChild<GlobalSearch*>();
    search->field()->setText(QStringLiteral("sonic"));
    QListWidget* results = search->results();
    QVERIFY(results->count() > 2);
    bool sawOwned = false;
    bool sawMissing = false;
    bool sawHeading = false;
    for (int i = 0; i < results->count(); ++i) {
        QListWidgetItem* item = results->item(i);
        const QBrush bg = item->background();
        const QColor back = bg.style() == Qt::NoBrush ? results->palette().color(QPalette::Base) : bg.color();
        const QBrush fg = item->foreground();
        const QColor ink = fg.style() == Qt::NoBrush ? results->palette().color(QPalette::Text) : fg.color();
        sawOwned |= item->text().startsWith(QLatin1String("owned"));
        sawMissing |= item->text().startsWith(QLatin1String("missing"));
        sawHeading |= bg.style() != Qt::NoBrush;
        checks << Check{item->text(), ink, back};
    }
    QVERIFY(sawOwned && sawMissing && sawHeading);

    // About: the frames' captions and the About text.
    QWidget* about = window.tabs()->widget(window.tabs()->count() - 1);
    for (QGroupBox* frame : about->findChildren<QGroupBox*>())
        checks << Check{frame->title(), frame->palette().color(QPalette::WindowText), frame->palette().color(QPalette::Window)};
    for (const char* name : {"Text12", "Text14"}) {
        auto* w = child<QPlainTextEdit>(about, QLatin1String(name));
        checks << Check{QLatin1String(name), w->palette().color(QPalette::Text), w->palette().color(QPalette::Base)};
    }

    QStringList poor;
    for (const Check& c : std::as_const(checks))
        if (ratio(c.text, c.background) < readableContrast)
            poor << QStringLiteral("%1: %2 on %3 (%4:1)").arg(c.what, c.text.name(), c.background.name())
                        .arg(ratio(c.text, c.background), 0, 'f', 2);
    QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QStringLiteral("\n"))));
    // On a dark desktop the grey fields turn dark, the text light.
    if (dark) {
        auto* notes = child<QPlainTextEdit>(window.consoleTab(QStringLiteral("SMS")), QStringLiteral("SMSstuffText"));
        QVERIFY(notes->palette().color(QPalette::Base).lightnessF() < 0.5);
    }
}

void TestLook::lightDesktopKeepsWhatReadsAlready()
{
    TestEnvironment env;
    MainWindow window;
    window.load();
    ConsoleTab* tab = window.consoleTab(QStringLiteral("SMS"));
    const ConsoleElements& e = tab->profile().elements;
    // The grey fields stay the designed grey, the buttons their designed faces.
    QCOMPARE(child<QWidget>(tab, e.noteBox)->palette().color(QPalette::Base), grey());
    QCOMPARE(child<QWidget>(tab, e.accessoriesBox)->palette().color(QPalette::Base), grey());
    QCOMPARE(buttonColour(child<QPushButton>(tab, e.printButton)), grey());
    // Green "Complete" reads on white as designed; yellow does not, and is drawn darker in
    // its own hue.
    auto* view = child<QPlainTextEdit>(tab, e.collectionView);
    CollectionHighlighter* highlighter = view->document()->findChild<CollectionHighlighter*>();
    QVERIFY(highlighter);
    QCOMPARE(highlighter->drawnColour(0x008000), QColor(0x00, 0x80, 0x00));
    const QColor yellow = highlighter->drawnColour(0xFFFF00);
    QCOMPARE(yellow.hslHue(), 60);
    QVERIFY(ratio(yellow, Qt::white) >= readableContrast);
}

// A style that paints buttons its own way (the native ones of the desktops do) still shows the
// designed faces, through a style sheet; a button back in the face colour looks native again.
void TestLook::designedColoursShowInAnyStyle()
{
    QCommonStyle native;
    QPushButton button;
    button.setStyle(&native);
    setButtonLook(&button, QStringLiteral("Saved!!"), busyGreen());
    QVERIFY2(button.styleSheet().contains(busyGreen().name()), qPrintable(button.styleSheet()));
    QCOMPARE(buttonColour(&button), busyGreen());
    setButtonLook(&button, QStringLiteral("Save Changes"), buttonFace());
    QVERIFY(button.styleSheet().isEmpty());
    QProgressBar bar;
    bar.setStyle(&native);
    setBarColour(&bar, frameBlue());
    QVERIFY(bar.styleSheet().contains(frameBlue().name()));
    // Fusion paints the palette's colours: no sheet needed.
    QPushButton fusion;
    setButtonLook(&fusion, QStringLiteral("Saved!!"), busyGreen());
    QVERIFY(fusion.styleSheet().isEmpty());
}

QTEST_MAIN(TestLook)
#include "tst_look.moc"
