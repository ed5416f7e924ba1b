// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive tools meet: a name and a role for everything that takes the focus, the
// conditions as one group of radio buttons, results announced, and nothing said while idle.
#include "AboutTab.h"
#include "Announcer.h"
#include "Clock.h"
#include "ConsoleSearch.h"
#include "ConsoleTab.h"
#include "Dialogs.h"
#include "FindBar.h"
#include "GlobalSearch.h"
#include "HomeTab.h"
#include "LinkLabel.h"
#include "LinkOpener.h"
#include "Links.h"
#include "MainWindow.h"
#include "Sounds.h"
#include "TestEnvironment.h"
#include "UiHelpers.h"
#include "WebPanes.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

using namespace tallyvault;
using namespace tallyvault::test;

namespace {
QAccessibleInterface* iface(QObject* object)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(object);
    if (!i)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return i;
}

QString nameOf(QObject* object)
{
    return iface(object)->text(QAccessible::Name);
}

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

    TestEnvironment env;
    MainWindow window;
};

// What a hidden widget says: a label's or a line edit's text, a button's caption.
QString shownText(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* line = qobject_cast<const QLineEdit*>(w))
        return line->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    return {};
}
} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void everyFocusableWidgetHasAName();
    void conditionsAreOneGroupOfRadioButtons_data();
    void conditionsAreOneGroupOfRadioButtons();
    void conditionsAreExclusiveForTheUser();
    void tabOrderFollowsTheLayout_data();
    void tabOrderFollowsTheLayout();
    void tabStripsSayTheShownTab();
    void legendRowsTickTheirBox();
    void restoreBackupIsAPushButton();
    void linksAreLinks();
    void savesAndImportsAreAnnounced_data();
    void savesAndImportsAreAnnounced();
    void findCountLabelsTheField();
    void resultsAreCountedAloud();
    void searchResultsSayTheirConsole();
    void noTimerChangesHiddenWidgets();
    void tickingLabelsKeepTheirNames();
    void clockRestsWhileNothingTicksInSight();
};

void TestAccessibility::initTestCase()
{
    Dialogs::setNonInteractive(true);
    Sounds::setMuted(true);
    LinkOpener::setRecording(true);
}

void TestAccessibility::init()
{
    Dialogs::reset();
    LinkOpener::opened().clear();
}

void TestAccessibility::cleanupTestCase()
{
    Clock::setSource({});
}

// Every widget the focus can land on, shown or not (a hidden one can be shown any time, and
// assistive tools list hidden objects too), tells what it is.
void TestAccessibility::everyFocusableWidgetHasAName()
{
    Fixture f;
    // Every tab once, so that what is made on first show (the About panes) is there.
    for (int i = 0; i < f.window.tabs()->count(); ++i) {
        f.window.tabs()->setCurrentIndex(i);
        QCoreApplication::processEvents();
    }
    QStringList unnamed;
    int checked = 0;
    for (QWidget* w : f.window.findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus || qobject_cast<QTabBar*>(w))
            continue; // a tab bar is named by its current page's caption, which Qt gives it
        ++checked;
        if (nameOf(w).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 \"%2\" in %3")
                           .arg(QLatin1String(w->metaObject()->className()), w->objectName(),
                                w->parentWidget() ? w->parentWidget()->objectName() : QString());
    }
    QVERIFY2(checked > 300, "the walk reached the whole window");
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
    // The parts inside a picker a screen reader reaches: its line edit and its list.
    auto* picker = child<QComboBox>(f.window.consoleTab("GEN"), "Combo3");
    QCOMPARE(nameOf(picker->lineEdit()), QStringLiteral("Select your game"));
    QVERIFY(!nameOf(picker->view()).isEmpty());
    QCOMPARE(iface(picker->view())->role(), QAccessible::List);
}

void TestAccessibility::conditionsAreOneGroupOfRadioButtons_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("Master System") << "SMS"
                                   << QStringList{"Cart Only", "Cart & Manual", "Cart & Case", "Complete", "Sealed"};
    QTest::newRow("Genesis") << "GEN" << QStringList{"Cart Only", "Cart & Manual", "Cart & Box", "Complete", "Sealed"};
    QTest::newRow("Saturn") << "SAT" << QStringList{"Disc Only", "Disc & Manual", "Disc & Case", "Complete", "Sealed"};
}

