// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BackupHistory.h"
#include "CollectionEditor.h"
#include "ConsoleProfile.h"
#include "ConsoleSearch.h"
#include "ConsoleTab.h"
#include "Dialogs.h"
#include "Look.h"
#include "MainWindow.h"
#include "Sounds.h"
#include "SplashWindow.h"
#include "TestEnvironment.h"
#include "UiHelpers.h"
#include "Version.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

using namespace tallyvault;
using namespace tallyvault::test;

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void windowLayout();
    void windowIcon();
    void preparedFolder();
    void missingFolder();
    void conflictCopiesSaid();
    void conflictCopyMerged_data();
    void conflictCopyMerged();
    void helpTexts();
    void splash();
    void splashWaitsForASlowLoad();
    void closingClosesOtherWindows();
    void hiddenViewsFillWhenShown_data();
    void hiddenViewsFillWhenShown();
    void noUnsavedMarkWithoutTyping();
};

void TestStartup::initTestCase()
{
    Dialogs::setNonInteractive(true);
    Sounds::setMuted(true);
}

void TestStartup::init()
{
    Dialogs::reset();
    Sounds::played().clear();
}

void TestStartup::windowLayout()
{
    TestEnvironment env;
    MainWindow w;
    w.load();
    QCOMPARE(w.objectName(), QStringLiteral("Tallyvault"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Tallyvault v") + QLatin1String(version::shortText));
    QCOMPARE(w.size(), QSize(896, 485));
    // Designed size at the least; it may grow and be maximised.
    QCOMPARE(w.minimumSize(), QSize(896, 485));
    QVERIFY(w.maximumSize().width() > 896 && w.maximumSize().height() > 485);
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    auto* tabs = child<QTabWidget>(&w, "SSTab1");
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    QCOMPARE(captions, QStringList({"Tallyvault", "Master System", "Genesis / 32x / CD", "Saturn", "Dreamcast",
                                    "Game Gear", "Pico", "About / Help"}));
    // Every designed control of every console is there under its name.
    for (const ConsoleProfile& p : consoleProfiles()) {
        const ConsoleElements& e = p.elements;
        for (const QString& name : {e.picker, e.noteBox, e.addButton, e.collectionView, e.totalBox, e.saveGamesButton,
                                    e.accessoriesBox, e.saveAccessoriesButton, e.createBackupButton,
                                    e.restoreBackupToggle, e.printButton, e.exportButton, e.boxArt, e.feedbackBar,
                                    e.header, e.fact1Label, e.fact2Label, e.releaseField, e.currentTimeField})
            QVERIFY2(w.findChild<QWidget*>(name), qPrintable(name));
        for (const QString& name : e.conditionBoxes)
            QVERIFY2(w.findChild<QWidget*>(name), qPrintable(name));
        QVERIFY2(w.findChild<QObject*>(e.collectionList), qPrintable(e.collectionList));
        QCOMPARE(child<QPushButton>(&w, e.printButton)->text(), QStringLiteral("Print"));
        QCOMPARE(child<QPushButton>(&w, e.exportButton)->text(), QStringLiteral("Save To Phone / PC"));
        QCOMPARE(child<QPushButton>(&w, e.createBackupButton)->text(), QStringLiteral("Create Backup!"));
        QCOMPARE(child<QPushButton>(&w, e.restoreBackupToggle)->text(), QStringLiteral("Restore Backup!"));
        QCOMPARE(child<QComboBox>(&w, e.picker)->currentText(), QString::fromUtf8("\u2022 "));
        QCOMPARE(child<QComboBox>(&w, e.picker)->currentIndex(), -1);
        QCOMPARE(child<QLineEdit>(&w, e.noteBox)->toolTip(),
                 QStringLiteral("You can add any info in this area you like, such as game condition, value, etc..."));
    }
    // The Genesis picker is completed by the load, and again by every later load.
    QCOMPARE(child<QComboBox>(&w, "Combo3")->count(), 908);
    QCOMPARE(child<QComboBox>(&w, "Combo3")->itemText(820), QString::fromUtf8("\u2022 Tony LaRussa Baseball | Electronic Arts"));
    QCOMPARE(child<QComboBox>(&w, "Combo8")->toolTip(), QStringLiteral("Note: This list is still a work in progress."));
    w.load();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(child<QComboBox>(&w, "Combo3")->count(), 908);
    auto* selectStrip = child<QTabWidget>(w.consoleTab("SMS"), "SelectStrip");
    QCOMPARE(selectStrip->tabText(0), "Select Your Game" + QString(71, ' ') + "Optional Information");
}

// The windows carry the program's icon also when run from the build, before it is installed.
void TestStartup::windowIcon()
{
    TestEnvironment env;
    const QIcon icon = applicationIcon();
    QVERIFY(!icon.isNull());
    for (const int size : {16, 48, 256}) {
        const QImage picture = icon.pixmap(size, size).toImage();
        QCOMPARE(picture.size(), QSize(size, size));
        QVERIFY(picture.pixelColor(size / 2, size / 2).alpha() > 0);
    }
}

void TestStartup::preparedFolder()
{
    TestEnvironment env;
    QDir().mkpath(env.dataFolder());
    const QByteArray sms = "Zillion | Sega\r\n\x95 Alex Kidd | Sega | * Complete *\r\nafter burner\r\n\r\n"
                           "Wonder Boy\rGolden Axe\r\nb\r\nB\r\nA\r\na\r\nb\r\nc";
    TestEnvironment::writeBytes(env.path("SMS.txt"), sms);
    TestEnvironment::writeBytes(env.path("GEN.txt"), "Sonic\r\n");
    MainWindow w;
    w.load();

    // The view shows the file in its own order; the hidden list is sorted; the file is untouched.
    auto* view = child<QPlainTextEdit>(&w, "RichTextBox1");
    QCOMPARE(view->toPlainText().section('\n', 0, 2), QString::fromUtf8("Zillion | Sega\n\u2022 Alex Kidd | Sega | * Complete *\nafter burner"));
    QCOMPARE(w.consoleTab("SMS")->collectionList().entries(),
             QStringList({"", QString::fromUtf8("\u2022 Alex Kidd | Sega | * Complete *"), "A", "a", "after burner", "b",
                          "B", "b", "c", "Golden Axe", "Wonder Boy", "Zillion | Sega"}));
    QCOMPARE(child<QLineEdit>(&w, "Text15")->text(), QStringLiteral("Total SMS Games 12"));
    QCOMPARE(child<QLineEdit>(&w, "Text16")->text(), QStringLiteral("Total Gen Games 1"));
    QCOMPARE(TestEnvironment::readBytes(env.path("SMS.txt")), sms);
    // Coloured at start-up, caret at the start.
    QVERIFY(documentRuns(view->document()).contains("1:23:8:#008000:1"));
    QCOMPARE(view->textCursor().position(), 0);
}

void TestStartup::missingFolder()
{
    TestEnvironment env;
    QVERIFY(!QDir(env.dataFolder()).exists());
    MainWindow w;
    w.load();
    QCOMPARE(QDir(env.dataFolder()).entryList(QDir::Files).size(), 12);
    for (const ConsoleProfile& p : consoleProfiles()) {
        QCOMPARE(child<QLineEdit>(&w, p.elements.totalBox)->text(), p.totalPrefix + "0");
        QCOMPARE(child<QPlainTextEdit>(&w, p.elements.collectionView)->toPlainText(), QString());
    }
    QVERIFY(Dialogs::asked().isEmpty());
}

// A sync tool's conflict copy beside a list that holds nothing the list lacks: the start says
// so, naming the copy; the list shown is the list's own and the copy stays as it was.
void TestStartup::conflictCopiesSaid()
{
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("SMS.txt"), "\x95 Zillion | Sega\r\n\x95 Shinobi | Sega\r\n");
    const QString copy = env.path("SMS.sync-conflict-20261201-101010-ABCDEFG.txt");
    TestEnvironment::writeBytes(copy, "\x95 Zillion | Sega\r\n");
    MainWindow w;
    w.load();
    QCOMPARE(Dialogs::asked().size(), 1);
    const Dialogs::Asked said = Dialogs::asked().constFirst();
    QCOMPARE(said.icon, Dialogs::Icon::Warning);
    QVERIFY2(said.text.startsWith("A sync tool left copies of your lists"), qPrintable(said.text));
    QVERIFY2(said.text.endsWith("Master System: \"" + QDir::toNativeSeparators(copy)
                                + "\" is a sync tool's conflict copy of the list; it holds no entry the list lacks."),
             qPrintable(said.text));
    QCOMPARE(child<QLineEdit>(&w, "Text15")->text(), QStringLiteral("Total SMS Games 2"));
    QCOMPARE(TestEnvironment::readBytes(copy), QByteArray("\x95 Zillion | Sega\r\n"));
    w.reload();
    QCOMPARE(Dialogs::asked().size(), 1);
}

// A copy holding entries the list lacks: they are offered; added in one write, the copy is kept
// among the older backups and removed only when the user says so.
void TestStartup::conflictCopyMerged_data()
{
    QTest::addColumn<bool>("add");
    QTest::addColumn<bool>("remove");
    QTest::newRow("not now") << false << false;
    QTest::newRow("added, copy kept") << true << false;
    QTest::newRow("added, copy removed") << true << true;
}

void TestStartup::conflictCopyMerged()
{
    QFETCH(bool, add);
    QFETCH(bool, remove);
    TestEnvironment env;
    const QByteArray list = "\x95 Zillion | Sega\r\n";
    const QByteArray copyBytes = "\x95 Zillion | Sega\r\n\x95 Shinobi | Sega\r\n\x95 Alex Kidd | Sega | Complete\r\n";
    TestEnvironment::writeBytes(env.path("SMS.txt"), list);
    const QString copy = env.path("SMS (conflicted copy 2026-12-01).txt");
    TestEnvironment::writeBytes(copy, copyBytes);
    Dialogs::queueAnswer(add ? Dialogs::Answer::Yes : Dialogs::Answer::No);
    if (add)
        Dialogs::queueAnswer(remove ? Dialogs::Answer::Yes : Dialogs::Answer::No);
    MainWindow w;
    w.load();

    const Dialogs::Asked offer = Dialogs::asked().value(0);
    QCOMPARE(offer.kind, QStringLiteral("dialog"));
    QCOMPARE(offer.title, QStringLiteral("Sync conflict copy"));
    QCOMPARE(offer.text, QStringLiteral("A sync tool left \"") + QDir::toNativeSeparators(copy)
                             + "\", a copy of your Master System list made when the list was changed in two places "
                               "at once. It holds 2 entries your list lacks:\r\n\r\n\u2022 Shinobi | Sega\r\n"
                               "\u2022 Alex Kidd | Sega | Complete\r\n\r\nAdding them keeps the copy among the "
                               "older backups of the list; the copy is removed only if you say so.");
    const QList<BackupGeneration> kept = backupGenerations(*profileByCode("SMS"));
    if (!add) {
        QCOMPARE(Dialogs::asked().size(), 1);
        QCOMPARE(TestEnvironment::readBytes(env.path("SMS.txt")), list);
        QVERIFY(kept.isEmpty());
        QCOMPARE(TestEnvironment::readBytes(copy), copyBytes);
        return;
    }
    QCOMPARE(Dialogs::asked().size(), 2);
    QCOMPARE(Dialogs::asked().at(1).text,
             "2 entries were added to your Master System list.\r\n\r\nRemove the copy \""
                 + QDir::toNativeSeparators(copy) + "\"? It is kept among the older backups of the list.");
    QCOMPARE(TestEnvironment::readBytes(env.path("SMS.txt")),
             QByteArray("\x95 Alex Kidd | Sega | Complete\r\n\x95 Shinobi | Sega\r\n\x95 Zillion | Sega\r\n"));
    QCOMPARE(child<QLineEdit>(&w, "Text15")->text(), QStringLiteral("Total SMS Games 3"));
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.constFirst().kind, GenerationKind::SyncConflict);
    QCOMPARE(TestEnvironment::readBytes(kept.constFirst().folder + "SMSbackup.txt"), copyBytes);
    QVERIFY(generationLabel(kept.constFirst()).startsWith("sync conflict copy, "));
    QCOMPARE(QFileInfo::exists(copy), !remove);
}

