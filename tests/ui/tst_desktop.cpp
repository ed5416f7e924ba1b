// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What keyboard and screen-reader users meet: accessible names, roles, tab order, the keys
// the README lists, and texts that fit their boxes.
#include "AboutTab.h"
#include "ConsoleTab.h"
#include "Dialogs.h"
#include "FittedPicture.h"
#include "HomeTab.h"
#include "MainWindow.h"
#include "MusicPlayer.h"
#include "Sounds.h"
#include "TestEnvironment.h"
#include "UiHelpers.h"
#include "WindowFixture.h"
#include "Version.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>

using namespace tallyvault;
using namespace tallyvault::test;

namespace {
const QString bullet = QString(QChar(0x2022));

QString accessibleName(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

QWidget* named(QWidget* root, const QString& name)
{
    return child<QWidget>(root, name);
}

// The widget a keyboard user is on when the control has the focus (an editable combo box
// hands it to its line edit).
QWidget* focusTarget(QWidget* w)
{
    return w->focusProxy() ? w->focusProxy() : w;
}

// Shown, so that focus moves as it does on a screen.
struct Fixture : WindowFixture {
    Fixture() { window.show(); }
};
} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void accessibleNames_data();
    void accessibleNames();
    void mainWindowIsANamedWindow();
    void everyControlTabReachesHasAName();
    void tabOrderFollowsTheLayout();
    void readOnlyHelpTakesNoFocus();
    void enterInNoteAdds();
    void ctrlSSavesThePageShowing_data();
    void ctrlSSavesThePageShowing();
    void altKeypad7TypesBullet_data();
    void altKeypad7TypesBullet();
    void helpTextsWrapInsideTheirBoxes_data();
    void helpTextsWrapInsideTheirBoxes();
    void pickerShowsStartOfLongEntry();
    void homeBackgroundKeepsProportions();
    void jukeboxPlaysOnlyOnAPick_data();
    void jukeboxPlaysOnlyOnAPick();
};

void TestDesktop::initTestCase()
{
    Dialogs::setNonInteractive(true);
    Sounds::setMuted(true);
}

void TestDesktop::init()
{
    Dialogs::reset();
}

void TestDesktop::accessibleNames_data()
{
    QTest::addColumn<QString>("code"); // the console tab, or empty for the home tab
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("name");
    for (const ConsoleProfile& p : consoleProfiles()) {
        const ConsoleElements& e = p.elements;
        const QString c = p.code;
        QTest::addRow("%s picker", qPrintable(c)) << c << e.picker << "Select your game";
        QTest::addRow("%s note", qPrintable(c)) << c << e.noteBox << "Optional information";
        QTest::addRow("%s games view", qPrintable(c)) << c << e.collectionView << "Your games";
        QTest::addRow("%s notes view", qPrintable(c)) << c << e.accessoriesBox << "Systems and accessories";
        // Named by the condition without the asterisks the list's entries carry.
        for (size_t i = 0; i < 5; ++i)
            QTest::addRow("%s condition %d", qPrintable(c), int(i))
                << c << e.conditionBoxes[i] << QString(p.conditionLabels[i]).remove(QLatin1Char('*')).trimmed();
    }
    QTest::newRow("first condition of the Master System") << "SMS" << consoleProfiles().front().elements.conditionBoxes[0]
                                                          << "Cart Only";
    QTest::newRow("jukebox") << "" << "Combo2" << "Sega Jukebox";
    QTest::newRow("volume down") << "" << "Command13" << "Volume down";
    QTest::newRow("volume up") << "" << "Command14" << "Volume up";
}

void TestDesktop::accessibleNames()
{
    QFETCH(QString, code);
    QFETCH(QString, object);
    QFETCH(QString, name);
    Fixture f;
    QWidget* root = code.isEmpty() ? static_cast<QWidget*>(f.window.findChild<HomeTab*>()) : f.window.consoleTab(code);
    QWidget* control = named(root, object);
    QCOMPARE(accessibleName(control), name);
    // A named combo box is still a combo box, and its text is still read out as its value.
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(combo);
        QCOMPARE(iface->role(), QAccessible::ComboBox);
        QCOMPARE(iface->text(QAccessible::Value), combo->currentText());
        QCOMPARE(iface->childCount(), 2);
    }
}