void TestAccessibility::conditionsAreOneGroupOfRadioButtons()
{
    QFETCH(QString, code);
    QFETCH(QStringList, names);
    Fixture f;
    ConsoleTab* tab = f.showConsole(code);
    const ConsoleProfile& p = tab->profile();
    QWidget* group = nullptr;
    QStringList spoken;
    for (size_t i = 0; i < 5; ++i) {
        auto* box = child<QCheckBox>(tab, p.elements.conditionBoxes[i]);
        QAccessibleInterface* b = iface(box);
        QCOMPARE(b->role(), QAccessible::RadioButton);
        QVERIFY(b->state().checkable);
        QVERIFY(!b->state().checked);
        spoken << b->text(QAccessible::Name);
        // The tooltip and the entry keep the condition as designed.
        QCOMPARE(box->toolTip(), p.conditionLabels[i]);
        if (!group)
            group = box->parentWidget();
        QCOMPARE(box->parentWidget(), group);
    }
    QCOMPARE(spoken, names);
    QCOMPARE(iface(group)->role(), QAccessible::Grouping);
    QCOMPARE(nameOf(group), QStringLiteral("Condition"));
    // Only the five boxes are in the group.
    QCOMPARE(group->findChildren<QAbstractButton*>().size(), 5);
    // Pressed from the assistive tool, one is chosen.
    auto* third = child<QCheckBox>(tab, p.elements.conditionBoxes[2]);
    iface(third)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(third->isChecked());
    QVERIFY(iface(third)->state().checked);
}

void TestAccessibility::conditionsAreExclusiveForTheUser()
{
    Fixture f;
    ConsoleTab* tab = f.showConsole("DC");
    const ConsoleElements& e = tab->profile().elements;
    QList<QCheckBox*> boxes;
    for (const QString& name : e.conditionBoxes)
        boxes << child<QCheckBox>(tab, name);
    const auto ticked = [&boxes] {
        QList<int> on;
        for (int i = 0; i < boxes.size(); ++i)
            if (boxes.at(i)->isChecked())
                on << i;
        return on;
    };
    QTest::mouseClick(boxes.at(0), Qt::LeftButton);
    QCOMPARE(ticked(), QList<int>{0});
    QTest::mouseClick(boxes.at(3), Qt::LeftButton);
    QCOMPARE(ticked(), QList<int>{3});
    // Clicked again: no condition at all.
    QTest::mouseClick(boxes.at(3), Qt::LeftButton);
    QCOMPARE(ticked(), QList<int>{});
    // The keyboard, as in a radio group: one Tab stop, the box last in focus while none is ticked.
    const auto tabStops = [&boxes] {
        QList<int> stops;
        for (int i = 0; i < boxes.size(); ++i)
            if (boxes.at(i)->focusPolicy() & Qt::TabFocus)
                stops << i;
        return stops;
    };
    QCOMPARE(tabStops(), QList<int>{3});
    boxes.at(3)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(boxes.at(3), Qt::Key_Space);
    QCOMPARE(ticked(), QList<int>{3});
    // The arrows move and choose, round the ends.
    QTest::keyClick(boxes.at(3), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), boxes.at(4));
    QCOMPARE(ticked(), QList<int>{4});
    QTest::keyClick(boxes.at(4), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), boxes.at(0));
    QCOMPARE(ticked(), QList<int>{0});
    QTest::keyClick(boxes.at(0), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), boxes.at(4));
    QCOMPARE(ticked(), QList<int>{4});
    QCOMPARE(tabStops(), QList<int>{4});
    // Space on the chosen one leaves no condition; the stop stays where the focus is.
    QTest::keyClick(boxes.at(4), Qt::Key_Space);
    QCOMPARE(ticked(), QList<int>{});
    QCOMPARE(tabStops(), QList<int>{4});
    QTest::keyClick(boxes.at(4), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), boxes.at(3));
    QCOMPARE(ticked(), QList<int>{3});
    QTest::keyClick(boxes.at(3), Qt::Key_Up);
    QCOMPARE(ticked(), QList<int>{2});
    // Tab leaves the group at once.
    QTest::keyClick(boxes.at(2), Qt::Key_Tab);
    QVERIFY(!boxes.contains(static_cast<QCheckBox*>(QApplication::focusWidget())));
    // Added with the one condition chosen last.
    child<QComboBox>(tab, e.picker)->setEditText(QStringLiteral("Shenmue"));
    QTest::mouseClick(child<QPushButton>(tab, e.addButton), Qt::LeftButton);
    QCOMPARE(tab->collectionList().entries(), QStringList{QStringLiteral("Shenmue | Disc & Case")});
    QVERIFY(Dialogs::asked().isEmpty());
}