void TestStartup::helpTexts()
{
    TestEnvironment env;
    MainWindow w;
    w.load();
    // Paragraphs, which the boxes wrap to their width (no line breaks placed for one font).
    const QString select = child<QPlainTextEdit>(w.consoleTab("GG"), "SelectHelp")->toPlainText();
    QCOMPARE(select.count('\n'), 1);
    QVERIFY(select.startsWith("This area allows you to select a game from the drop down list above. It contains"));
    QVERIFY(select.contains("released US games. If a game is missing you can add it to your list by selecting"));
    QVERIFY(select.endsWith("\"Add To Collection\" button to add & save the game.\n"));
    const QString edit = child<QPlainTextEdit>(w.consoleTab("GG"), "EditHelp")->toPlainText();
    QCOMPARE(edit.count('\n'), 4);
    QVERIFY(edit.contains("alphabetize it'self.\n" + QString::fromUtf8("Hint: ALT + 7 (on number pad) makes a \u2022\n\n")));
    QVERIFY(edit.endsWith("\"Save Changes\" button under that list to save your changes.\n"));
}

void TestStartup::splash()
{
    TestEnvironment env;
    MainWindow w;
    SplashWindow splash(&w);
    splash.start();
    // The splash is up, with its sound, before the main window has loaded.
    QVERIFY(splash.isVisible());
    QCOMPARE(w.loadCount(), 0);
    QVERIFY(!w.isVisible());
    QCOMPARE(child<QLabel>(&splash, "lblVersion")->text(), QStringLiteral("Version ") + QLatin1String(version::full));
    QCOMPARE(child<QLabel>(&splash, "lblWarning")->text(), QStringLiteral("Loading....."));
    QCOMPARE(splash.size(), QSize(481, 261));
    QCOMPARE(Sounds::played(), QStringList{"Sega.wav"});
    QCOMPARE(splash.timer()->interval(), 200);
    QVERIFY(splash.timer()->isActive());
    splash.timer()->stop(); // the test moves the bar itself from here
    // The load runs hidden while the bar fills; a loaded window waits for the bar's end.
    QTRY_VERIFY(splash.mainWindowLoaded());
    QCOMPARE(w.loadCount(), 1);
    QVERIFY(!w.isVisible());
    auto* bar = child<QProgressBar>(&splash, "ProgressBar1");
    w.tabs()->setCurrentIndex(3);
    for (int tick = 1; tick <= 9; ++tick) {
        splash.tick();
        QCOMPARE(bar->value(), tick * 10);
        QVERIFY(splash.isVisible());
    }
    QCOMPARE(bar->palette().color(QPalette::Highlight), QColor(0x13, 0x57, 0x9E));
    splash.tick();
    QVERIFY(!splash.isVisible());
    QVERIFY(!splash.timer()->isActive());
    QVERIFY(w.isVisible());
    QCOMPARE(w.tabs()->currentIndex(), 0);
    QCOMPARE(w.loadCount(), 1);
}

