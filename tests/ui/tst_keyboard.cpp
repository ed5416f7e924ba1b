// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard alone: no Tab trap in the editors, the window-wide keys, links and tooltips
// reached by Tab, and a search result that leaves the focus where the next key belongs.
#include "AboutTab.h"
#include "ConsoleSearch.h"
#include "ConsoleTab.h"
#include "Dialogs.h"
#include "GameCatalogue.h"
#include "GlobalSearch.h"
#include "LinkLabel.h"
#include "LinkOpener.h"
#include "Links.h"
#include "MainWindow.h"
#include "Sounds.h"
#include "TestEnvironment.h"
#include "UiHelpers.h"
#include "WebPanes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>

using namespace tallyvault;
using namespace tallyvault::test;

namespace {
struct Fixture {
    Fixture()
    {
        window.load();
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the window did not become active");
    }
    ConsoleTab* showConsole(const QString& code)
    {
        ConsoleTab* tab = window.consoleTab(code);
        window.tabs()->setCurrentWidget(tab);
        return tab;
    }
    // The widget the keys go to, as the user's next key press finds it.
    static QWidget* focus() { return QApplication::focusWidget(); }

    TestEnvironment env;
    MainWindow window;
};

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key), modifiers);
}
} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void tabLeavesTheEditors_data();
    void tabLeavesTheEditors();
    void switchingTabs_data();
    void switchingTabs();
    void f1OpensTheHelp();
    void searchResultFocusesThePickerItFilled();
    void linksTakeTheFocusAndOpenWithTheKeyboard();
    void boxArtCountTooltipReachedByTab();
    void tooltipsNameTheirKeys_data();
    void tooltipsNameTheirKeys();
};

void TestKeyboard::initTestCase()
{
    Dialogs::setNonInteractive(true);
    Sounds::setMuted(true);
    LinkOpener::setRecording(true);
}

void TestKeyboard::init()
{
    Dialogs::reset();
    LinkOpener::opened().clear();
}

void TestKeyboard::tabLeavesTheEditors_data()
{
    QTest::addColumn<int>("page"); // of the list strip
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Your Games, Tab") << 0 << false;
    QTest::newRow("Your Games, Shift+Tab") << 0 << true;
    QTest::newRow("Systems / Accessories, Tab") << 1 << false;
    QTest::newRow("Systems / Accessories, Shift+Tab") << 1 << true;
}