void TestAccessibility::tabOrderFollowsTheLayout_data()
{
    QTest::addColumn<QString>("code"); // the console shown with its Missing page; empty: home
    QTest::addColumn<QStringList>("order"); // from the first, what Tab reaches
    QTest::newRow("home: the tool row, the column of buttons, the search")
        << QString() << QStringList{"chkLoop", "Combo2", "Command13", "Command15", "Command16", "Command14",
                                    "cmdHandheld", "StatisticsButton", "SettingsButton", "LoadPriceGuide", "SaveForPhone",
                                    "ImportCollection", "ExportAllConsoles", "BackUpEverything",
                                    "RestoreEverything", "SearchAllConsoles"};
    QTest::newRow("Missing page: the strip's find button, the page, then Print and Save below")
        << "SMS" << QStringList{"FindButton", "MissingFilter", "WantedOnly", "MissingList", "NotInCatalogueList",
                                "PrintHunt", "ExportHunt", "Command17", "Command18"};
}

void TestAccessibility::tabOrderFollowsTheLayout()
{
    QFETCH(QString, code);
    QFETCH(QStringList, order);
    Fixture f;
    QWidget* page = f.window.tabs()->widget(0);
    if (!code.isEmpty()) {
        ConsoleTab* tab = f.showConsole(code);
        auto* strip = child<QTabWidget>(tab, "ListStrip");
        strip->setCurrentWidget(tab->findChild<QWidget*>("MissingPage"));
        page = tab;
    }
    QWidget* first = child<QWidget>(page, order.constFirst());
    first->setFocus(Qt::TabFocusReason);
    QStringList reached{QApplication::focusWidget()->objectName()};
    while (reached.size() < order.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached, order);
}

// A tab strip is read by its shown tab's caption: its accessible name follows the shown tab
// (setting it is what tells assistive tools), by key, by F1 or by a click; the one-tab strip
// over the picker is no Tab stop.
void TestAccessibility::tabStripsSayTheShownTab()
{
    Fixture f;
    QTabBar* strip = f.window.tabs()->tabBar();
    f.window.tabs()->setCurrentIndex(0);
    f.window.tabs()->setCurrentIndex(1);
    QCOMPARE(strip->accessibleName(), QStringLiteral("Master System"));
    f.window.showHelp();
    QCOMPARE(strip->accessibleName(), QStringLiteral("About / Help"));
    ConsoleTab* tab = f.showConsole("GG");
    QCOMPARE(strip->accessibleName(), QStringLiteral("Game Gear"));
    // Typing marks the caption unsaved; the name follows.
    QTest::keyClicks(child<QPlainTextEdit>(tab, tab->profile().elements.collectionView), "x");
    QCOMPARE(strip->accessibleName(), QStringLiteral("Game Gear *"));
    auto* listStrip = child<QTabWidget>(tab, "ListStrip");
    listStrip->setCurrentIndex(1);
    QCOMPARE(listStrip->tabBar()->accessibleName(), listStrip->tabText(1));

    QTabBar* select = child<QTabWidget>(tab, "SelectStrip")->tabBar();
    QCOMPARE(select->focusPolicy(), Qt::NoFocus);
    QCOMPARE(select->accessibleTabName(0), QStringLiteral("Select Your Game, Optional Information"));
}

// The boxes are 17 by 13 pixels; the legend's row beside each takes the click as well.
void TestAccessibility::legendRowsTickTheirBox()
{
    Fixture f;
    ConsoleTab* tab = f.showConsole("GEN");
    const ConsoleElements& e = tab->profile().elements;
    auto* legend = child<QLabel>(tab, "Legend");
    for (int row = 0; row < 5; ++row) {
        auto* box = child<QCheckBox>(tab, e.conditionBoxes[size_t(row)]);
        // The middle of the box's row, over the legend picture, well left of the box.
        const QPoint onLegend(legend->x() + 20, box->mapTo(legend->parentWidget(), box->rect().center()).y());
        QWidget* under = legend->parentWidget()->childAt(onLegend);
        QVERIFY(under);
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(legend->parentWidget(), onLegend));
        QVERIFY2(box->isChecked(), qPrintable(QStringLiteral("row %1").arg(row)));
        for (int other = 0; other < 5; ++other)
            if (other != row)
                QVERIFY(!child<QCheckBox>(tab, e.conditionBoxes[size_t(other)])->isChecked());
    }
    // The boxes stand where they always stood on the page.
    auto* page = legend->parentWidget();
    auto* first = child<QCheckBox>(tab, e.conditionBoxes[0]);
    QCOMPARE(QRect(first->mapTo(page, QPoint(0, 0)), first->size()), QRect(415, 31, 17, 13));
    auto* last = child<QCheckBox>(tab, e.conditionBoxes[4]);
    QCOMPARE(QRect(last->mapTo(page, QPoint(0, 0)), last->size()), QRect(415, 95, 17, 13));
}