void TestStartup::splashWaitsForASlowLoad()
{
    TestEnvironment env;
    MainWindow w;
    SplashWindow splash(&w);
    splash.start();
    // The bar runs out before the load has had its turn: the splash stays, its bar full.
    auto* bar = child<QProgressBar>(&splash, "ProgressBar1");
    for (int tick = 1; tick <= 12; ++tick)
        splash.tick();
    QCOMPARE(bar->value(), 100);
    QVERIFY(!splash.timer()->isActive());
    QCOMPARE(w.loadCount(), 0);
    QVERIFY(splash.isVisible());
    QVERIFY(!w.isVisible());
    // The main window comes up the moment its load is done, on its home tab.
    QTRY_VERIFY(w.isVisible());
    QCOMPARE(w.loadCount(), 1);
    QVERIFY(!splash.isVisible());
    QCOMPARE(w.tabs()->currentIndex(), 0);
}

void TestStartup::closingClosesOtherWindows()
{
    TestEnvironment env;
    MainWindow w;
    w.load();
    w.show();
    QWidget other;
    other.show();
    QVERIFY(other.isVisible());
    w.close();
    QVERIFY(!w.isVisible());
    QVERIFY(!other.isVisible());
}

// A tab shown for the first time, its list empty or not, reads as saved: no " *" after its
// caption until the user types.
void TestStartup::noUnsavedMarkWithoutTyping()
{
    TestEnvironment env;
    QDir().mkpath(env.dataFolder());
    TestEnvironment::writeBytes(env.path("GEN.txt"), "\x95 Gunstar Heroes | Sega\r\n");
    MainWindow w;
    w.setFillViewsWhenShown(true);
    w.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (int i = 0; i < w.tabs()->count(); ++i) {
        w.tabs()->setCurrentIndex(i);
        QCoreApplication::processEvents();
    }
    for (ConsoleTab* tab : w.consoleTabs())
        QCOMPARE(w.tabs()->tabText(w.tabs()->indexOf(tab)), tab->profile().tabCaption);
    auto* view = child<QPlainTextEdit>(w.consoleTab("SMS"), w.consoleTab("SMS")->profile().elements.collectionView);
    w.tabs()->setCurrentWidget(w.consoleTab("SMS"));
    QTest::keyClicks(view, "x");
    QCOMPARE(w.tabs()->tabText(1), QStringLiteral("Master System *"));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"

// The program fills the list view of a console tab only when it is first shown. Whatever
// happens to the list before that (an add, a change made outside, a jump from the global
// search, an export reading the view), the view then shows what the file holds.
void TestStartup::hiddenViewsFillWhenShown_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("before"); // what happens before the tab is first shown
    QTest::addColumn<QString>("shown");  // the view's text then

    const QString b = QStringLiteral("\u2022 ");
    const QByteArray inOrder = "\x95 Alex Kidd\r\n\x95 Zillion\r\n";
    const QByteArray unsorted = "\x95 Zillion\r\n\x95 Alex Kidd\r\n";
    const QByteArray utf8 = "\xe2\x80\xa2 Zillion \xe6\x97\xa5\n\xe2\x80\xa2 Alex Kidd\n";
    for (const char* before : {"nothing", "view read"}) {
        QTest::addRow("in order, %s", before) << inOrder << before << b + "Alex Kidd\n" + b + "Zillion\n";
        QTest::addRow("unsorted, in its own order, %s", before) << unsorted << before << b + "Zillion\n" + b + "Alex Kidd\n";
        QTest::addRow("UTF-8 beyond Windows-1252, %s", before)
            << utf8 << before << b + QString::fromUtf8("Zillion \u65e5\n") + b + "Alex Kidd\n";
    }
    QTest::newRow("an add to an in-order list") << inOrder << "add" << b + "Alex Kidd\n" + b + "Rampage\n" + b + "Zillion\n";
    QTest::newRow("an add to an unsorted list") << unsorted << "add" << b + "Alex Kidd\n" + b + "Rampage\n" + b + "Zillion\n";
    QTest::newRow("a change made outside") << inOrder << "outside" << b + "Wonder Boy\n";
    QTest::newRow("a jump from the global search") << unsorted << "jump" << b + "Zillion\n" + b + "Alex Kidd\n";
}