void TestDesktop::mainWindowIsANamedWindow()
{
    Fixture f;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&f.window);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Window);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Tallyvault v") + QLatin1String(version::shortText));
}

// Whatever Tab can land on tells a screen reader what it is.
void TestDesktop::everyControlTabReachesHasAName()
{
    Fixture f;
    QStringList unnamed;
    for (int i = 0; i < f.window.tabs()->count(); ++i) {
        f.window.tabs()->setCurrentIndex(i);
        for (QWidget* w : f.window.tabs()->widget(i)->findChildren<QWidget*>()) {
            if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(&f.window) || w->focusProxy())
                continue;
            QWidget* control = w;
            // A combo box's line edit speaks for the box.
            if (auto* combo = qobject_cast<QComboBox*>(w->parentWidget()); combo && combo->lineEdit() == w)
                control = combo;
            if (qobject_cast<QTabBar*>(w))
                continue; // its name is the current page's caption, which Qt gives it
            if (accessibleName(control).trimmed().isEmpty())
                unnamed << QStringLiteral("%1 %2 on tab %3").arg(QLatin1String(control->metaObject()->className()),
                                                                 control->objectName()).arg(i);
        }
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
}

void TestDesktop::tabOrderFollowsTheLayout()
{
    Fixture f;
    ConsoleTab* tab = f.showConsole("GEN");
    const ConsoleElements& e = tab->profile().elements;
    // Top left (the select strip) to bottom left (the edit strip), then the list on the right,
    // then the two buttons under it.
    QStringList expected = {e.picker, e.noteBox};
    for (const QString& box : e.conditionBoxes)
        expected << box;
    expected << e.addButton << e.collectionView << e.saveGamesButton << e.printButton << e.exportButton;

    QList<QWidget*> chain;
    QWidget* start = focusTarget(named(tab, e.picker));
    QWidget* w = start;
    do {
        chain << w;
        w = w->nextInFocusChain();
    } while (w != start && chain.size() < 1000);
    int last = -1;
    for (const QString& name : expected) {
        QWidget* control = focusTarget(named(tab, name));
        const int at = int(chain.indexOf(control));
        QVERIFY2(at > last, qPrintable(QStringLiteral("%1 is at %2 in the focus chain, after %3").arg(name).arg(at).arg(last)));
        last = at;
    }
}