void TestAccessibility::restoreBackupIsAPushButton()
{
    Fixture f;
    ConsoleTab* tab = f.showConsole("GG");
    auto* restore = child<QPushButton>(tab, tab->profile().elements.restoreBackupToggle);
    QAccessibleInterface* i = iface(restore);
    QCOMPARE(i->role(), QAccessible::Button);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Restore Backup!"));
    QVERIFY(!i->state().checkable);
    // Pressed from the assistive tool, it asks as a click does.
    Dialogs::queueAnswer(Dialogs::Answer::Cancel);
    i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Dialogs::asked().size(), 1);
    QVERIFY(!restore->isChecked());
    QCOMPARE(restore->text(), QStringLiteral("Restore Backup"));
}

void TestAccessibility::linksAreLinks()
{
    Fixture f;
    ConsoleTab* tab = f.showConsole("PICO");
    const QList<Link> links = resourceLinks(tab->profile());
    for (const Link& link : links) {
        auto* label = child<LinkLabel>(tab, link.objectName);
        QAccessibleInterface* i = iface(label);
        QCOMPARE(i->role(), QAccessible::Link);
        QVERIFY(i->state().focusable);
        const QString name = i->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty() && !name.startsWith(QChar(0x2022)), qPrintable(name));
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    QList<QUrl> targets;
    for (const Link& link : links)
        targets << link.target;
    QCOMPARE(LinkOpener::opened(), targets);
    auto* donate = child<LinkLabel>(f.window.findChild<AboutTab*>(), "Image5");
    QCOMPARE(iface(donate)->role(), QAccessible::Link);
    QCOMPARE(nameOf(donate), QStringLiteral("Donate"));
}

void TestAccessibility::savesAndImportsAreAnnounced_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("expected");
    QTest::newRow("add") << "add" << "Added and Saved!!";
    QTest::newRow("games Save Changes") << "save games" << "Saved!!";
    QTest::newRow("notes Save Changes") << "save notes" << "Saved!!";
    QTest::newRow("import") << "import" << "Imported. Saturn: 2 added";
}

void TestAccessibility::savesAndImportsAreAnnounced()
{
    QFETCH(QString, action);
    QFETCH(QString, expected);
    Fixture f;
    ConsoleTab* tab = f.showConsole("SAT");
    const ConsoleElements& e = tab->profile().elements;
    QCOMPARE(Announcer::lastAnnouncement(&f.window), QString());
    if (action == "add") {
        child<QComboBox>(tab, e.picker)->setEditText(QStringLiteral("Nights"));
        QTest::mouseClick(child<QPushButton>(tab, e.addButton), Qt::LeftButton);
    } else if (action == "save games") {
        child<QPlainTextEdit>(tab, e.collectionView)->setPlainText(QStringLiteral("Nights"));
        QTest::mouseClick(child<QPushButton>(tab, e.saveGamesButton), Qt::LeftButton);
    } else if (action == "save notes") {
        child<QTabWidget>(tab, "ListStrip")->setCurrentIndex(1);
        child<QPlainTextEdit>(tab, e.accessoriesBox)->setPlainText(QStringLiteral("A pad"));
        QTest::mouseClick(child<QPushButton>(tab, e.saveAccessoriesButton), Qt::LeftButton);
    } else {
        const QString csv = f.env.path(QStringLiteral("in.csv"));
        TestEnvironment::writeBytes(csv, "Title,Publisher\r\nNights,Sega\r\nPanzer Dragoon,Sega\r\n");
        Dialogs::queueFileName(csv);
        Dialogs::queueAnswer(Dialogs::Answer::Ok);
        child<QTabWidget>(tab, "EditStrip")->setCurrentIndex(1);
        QTest::mouseClick(child<QPushButton>(tab, "ImportCsv"), Qt::LeftButton);
    }
    const QString said = Announcer::lastAnnouncement(&f.window);
    QVERIFY2(action == "import" ? said.startsWith(expected) : said == expected, qPrintable(said));
    // Said by a notice of the window, which shows nothing and takes no focus.
    auto* notice = child<QWidget>(&f.window, "Announcement");
    QCOMPARE(iface(notice)->role(), QAccessible::Notification);
    QCOMPARE(nameOf(notice), said);
    QVERIFY(notice->size().isEmpty());
    QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
}