void TestKeyboard::tabLeavesTheEditors()
{
    QFETCH(int, page);
    QFETCH(bool, backwards);
    Fixture f;
    ConsoleTab* tab = f.showConsole("SMS");
    const ConsoleElements& e = tab->profile().elements;
    child<QTabWidget>(tab, "ListStrip")->setCurrentIndex(page);
    auto* editor = child<QPlainTextEdit>(tab, page == 0 ? e.collectionView : e.accessoriesBox);
    editor->setFocus(Qt::TabFocusReason);
    QCOMPARE(Fixture::focus(), editor);
    press(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY2(Fixture::focus() != editor, "Tab stayed in the editor");
    QVERIFY(Fixture::focus() && tab->isAncestorOf(Fixture::focus()));
    QCOMPARE(editor->toPlainText(), QString());
    QVERIFY(!editor->document()->isModified());
    QCOMPARE(f.window.tabs()->tabText(f.window.tabs()->currentIndex()), tab->profile().tabCaption);
    // Forwards from the games the next stops are the total and "Save Changes"; Print and
    // "Save To Phone / PC" follow.
    if (page == 0 && !backwards) {
        QCOMPARE(Fixture::focus()->objectName(), e.totalBox);
        press(Qt::Key_Tab);
        QCOMPARE(Fixture::focus()->objectName(), e.saveGamesButton);
        QStringList reached;
        for (int i = 0; i < 6 && Fixture::focus(); ++i) {
            press(Qt::Key_Tab);
            reached << Fixture::focus()->objectName();
        }
        QVERIFY2(reached.contains(e.printButton) && reached.contains(e.exportButton), qPrintable(reached.join(' ')));
    }
}

void TestKeyboard::switchingTabs_data()
{
    QTest::addColumn<int>("startTab");
    QTest::addColumn<QString>("focusOn"); // an object name on that tab; empty: the tab strip
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expectedTab");
    QTest::addColumn<int>("expectedListPage"); // of the start console's list strip; -1: not looked at

    const ConsoleElements& sms = consoleProfiles().at(0).elements;
    const ConsoleElements& gen = consoleProfiles().at(1).elements;
    const int ctrl = int(Qt::ControlModifier);
    const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+PgDn in the games view") << 1 << sms.collectionView << int(Qt::Key_PageDown) << ctrl << 2 << 0;
    QTest::newRow("Ctrl+PgUp in the games view") << 2 << gen.collectionView << int(Qt::Key_PageUp) << ctrl << 1 << 0;
    QTest::newRow("Ctrl+PgDn in the picker") << 1 << sms.picker << int(Qt::Key_PageDown) << ctrl << 2 << -1;
    QTest::newRow("Ctrl+PgDn in the note box") << 1 << sms.noteBox << int(Qt::Key_PageDown) << ctrl << 2 << -1;
    QTest::newRow("Ctrl+PgUp on the home tab goes round to About") << 0 << "SearchAllConsoles" << int(Qt::Key_PageUp)
                                                                   << ctrl << 7 << -1;
    QTest::newRow("Ctrl+PgDn on the About tab goes round to home") << 7 << "" << int(Qt::Key_PageDown) << ctrl << 0 << -1;
    QTest::newRow("Ctrl+Tab on the Print button") << 1 << sms.printButton << int(Qt::Key_Tab) << ctrl << 2 << -1;
    QTest::newRow("Ctrl+Shift+Tab on the Print button") << 2 << gen.printButton << int(Qt::Key_Backtab) << ctrlShift << 1
                                                         << -1;
    QTest::newRow("Ctrl+Tab in the picker (a strip of one page)") << 1 << sms.picker << int(Qt::Key_Tab) << ctrl << 2 << -1;
    // Inside a strip of several pages Ctrl+Tab turns that strip's page.
    QTest::newRow("Ctrl+Tab in the games view turns the list strip") << 1 << sms.collectionView << int(Qt::Key_Tab) << ctrl
                                                                     << 1 << 1;
}

void TestKeyboard::switchingTabs()
{
    QFETCH(int, startTab);
    QFETCH(QString, focusOn);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, expectedTab);
    QFETCH(int, expectedListPage);
    Fixture f;
    QTabWidget* tabs = f.window.tabs();
    tabs->setCurrentIndex(startTab);
    QWidget* page = tabs->widget(startTab);
    QWidget* target = focusOn.isEmpty() ? static_cast<QWidget*>(tabs->tabBar()) : child<QWidget>(page, focusOn);
    if (target->focusProxy())
        target = target->focusProxy();
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(Fixture::focus(), target);
    press(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(tabs->currentIndex(), expectedTab);
    if (expectedListPage >= 0)
        QCOMPARE(child<QTabWidget>(page, "ListStrip")->currentIndex(), expectedListPage);
    // The focus is somewhere a next key press reaches.
    QVERIFY(Fixture::focus() && Fixture::focus()->isVisible());
}

void TestKeyboard::f1OpensTheHelp()
{
    Fixture f;
    ConsoleTab* tab = f.showConsole("GG");
    child<QLineEdit>(tab, tab->profile().elements.noteBox)->setFocus();
    press(Qt::Key_F1);
    QCOMPARE(f.window.tabs()->currentWidget(), f.window.findChild<AboutTab*>());
    QCOMPARE(Fixture::focus(), f.window.tabs()->tabBar());
}

void TestKeyboard::searchResultFocusesThePickerItFilled()
{
    Fixture f;
    QLineEdit* field = child<QLineEdit>(&f.window, "SearchAllConsoles");
    QTest::keyClick(&f.window, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(Fixture::focus(), field);
    QTest::keyClicks(field, "alex kidd miracle");
    press(Qt::Key_Return);
    ConsoleTab* sms = f.window.consoleTab("SMS");
    QCOMPARE(f.window.tabs()->currentWidget(), sms);
    auto* picker = child<QComboBox>(sms, sms->profile().elements.picker);
    QCOMPARE(Fixture::focus(), picker); // which hands the typing to its line edit
    QCOMPARE(picker->currentText(), QString::fromUtf8("\u2022 Alex Kidd: Miracle World | Sega"));
    // The next keys carry on from there: Tab to the note, type it, Enter adds.
    press(Qt::Key_Tab);
    QCOMPARE(Fixture::focus()->objectName(), sms->profile().elements.noteBox);
    QTest::keyClicks(Fixture::focus(), "boxed");
    press(Qt::Key_Return);
    QCOMPARE(sms->collectionList().count(), 1);
    QVERIFY(sms->collectionList().entries().constFirst().contains(QStringLiteral("Alex Kidd: Miracle World | Sega | boxed")));
}

void TestKeyboard::linksTakeTheFocusAndOpenWithTheKeyboard()
{
    Fixture f;
    ConsoleTab* tab = f.showConsole("SAT");
    auto* editStrip = child<QTabWidget>(tab, "EditStrip");
    editStrip->setCurrentIndex(1);
    const QList<Link> links = resourceLinks(tab->profile());
    QCOMPARE(links.size(), 5);
    // Tab goes through the five links from the strip's page caption, in their order.
    editStrip->tabBar()->setFocus(Qt::TabFocusReason);
    QList<QUrl> expected;
    for (int i = 0; i < links.size(); ++i) {
        press(Qt::Key_Tab);
        auto* label = qobject_cast<LinkLabel*>(Fixture::focus());
        QVERIFY2(label, qPrintable(Fixture::focus()->objectName()));
        QCOMPARE(label->text(), links.at(i).caption);
        press(i % 2 ? Qt::Key_Space : Qt::Key_Return);
        expected << links.at(i).target;
    }
    QCOMPARE(LinkOpener::opened(), expected);

    // The donate picture on the About tab too.
    LinkOpener::opened().clear();
    f.window.showHelp();
    auto* donate = child<LinkLabel>(f.window.findChild<AboutTab*>(), "Image5");
    QVERIFY(donate->focusPolicy() & Qt::TabFocus);
    donate->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    QCOMPARE(LinkOpener::opened(), QList<QUrl>{donateUrl()});
}

void TestKeyboard::boxArtCountTooltipReachedByTab()
{
    Fixture f;
    ConsoleTab* tab = f.showConsole("GEN");
    child<QTabWidget>(tab, "EditStrip")->setCurrentIndex(1);
    auto* count = child<QLabel>(tab, "BoxArtCount");
    QVERIFY(!count->toolTip().isEmpty());
    // From the last link, Tab lands on the count, and its tip shows.
    const QList<Link> links = resourceLinks(tab->profile());
    child<QWidget>(tab, links.constLast().objectName)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    QCOMPARE(Fixture::focus(), count);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), count->toolTip());
    press(Qt::Key_Tab);
    QTRY_VERIFY(!QToolTip::isVisible());
}