void TestDesktop::readOnlyHelpTakesNoFocus()
{
    Fixture f;
    for (const char* name : {"SelectHelp", "EditHelp"})
        QCOMPARE(child<QPlainTextEdit>(f.window.consoleTab("SAT"), name)->focusPolicy(), Qt::NoFocus);
    auto* about = f.window.findChild<AboutTab*>();
    QCOMPARE(child<QPlainTextEdit>(about, "Text14")->focusPolicy(), Qt::NoFocus);
    // The About text is long: one Tab stop where the arrows read it, never a place to type.
    auto* text = child<QPlainTextEdit>(about, "Text12");
    QCOMPARE(text->focusPolicy(), Qt::TabFocus);
    QVERIFY(text->isReadOnly());
    QVERIFY(text->tabChangesFocus());
    QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

void TestDesktop::enterInNoteAdds()
{
    Fixture f;
    ConsoleTab* tab = f.showConsole("DC");
    const ConsoleElements& e = tab->profile().elements;
    auto* picker = child<QComboBox>(tab, e.picker);
    picker->setCurrentIndex(3);
    auto* note = child<QLineEdit>(tab, e.noteBox);
    note->setFocus();
    QTest::keyClicks(note, "mint");
    QTest::keyClick(note, Qt::Key_Return);
    QCOMPARE(tab->collectionList().count(), 1);
    QVERIFY(tab->collectionList().entries().constFirst().contains("mint"));
    QVERIFY(f.file("DC.txt").contains("mint"));
}

void TestDesktop::ctrlSSavesThePageShowing_data()
{
    QTest::addColumn<int>("page"); // of the list strip
    QTest::addColumn<QString>("typedFile");
    QTest::addColumn<QString>("otherFile");
    QTest::newRow("Your Games") << 0 << "GG.txt" << "GGstuff.txt";
    QTest::newRow("Systems / Accessories") << 1 << "GGstuff.txt" << "GG.txt";
}

void TestDesktop::ctrlSSavesThePageShowing()
{
    QFETCH(int, page);
    QFETCH(QString, typedFile);
    QFETCH(QString, otherFile);
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    ConsoleTab* tab = f.showConsole("GG");
    const ConsoleElements& e = tab->profile().elements;
    child<QTabWidget>(tab, "ListStrip")->setCurrentIndex(page);
    auto* games = child<QPlainTextEdit>(tab, e.collectionView);
    auto* notes = child<QPlainTextEdit>(tab, e.accessoriesBox);
    games->setPlainText("Typed game");
    notes->setPlainText("Typed note");
    QPlainTextEdit* typed = page == 0 ? games : notes;
    typed->setFocus();
    const QByteArray otherBefore = f.file(otherFile);
    QTest::keyClick(typed, Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(f.file(typedFile).contains("Typed"), f.file(typedFile).constData());
    QCOMPARE(f.file(otherFile), otherBefore);
    // The shortcut is the console tab's own: on the home tab it saves nothing.
    f.window.tabs()->setCurrentIndex(0);
    typed->setPlainText("Typed again");
    QTest::keyClick(&f.window, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!f.file(typedFile).contains("again"));
}

void TestDesktop::altKeypad7TypesBullet_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    const ConsoleElements& e = consoleProfiles().front().elements;
    QTest::newRow("note, Num Lock on") << "SMS" << e.noteBox << int(Qt::Key_7) << "ab" + bullet;
    QTest::newRow("note, Num Lock off") << "SMS" << e.noteBox << int(Qt::Key_Home) << "ab" + bullet;
    QTest::newRow("picker") << "SMS" << e.picker << int(Qt::Key_7) << "ab" + bullet;
    QTest::newRow("games view") << "SMS" << e.collectionView << int(Qt::Key_7) << "ab" + bullet;
    QTest::newRow("notes view") << "SMS" << e.accessoriesBox << int(Qt::Key_7) << "ab" + bullet;
    QTest::newRow("read-only help") << "SMS" << "SelectHelp" << int(Qt::Key_7) << "ab";
    QTest::newRow("jukebox") << "" << "Combo2" << int(Qt::Key_7) << "ab" + bullet;
}

void TestDesktop::altKeypad7TypesBullet()
{
    QFETCH(QString, code);
    QFETCH(QString, object);
    QFETCH(int, key);
    QFETCH(QString, expected);
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QWidget* root = code.isEmpty() ? static_cast<QWidget*>(f.window.findChild<HomeTab*>()) : f.showConsole(code);
    if (code.isEmpty())
        f.window.tabs()->setCurrentIndex(0);
    QWidget* control = named(root, object);
    QWidget* target = focusTarget(control);
    const auto text = [control] {
        if (auto* combo = qobject_cast<QComboBox*>(control))
            return combo->currentText();
        if (auto* line = qobject_cast<QLineEdit*>(control))
            return line->text();
        return qobject_cast<QPlainTextEdit*>(control)->toPlainText();
    };
    if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->setEditText("ab");
    else if (auto* line = qobject_cast<QLineEdit*>(control))
        line->setText("ab");
    else {
        auto* edit = qobject_cast<QPlainTextEdit*>(control);
        edit->setPlainText("ab");
        edit->moveCursor(QTextCursor::End);
    }
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key), Qt::AltModifier | Qt::KeypadModifier);
    QCOMPARE(text(), expected);
    // The plain keypad 7 still types a 7.
    if (expected.endsWith(bullet)) {
        QTest::keyClick(target, Qt::Key_7, Qt::KeypadModifier, 0);
        QCOMPARE(text(), expected + "7");
    }
}

void TestDesktop::helpTextsWrapInsideTheirBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("font"); // the family asked for; empty: the program's own
    QTest::newRow("select help") << "SelectHelp" << "";
    QTest::newRow("edit help") << "EditHelp" << "";
    // A wide font (no condensed face there) must not push text out of sight either.
    QTest::newRow("select help, DejaVu Sans") << "SelectHelp" << "DejaVu Sans";
    QTest::newRow("edit help, DejaVu Sans") << "EditHelp" << "DejaVu Sans";
}