void TestAccessibility::findCountLabelsTheField()
{
    Fixture f;
    ConsoleTab* tab = f.showConsole("SMS");
    auto* view = child<QPlainTextEdit>(tab, tab->profile().elements.collectionView);
    view->setPlainText(QStringLiteral("Zillion\nAlex Kidd\nZillion II"));
    tab->search()->openFind();
    FindBar* bar = tab->search()->gamesFind();
    QTest::keyClicks(bar->field(), "zill");
    auto* count = child<QLabel>(bar, "FindCount");
    QCOMPARE(count->text(), QStringLiteral("1 of 2"));
    QCOMPARE(count->buddy(), bar->field());
    QAccessibleInterface* field = iface(bar->field());
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Find in your games"));
    QCOMPARE(field->text(QAccessible::Description), QStringLiteral("1 of 2"));
    bool labelled = false;
    for (const auto& relation : field->relations(QAccessible::Label))
        labelled = labelled || relation.first->object() == count;
    QVERIFY2(labelled, "the field is labelled by the count");
    QTest::keyClick(bar->field(), Qt::Key_Return);
    QCOMPARE(field->text(QAccessible::Description), QStringLiteral("2 of 2"));
    QCOMPARE(Announcer::lastAnnouncement(&f.window), QStringLiteral("2 of 2")); // and spoken
}

// Results that open beside a field keeping the focus are counted aloud: the picker's list and
// "Search all consoles".
void TestAccessibility::resultsAreCountedAloud()
{
    Fixture f;
    ConsoleTab* tab = f.showConsole("SMS");
    auto* picker = child<QComboBox>(tab, tab->profile().elements.picker);
    picker->setFocus();
    QTest::keyClicks(picker, "alex kidd");
    QVERIFY2(Announcer::lastAnnouncement(&f.window).endsWith(" games found"), qPrintable(Announcer::lastAnnouncement(&f.window)));
    QTest::keyClicks(picker, "qqqq");
    QCOMPARE(Announcer::lastAnnouncement(&f.window), QStringLiteral("No game found"));

    f.window.tabs()->setCurrentIndex(0);
    auto* search = child<QLineEdit>(f.window.tabs()->widget(0), "SearchAllConsoles");
    search->setFocus();
    QTest::keyClicks(search, "zzzzqqq");
    QTRY_COMPARE(Announcer::lastAnnouncement(&f.window), QStringLiteral("Nothing found"));
}

void TestAccessibility::searchResultsSayTheirConsole()
{
    Fixture f;
    auto* search = f.window.findChild<GlobalSearch*>();
    search->field()->setText(QStringLiteral("sonic"));
    QListWidget* results = search->results();
    QAccessibleInterface* list = iface(results);
    QString console;
    int lines = 0;
    for (int row = 0; row < results->count(); ++row) {
        QListWidgetItem* item = results->item(row);
        const QString name = list->child(row)->text(QAccessible::Name);
        if (!(item->flags() & Qt::ItemIsSelectable) && !item->text().startsWith(QLatin1Char(' '))) {
            console = item->text(); // a heading
            QCOMPARE(name, console);
            continue;
        }
        QVERIFY2(name.startsWith(console + QStringLiteral(": ")), qPrintable(name));
        QVERIFY(name.contains(item->text().trimmed()));
        ++lines;
    }
    QVERIFY2(lines > 3, "sonic is found on more than one console");
    // Arrowing through the results tells the field, which has the focus, what is chosen.
    search->field()->setFocus();
    QTest::keyClick(search->field(), Qt::Key_Down);
    QCOMPARE(iface(search->field())->text(QAccessible::Description),
             list->child(results->currentRow())->text(QAccessible::Name));
}