void TestKeyboard::tooltipsNameTheirKeys_data()
{
    QTest::addColumn<QString>("code"); // the console, or empty for the window
    QTest::addColumn<QString>("object");
    QTest::addColumn<QKeySequence>("keys");
    const ConsoleElements& e = consoleProfiles().at(3).elements;
    QTest::newRow("games Save Changes") << "DC" << e.saveGamesButton << QKeySequence(QKeySequence::Save);
    QTest::newRow("notes Save Changes") << "DC" << e.saveAccessoriesButton << QKeySequence(QKeySequence::Save);
    QTest::newRow("Find") << "DC" << "FindButton" << QKeySequence(QKeySequence::Find);
    QTest::newRow("Search all consoles") << "" << "SearchAllConsoles" << QKeySequence(Qt::CTRL | Qt::Key_K);
}

void TestKeyboard::tooltipsNameTheirKeys()
{
    QFETCH(QString, code);
    QFETCH(QString, object);
    QFETCH(QKeySequence, keys);
    Fixture f;
    QWidget* root = code.isEmpty() ? static_cast<QWidget*>(&f.window) : f.window.consoleTab(code);
    const QString tip = child<QWidget>(root, object)->toolTip();
    QVERIFY2(tip.contains(keys.toString(QKeySequence::NativeText)), qPrintable(tip));
    // The tabs say how to reach them: F1 on About / Help, Ctrl+PgDn on every tab.
    QTabWidget* tabs = f.window.tabs();
    QVERIFY(tabs->tabToolTip(tabs->count() - 1).contains(QKeySequence(Qt::Key_F1).toString(QKeySequence::NativeText)));
    for (int i = 0; i < tabs->count(); ++i)
        QVERIFY(tabs->tabToolTip(i).contains(QKeySequence(Qt::CTRL | Qt::Key_PageDown).toString(QKeySequence::NativeText)));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