void TestDesktop::helpTextsWrapInsideTheirBoxes()
{
    QFETCH(QString, box);
    QFETCH(QString, font);
    Fixture f;
    ConsoleTab* tab = f.showConsole("GEN");
    auto* help = child<QPlainTextEdit>(tab, box);
    if (!font.isEmpty()) {
        QFont wide(font);
        wide.setPointSizeF(8.25);
        help->setFont(wide);
    }
    QCoreApplication::processEvents();
    const int room = help->viewport()->width();
    int height = 0;
    for (QTextBlock b = help->document()->begin(); b.isValid(); b = b.next()) {
        QTextLayout* layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            QVERIFY2(layout->lineAt(i).naturalTextWidth() <= room,
                     qPrintable(b.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength())));
        height += int(layout->boundingRect().height());
    }
    // Taller than the box: it scrolls, so the rest can be reached.
    if (height > help->viewport()->height())
        QVERIFY(help->verticalScrollBar()->maximum() > 0);
    QCOMPARE(help->horizontalScrollBar()->maximum(), 0);
    QVERIFY(help->toPlainText().contains(QString::fromUtf8("Hint: ALT + 7 (on number pad) makes a \u2022"))
            || box == "SelectHelp");
}

void TestDesktop::pickerShowsStartOfLongEntry()
{
    Fixture f;
    ConsoleTab* tab = f.showConsole("GEN");
    auto* picker = child<QComboBox>(tab, tab->profile().elements.picker);
    int longest = 0;
    for (int i = 1; i < picker->count(); ++i)
        if (picker->itemText(i).size() > picker->itemText(longest).size())
            longest = i;
    QVERIFY(picker->fontMetrics().horizontalAdvance(picker->itemText(longest)) > picker->lineEdit()->width());
    picker->setCurrentIndex(longest);
    emit picker->activated(longest);
    QCOMPARE(picker->lineEdit()->cursorPosition(), 0);
}

void TestDesktop::homeBackgroundKeepsProportions()
{
    Fixture f;
    f.window.tabs()->setCurrentIndex(0);
    auto* home = f.window.findChild<HomeTab*>();
    auto* background = child<FittedPicture>(home, "Image4");
    QCoreApplication::processEvents();
    QCOMPARE(background->geometry(), home->rect());
    const QRect drawn = background->pictureRect();
    const QSize picture = background->pixmap().size();
    QVERIFY(!drawn.isEmpty());
    QVERIFY2(home->rect().contains(drawn), "the picture reaches beyond the tab");
    // Same proportions as the file, to within a pixel of rounding.
    QVERIFY(qAbs(drawn.width() * picture.height() - drawn.height() * picture.width())
            <= qMax(picture.width(), picture.height()));
    // And as large as the tab allows in one direction.
    QVERIFY(drawn.width() == home->width() || drawn.height() == home->height());
}

void TestDesktop::jukeboxPlaysOnlyOnAPick_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("plays");
    QTest::newRow("a title typed in full, then Enter") << "type+enter" << false;
    QTest::newRow("a title typed in full, then leaving the box") << "type+leave" << false;
    QTest::newRow("the mouse wheel over the box") << "wheel" << false;
    QTest::newRow("the down arrow") << "arrow" << true;
}

void TestDesktop::jukeboxPlaysOnlyOnAPick()
{
    QFETCH(QString, how);
    QFETCH(bool, plays);
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.window.tabs()->setCurrentIndex(0);
    auto* home = f.window.findChild<HomeTab*>();
    auto* jukebox = child<QComboBox>(home, "Combo2");
    QSignalSpy picked(jukebox, &QComboBox::activated);
    jukebox->lineEdit()->setFocus();
    if (how.startsWith("type")) {
        jukebox->lineEdit()->selectAll();
        QTest::keyClicks(jukebox->lineEdit(), "MUSHA");
        if (how == "type+enter")
            QTest::keyClick(jukebox->lineEdit(), Qt::Key_Return);
        else
            child<QPushButton>(home, "Command16")->setFocus();
    } else if (how == "wheel") {
        const QPointF at(jukebox->width() / 2.0, jukebox->height() / 2.0);
        QWheelEvent wheel(at, jukebox->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(jukebox, &wheel);
    } else {
        QTest::keyClick(jukebox, Qt::Key_Down);
    }
    QCOMPARE(!picked.isEmpty(), plays);
    QCOMPARE(!home->player()->source().isEmpty(), plays);
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