// The clock timer used to set six hidden line edits ten times a second: hidden widgets keep
// their texts over any number of ticks, whatever page shows.
void TestAccessibility::noTimerChangesHiddenWidgets()
{
    QDateTime now(QDate(2025, 1, 6), QTime(15, 4, 5));
    Clock::setSource([&now] { return now; });
    Fixture f;
    auto* timer = child<QTimer>(&f.window, "Timer2");
    const auto hiddenTexts = [&f] {
        QMap<QString, QString> texts;
        int i = 0;
        for (QWidget* w : f.window.findChildren<QWidget*>())
            if (!w->isVisible())
                texts.insert(QStringLiteral("%1 %2 %3").arg(i++).arg(w->objectName(), QLatin1String(w->metaObject()->className())),
                             shownText(w));
        return texts;
    };
    for (int page : {0, 3}) {
        f.window.tabs()->setCurrentIndex(page);
        if (page == 3)
            child<QTabWidget>(f.window.consoleTab("SAT"), "ListStrip")->setCurrentIndex(0);
        const QMap<QString, QString> before = hiddenTexts();
        for (int tick = 0; tick < 25; ++tick) {
            now = now.addMSecs(400);
            emit timer->timeout({});
        }
        QCOMPARE(hiddenTexts(), before);
    }
    Clock::setSource({});
}

// A clock and a release age change every second: their names stay put, and the time is read
// when asked.
void TestAccessibility::tickingLabelsKeepTheirNames()
{
    QDateTime now(QDate(2025, 1, 6), QTime(15, 4, 5));
    Clock::setSource([&now] { return now; });
    Fixture f;
    auto* timer = child<QTimer>(&f.window, "Timer2");
    auto* clock = child<QLabel>(&f.window, "lblClock");
    ConsoleTab* gen = f.window.consoleTab("GEN");
    auto* fact = child<QLabel>(gen, gen->profile().elements.fact1Label);

    f.window.tabs()->setCurrentIndex(0);
    emit timer->timeout({});
    const QString clockName = nameOf(clock);
    QCOMPARE(clockName, QStringLiteral("Clock"));
    QCOMPARE(iface(clock)->role(), QAccessible::StaticText);
    now = now.addSecs(3);
    emit timer->timeout({});
    QCOMPARE(clock->text(), QStringLiteral(" Mon.  1/6/2025  3:04:08 PM"));
    QCOMPARE(nameOf(clock), clockName);
    QCOMPARE(iface(clock)->text(QAccessible::Value), clock->text());

    f.showConsole("GEN");
    child<QTabWidget>(gen, "ListStrip")->setCurrentWidget(gen->factsPage());
    const QString shownAs = nameOf(fact);
    QVERIFY2(shownAs.contains(QStringLiteral("Days, 17:04:08 ago")), qPrintable(shownAs));
    now = now.addSecs(5);
    emit timer->timeout({});
    QVERIFY(fact->text().contains(QStringLiteral("Days, 17:04:13 ago")));
    QCOMPARE(nameOf(fact), shownAs);
    QCOMPARE(iface(fact)->text(QAccessible::Description), fact->text());
    Clock::setSource({});
}

void TestAccessibility::clockRestsWhileNothingTicksInSight()
{
    QDateTime now(QDate(2025, 1, 6), QTime(15, 4, 5));
    Clock::setSource([&now] { return now; });
    Fixture f;
    auto* timer = child<QTimer>(&f.window, "Timer2");
    auto* clock = child<QLabel>(&f.window, "lblClock");
    f.window.tabs()->setCurrentIndex(0);
    emit timer->timeout({});
    QVERIFY(timer->isActive());
    // A console's list in sight: nothing ticks, the timer rests.
    f.showConsole("SMS");
    emit timer->timeout({});
    QVERIFY(!timer->isActive());
    // Back home, the clock catches up at once and ticks on.
    now = now.addSecs(60);
    f.window.tabs()->setCurrentIndex(0);
    QVERIFY(timer->isActive());
    QCOMPARE(clock->text(), QStringLiteral(" Mon.  1/6/2025  3:05:05 PM"));
    // So does a Fun Facts page.
    ConsoleTab* dc = f.showConsole("DC");
    emit timer->timeout({});
    QVERIFY(!timer->isActive());
    child<QTabWidget>(dc, "ListStrip")->setCurrentWidget(dc->factsPage());
    QVERIFY(timer->isActive());
    // A minimised window ticks no more.
    f.window.showMinimized();
    emit timer->timeout({});
    QVERIFY(!timer->isActive());
    Clock::setSource({});
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