void TestStartup::hiddenViewsFillWhenShown()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, before);
    QFETCH(QString, shown);
    TestEnvironment env;
    QDir().mkpath(env.dataFolder());
    TestEnvironment::writeBytes(env.path("SMS.txt"), file);
    MainWindow w;
    w.setFillViewsWhenShown(true);
    w.load();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ConsoleTab* tab = w.consoleTab("SMS");
    auto* view = child<QPlainTextEdit>(&w, tab->profile().elements.collectionView);
    QVERIFY(view->document()->isEmpty()); // not filled while the home tab shows

    if (before == "view read") {
        QString crLf = shown;
        QCOMPARE(tab->viewText(), crLf.replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    } else if (before == "add") {
        tab->search()->picker()->setEditText(QStringLiteral("\u2022 Rampage"));
        tab->addButton()->click();
        QCOMPARE(TestEnvironment::readBytes(env.path("SMS.txt")), "\x95 Alex Kidd\r\n\x95 Rampage\r\n\x95 Zillion\r\n");
    } else if (before == "outside") {
        TestEnvironment::writeBytes(env.path("SMS.txt"), "\x95 Wonder Boy\r\n");
        tab->editor()->checkOutsideChanges();
    } else if (before == "jump") {
        // The sorted list's second entry is the view's first line.
        QVERIFY(tab->search()->showEntry(1));
        QCOMPARE(view->textCursor().selectedText(), QStringLiteral("\u2022 Zillion"));
    }

    w.tabs()->setCurrentWidget(tab);
    QVERIFY(view->isVisible());
    QCOMPARE(view->toPlainText(), shown);
    QVERIFY(!view->document()->isModified());
    QVERIFY(!tab->editor()->hasUnsavedTyping());
    // The text came from the file, not from typing: undo has nothing to take back.
    QVERIFY(!view->document()->isUndoAvailable());
}
