// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BackupHistory.h"
#include "BackupHistoryDialog.h"
#include "Clock.h"
#include "ConsoleTab.h"
#include "DataArchive.h"
#include "Dialogs.h"
#include "MainWindow.h"
#include "FolderSnapshot.h"
#include "TestEnvironment.h"
#include "UiHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace tallyvault;
using tallyvault::test::child;
using tallyvault::test::archiveContents;
using tallyvault::test::folderSnapshot;
using tallyvault::test::TestEnvironment;

namespace {
const QString b = QString::fromUtf8("\u2022 ");

// Every other widget on a widget's page that overlaps it; the home tab's background picture,
// which lies under everything, aside.
QStringList overlaps(const QWidget* w)
{
    QStringList names;
    for (const QWidget* other : w->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other->objectName() == QLatin1String("Image4"))
            continue;
        if (other != w && other->isVisibleTo(w->parentWidget()) && other->geometry().intersects(w->geometry()))
            names << other->objectName() + QLatin1Char('/') + QLatin1String(other->metaObject()->className());
    }
    return names;
}

void settle()
{
    QTest::qWait(0); // a restore rebuilds the window once the click has returned
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class TestDataTransfer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void buttonsInPlace_data();
    void buttonsInPlace();
    void exportSpreadsheet_data();
    void exportSpreadsheet();
    void exportAllConsoles();
    void importCsv_data();
    void importCsv();
    void importRefusedLeavesListAlone_data();
    void importRefusedLeavesListAlone();
    void importCollection_data();
    void importCollection();
    void importPreviewFurtherCopiesAndReport();
    void importAsksWhichColumnIsWhich();
    void importAsksForTheConsole();
    void olderBackups();
    void restoresAskAboutUnsavedTyping();
    void everythingRoundTrip();
    void hostileArchiveChangesNothing_data();
    void hostileArchiveChangesNothing();
};

namespace {
// Clicks "Older backups…" on a console tab and returns the dialog it opened.
BackupHistoryDialog* openOlderBackups(QWidget* consoleTab)
{
    child<QPushButton>(consoleTab, "OlderBackups")->click();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<BackupHistoryDialog*>(top); d && d->isVisible())
            return d;
    return nullptr;
}
} // namespace

void TestDataTransfer::initTestCase()
{
    Dialogs::setNonInteractive(true);
}

void TestDataTransfer::init()
{
    Dialogs::reset();
}

void TestDataTransfer::cleanup()
{
    Clock::setSource({});
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<BackupHistoryDialog*>(w))
            delete w;
}

void TestDataTransfer::buttonsInPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("page"); // object name of the widget it sits on
    const QString e = QString::fromUtf8("\u2026");
    QTest::newRow("import collection") << "ImportCollection" << "Import collection" + e << QRect(700, 338, 180, 24)
                                       << "HomeTab";
    QTest::newRow("export all") << "ExportAllConsoles" << "Export all consoles" + e << QRect(700, 366, 180, 24) << "HomeTab";
    QTest::newRow("back up") << "BackUpEverything" << "Back up everything" + e << QRect(700, 394, 180, 24) << "HomeTab";
    QTest::newRow("restore") << "RestoreEverything" << "Restore everything" + e << QRect(700, 422, 180, 24) << "HomeTab";
    QTest::newRow("import") << "ImportCsv" << "Import CSV" + e << QRect(304, 72, 131, 22) << "";
    QTest::newRow("older backups") << "OlderBackups" << "Older backups" + e << QRect(304, 97, 131, 22) << "";
}

void TestDataTransfer::buttonsInPlace()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(QString, page);
    TestEnvironment env;
    MainWindow w;
    w.load();
    const QList<QPushButton*> buttons = w.findChildren<QPushButton*>(name);
    QCOMPARE(buttons.size(), page.isEmpty() ? 6 : 1); // one on every console's Resources page
    for (QPushButton* button : buttons) {
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->accessibleName(), caption);
        QCOMPARE(button->geometry(), geometry);
        if (!page.isEmpty())
            QCOMPARE(button->parentWidget()->objectName(), page);
        QVERIFY2(overlaps(button).isEmpty(), qPrintable(overlaps(button).join(", ")));
    }
    // For a look at the page: TALLYVAULT_SHOT_DIR=/some/folder.
    if (const QString dir = qEnvironmentVariable("TALLYVAULT_SHOT_DIR"); !dir.isEmpty()) {
        QWidget* page = buttons.constFirst()->parentWidget();
        if (auto* strip = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget()))
            strip->setCurrentWidget(page);
        QWidget* tab = page;
        while (tab && w.tabs()->indexOf(tab) < 0)
            tab = tab->parentWidget();
        w.tabs()->setCurrentWidget(tab);
        w.show();
        QTest::qWait(50);
        w.grab().save(dir + "/" + name + ".png");
    }
}

void TestDataTransfer::exportSpreadsheet_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("filter");
    QTest::newRow("spreadsheet filter chosen") << "list" << "Spreadsheet (*.csv)";
    QTest::newRow("name ending in .csv") << "list.CSV" << "Text Files(*.txt)";
}

// The view as it stands, one row per entry, the notes left out; the line typed without a bullet
// is carried whole in the Entry column, so an import gives it back exactly.
void TestDataTransfer::exportSpreadsheet()
{
    QFETCH(QString, fileName);
    QFETCH(QString, filter);
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("SMS.txt"), "\x95 Wonder Boy | Sega | \"boxed\", mint | Cart & Case\r\n");
    TestEnvironment::writeBytes(env.path("SMSstuff.txt"), "Light Phaser");
    MainWindow w;
    w.load();
    auto* view = child<QPlainTextEdit>(&w, "RichTextBox1");
    view->moveCursor(QTextCursor::End);
    view->insertPlainText(QString::fromUtf8("Caf\u00e9 | typed"));

    QTemporaryDir out;
    Dialogs::queueFileName(out.filePath(fileName), filter);
    child<QPushButton>(&w, "Command18")->click();
    QCOMPARE(Dialogs::asked().size(), 1);
    QCOMPARE(Dialogs::asked().at(0).filters,
             QStringList({"Text Files(*.txt)", "Spreadsheet (*.csv)", "All Files(*.*)"}));
    QCOMPARE(TestEnvironment::readBytes(out.filePath(fileName)),
             QByteArray("\xEF\xBB\xBF"
                        "Console,Title,Publisher,Note,Condition,Entry\r\n"
                        "Master System,Wonder Boy,Sega,\"\"\"boxed\"\", mint\",Cart & Case,\r\n"
                        "Master System,Caf\xC3\xA9,typed,,,Caf\xC3\xA9 | typed\r\n"));
}

void TestDataTransfer::exportAllConsoles()
{
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("SMS.txt"), "\x95 Wonder Boy | Sega\r\n");
    TestEnvironment::writeBytes(env.path("DC.txt"), "\x95 Shenmue | Sega | * Complete *\r\n\r\n\x95 Jet Set Radio\r\n");
    MainWindow w;
    w.load();
    QTemporaryDir out;
    Dialogs::queueFileName(out.filePath("all.csv"));
    child<QPushButton>(&w, "ExportAllConsoles")->click();
    QCOMPARE(Dialogs::asked().size(), 1);
    QCOMPARE(Dialogs::asked().at(0).title, "Export all consoles");
    QCOMPARE(Dialogs::asked().at(0).fileName, "Tallyvault collection.csv");
    QCOMPARE(TestEnvironment::readBytes(out.filePath("all.csv")),
             QByteArray("\xEF\xBB\xBF"
                        "Console,Title,Publisher,Note,Condition\r\n"
                        "Master System,Wonder Boy,Sega,,\r\n"
                        "Dreamcast,Shenmue,Sega,,* Complete *\r\n"
                        "Dreamcast,Jet Set Radio,,,\r\n"));
}

void TestDataTransfer::importCsv_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK adds") << true;
    QTest::newRow("Cancel adds nothing") << false;
}

// The summary first; on OK one write of the sorted list, and the view and total follow it.
void TestDataTransfer::importCsv()
{
    QFETCH(bool, ok);
    TestEnvironment env;
    const QByteArray list = "\x95 Shinobi | Sega\r\n\x95 Wonder Boy | Sega\r\n";
    TestEnvironment::writeBytes(env.path("SMS.txt"), list);
    QTemporaryDir out;
    TestEnvironment::writeBytes(out.filePath("in.csv"), "title;publisher;condition\r\nAlex Kidd;Sega;complete\r\n"
                                                         "Shinobi;Sega;\r\n;nobody;\r\nZillion;Sega;Cart Only\r\n");
    MainWindow w;
    w.load();
    Dialogs::queueFileName(out.filePath("in.csv"));
    Dialogs::queueAnswer(ok ? Dialogs::Answer::Ok : Dialogs::Answer::Cancel);
    child<QPushButton>(w.consoleTab("SMS"), "ImportCsv")->click();

    QCOMPARE(Dialogs::asked().size(), 2);
    QCOMPARE(Dialogs::asked().at(0).kind, "open");
    const Dialogs::Asked summary = Dialogs::asked().at(1);
    QCOMPARE(summary.kind, "dialog");
    QCOMPARE(summary.title, "Import CSV");
    QCOMPARE(summary.text, QDir::toNativeSeparators(out.filePath("in.csv")) + "\r\n\r\n"
                               "Master System: 2 to add (1 matched to the catalogue), 1 already in your list\r\n\r\n"
                               "Skipped 2 rows:\r\n"
                               "  already in your Master System list: 1 row\r\n    line 3: Shinobi;Sega;\r\n"
                               "  has no title: 1 row\r\n    line 4: ;nobody;");
    QCOMPARE(summary.buttons, Dialogs::Buttons::OkCancel);
    const QByteArray expected = ok ? QByteArray("\x95 Alex Kidd | Sega | * Complete *\r\n\x95 Shinobi | Sega\r\n"
                                                "\x95 Wonder Boy | Sega\r\n\x95 Zillion | Sega | Cart Only\r\n")
                                   : list;
    QCOMPARE(TestEnvironment::readBytes(env.path("SMS.txt")), expected);
    QCOMPARE(child<QPlainTextEdit>(&w, "RichTextBox1")->toPlainText(),
             QString::fromLatin1(expected).replace("\r\n", "\n").replace(QChar(0x95), QChar(0x2022)));
    QCOMPARE(child<QLineEdit>(&w, "Text15")->text(), ok ? "Total SMS Games 4" : "Total SMS Games 2");
    QCOMPARE(w.consoleTab("SMS")->collectionList().count(), ok ? 4 : 2);
}

void TestDataTransfer::importRefusedLeavesListAlone_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<bool>("typedFirst");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("unclosed quote") << QByteArray("Title\r\nA\r\n\"B\r\n") << false << "Line 3";
    QTest::newRow("unsaved typing in the view") << QByteArray("Title\r\nA\r\n") << true << "not saved";
}

void TestDataTransfer::importRefusedLeavesListAlone()
{
    QFETCH(QByteArray, csv);
    QFETCH(bool, typedFirst);
    QFETCH(QString, mentions);
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("GG.txt"), "\x95 Columns\r\n");
    QTemporaryDir out;
    TestEnvironment::writeBytes(out.filePath("in.csv"), csv);
    MainWindow w;
    w.load();
    if (typedFirst)
        child<QPlainTextEdit>(&w, "RichTextBox5")->insertPlainText("typed\n");
    Dialogs::queueFileName(out.filePath("in.csv"));
    child<QPushButton>(w.consoleTab("GG"), "ImportCsv")->click();
    QCOMPARE(Dialogs::asked().size(), 2);
    QCOMPARE(Dialogs::asked().at(1).icon, Dialogs::Icon::Warning);
    QVERIFY2(Dialogs::asked().at(1).text.contains(mentions), qPrintable(Dialogs::asked().at(1).text));
    QCOMPARE(TestEnvironment::readBytes(env.path("GG.txt")), QByteArray("\x95 Columns\r\n"));
    if (typedFirst)
        QVERIFY(child<QPlainTextEdit>(&w, "RichTextBox5")->toPlainText().startsWith("typed\n"));
}

void TestDataTransfer::importCollection_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("Import writes every console's list") << true;
    QTest::newRow("Cancel writes nothing") << false;
}

// The home tab's import puts each row on its console's tab: one write per list, each tab
// showing its file, and what was added said at the end.
void TestDataTransfer::importCollection()
{
    QFETCH(bool, ok);
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("GEN.txt"), "\x95 Beyond Oasis | Sega\r\n");
    QTemporaryDir out;
    TestEnvironment::writeBytes(out.filePath("mine.csv"), "Game Name,Platform,Condition\r\n"
                                                           "Castlevania Bloodlines,Sega Genesis,CIB\r\n"
                                                           "Beyond Oasis,Genesis,\r\nShenmue,Dreamcast,sealed\r\n"
                                                           "Halo,Xbox,\r\n");
    MainWindow w;
    w.load();
    Dialogs::queueFileName(out.filePath("mine.csv"));
    Dialogs::queueAnswer(ok ? Dialogs::Answer::Ok : Dialogs::Answer::Cancel);
    if (const QString dir = qEnvironmentVariable("TALLYVAULT_SHOT_DIR"); !dir.isEmpty())
        w.grab().save(dir + "/HomeTabImport.png");
    child<QPushButton>(&w, "ImportCollection")->click();

    QCOMPARE(Dialogs::asked().size(), ok ? 3 : 2);
    QCOMPARE(Dialogs::asked().at(1).title, "Import collection");
    QVERIFY2(Dialogs::asked().at(1).text.contains(
                 "\r\nGenesis / 32x / CD: 1 to add (1 matched to the catalogue), 1 already in your list\r\n"
                 "Dreamcast: 1 to add (1 matched to the catalogue), 0 already in your list\r\n"),
             qPrintable(Dialogs::asked().at(1).text));
    QVERIFY(Dialogs::asked().at(1).text.contains("  another platform (Xbox): 1 row\r\n    line 5: Halo,Xbox,"));
    const QByteArray gen = ok ? QByteArray("\x95 Beyond Oasis | Sega\r\n\x95 Castlevania: Bloodlines | Konami | * Complete *\r\n")
                              : QByteArray("\x95 Beyond Oasis | Sega\r\n");
    QCOMPARE(TestEnvironment::readBytes(env.path("GEN.txt")), gen);
    QCOMPARE(TestEnvironment::readBytes(env.path("DC.txt")), ok ? QByteArray("\x95 Shenmue | Sega | * Sealed *\r\n") : QByteArray());
    QCOMPARE(child<QLineEdit>(&w, "Text6")->text(), ok ? "Total DC Games 1" : "Total DC Games 0");
    QCOMPARE(w.consoleTab("GEN")->collectionList().count(), ok ? 2 : 1);
    if (ok) {
        QCOMPARE(Dialogs::asked().at(2).icon, Dialogs::Icon::Information);
        QCOMPARE(Dialogs::asked().at(2).text,
                 "Your lists now hold the imported games:\r\n"
                 "Genesis / 32x / CD: 1 added (1 matched to the catalogue), 1 already in your list\r\n"
                 "Dreamcast: 1 added (1 matched to the catalogue), 0 already in your list");
    }
}

// The real preview: "add as further copies" plans again, "Save report…" writes what it shows.
void TestDataTransfer::importPreviewFurtherCopiesAndReport()
{
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("GG.txt"), "\x95 Columns\r\n");
    QTemporaryDir out;
    TestEnvironment::writeBytes(out.filePath("gg.csv"), "Title\r\nColumns\r\nSonic Blast\r\n");
    MainWindow w;
    w.load();
    Dialogs::setNonInteractive(false);
    Dialogs::queueFileName(out.filePath("gg.csv"));
    QStringList shown;
    QString report;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            shown << "no dialog";
            return;
        }
        const auto summary = [dialog] { return dialog->findChild<QLabel*>("ImportSummary")->text(); };
        shown << summary();
        dialog->findChild<QCheckBox*>("FurtherCopies")->setChecked(true);
        shown << summary();
        if (const QString dir = qEnvironmentVariable("TALLYVAULT_SHOT_DIR"); !dir.isEmpty())
            dialog->grab().save(dir + "/ImportPreviewDialog.png");
        Dialogs::queueFileName(out.filePath("report.txt"));
        dialog->findChild<QPushButton*>("SaveReport")->click();
        report = QString::fromUtf8(TestEnvironment::readBytes(out.filePath("report.txt")));
        dialog->findChild<QPushButton*>("ImportAccept")->click();
    });
    child<QPushButton>(w.consoleTab("GG"), "ImportCsv")->click();
    Dialogs::setNonInteractive(true);

    QCOMPARE(shown, QStringList({"Game Gear: 1 to add (1 matched to the catalogue), 1 already in your list",
                                 "Game Gear: 2 to add (2 matched to the catalogue), 0 already in your list"}));
    QVERIFY2(report.startsWith(QString::fromUtf8("\uFEFF") + QDir::toNativeSeparators(out.filePath("gg.csv"))
                               + "\r\n\r\nGame Gear: 2 to add"),
             qPrintable(report));
    QCOMPARE(TestEnvironment::readBytes(env.path("GG.txt")), QByteArray("\x95 Columns\r\n\x95 Columns\r\n\x95 Sonic Blast\r\n"));
}

// Headers that say nothing: the user says which column is which (Cancel there changes
// nothing), and a file with the same header is read the same way without asking again.
void TestDataTransfer::importAsksWhichColumnIsWhich()
{
    TestEnvironment env;
    QTemporaryDir out;
    TestEnvironment::writeBytes(out.filePath("a.csv"), "Spalte 1;Spalte 2\r\nGenesis;Gunstar Heroes\r\nSaturn;Panzer Dragoon\r\n");
    TestEnvironment::writeBytes(out.filePath("b.csv"), "Spalte 1;Spalte 2\r\nDreamcast;Shenmue\r\n");
    MainWindow w;
    w.load();

    Dialogs::queueFileName(out.filePath("a.csv"));
    Dialogs::queueAnswer(Dialogs::Answer::Cancel);
    child<QPushButton>(&w, "ImportCollection")->click();
    QCOMPARE(Dialogs::asked().size(), 2);
    QCOMPARE(Dialogs::asked().at(1).title, "Which column is which?");
    QCOMPARE(Dialogs::asked().at(1).text, "Spalte 1, Spalte 2");
    QCOMPARE(TestEnvironment::readBytes(env.path("GEN.txt")), QByteArray());

    Dialogs::reset();
    Dialogs::setNonInteractive(false);
    Dialogs::queueFileName(out.filePath("a.csv"));
    QStringList seen;
    QTimer::singleShot(0, this, [&] {
        auto* mapping = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!mapping || mapping->objectName() != "ColumnMapping") {
            seen << "no column step";
            return;
        }
        auto* ok = mapping->findChild<QPushButton*>("ColumnsOk");
        seen << (ok->isEnabled() ? "ok before choosing" : "ok waits");
        mapping->findChild<QComboBox*>("Column0")->setCurrentText("Console");
        mapping->findChild<QComboBox*>("Column1")->setCurrentText("Title");
        seen << (ok->isEnabled() ? "ok once chosen" : "ok still waits");
        QTimer::singleShot(0, this, [&] {
            auto* preview = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            seen << (preview ? preview->findChild<QLabel*>("ImportSummary")->text() : QString("no preview"));
            if (!preview)
                return;
            Dialogs::queueAnswer(Dialogs::Answer::Ok); // for the closing message
            preview->findChild<QPushButton*>("ImportAccept")->click();
        });
        ok->click();
    });
    child<QPushButton>(&w, "ImportCollection")->click();
    Dialogs::setNonInteractive(true);
    QCOMPARE(seen, QStringList({"ok waits", "ok once chosen",
                                "Genesis / 32x / CD: 1 to add (1 matched to the catalogue), 0 already in your list\n"
                                "Saturn: 1 to add (1 matched to the catalogue), 0 already in your list"}));
    QCOMPARE(TestEnvironment::readBytes(env.path("GEN.txt")), QByteArray("\x95 Gunstar Heroes | Sega\r\n"));

    Dialogs::reset();
    Dialogs::queueFileName(out.filePath("b.csv"));
    Dialogs::queueAnswer(Dialogs::Answer::Ok);
    child<QPushButton>(&w, "ImportCollection")->click();
    QCOMPARE(Dialogs::asked().at(1).title, "Import collection");
    QCOMPARE(TestEnvironment::readBytes(env.path("DC.txt")), QByteArray("\x95 Shenmue | Sega\r\n"));
}

// A top list with no console column: the column step asks which console every row is for,
// and the rows go onto that console's list.
void TestDataTransfer::importAsksForTheConsole()
{
    TestEnvironment env;
    QTemporaryDir out;
    TestEnvironment::writeBytes(out.filePath("top.csv"), "Rank,Title\r\n1,Gunstar Heroes\r\n2,Streets of Rage 2\r\n");
    MainWindow w;
    w.load();
    Dialogs::setNonInteractive(false);
    Dialogs::queueFileName(out.filePath("top.csv"));
    QStringList seen;
    QTimer::singleShot(0, this, [&] {
        auto* mapping = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!mapping || mapping->objectName() != "ColumnMapping") {
            seen << "no column step";
            return;
        }
        auto* ok = mapping->findChild<QPushButton*>("ColumnsOk");
        seen << (ok->isEnabled() ? "ok before choosing" : "ok waits");
        mapping->findChild<QComboBox*>("AllRowsConsole")->setCurrentText("Genesis / 32x / CD");
        seen << (ok->isEnabled() ? "ok once chosen" : "ok still waits");
        QTimer::singleShot(0, this, [&] {
            auto* preview = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            seen << (preview ? preview->findChild<QLabel*>("ImportSummary")->text() : QString("no preview"));
            if (!preview)
                return;
            Dialogs::queueAnswer(Dialogs::Answer::Ok); // for the closing message
            preview->findChild<QPushButton*>("ImportAccept")->click();
        });
        ok->click();
    });
    child<QPushButton>(&w, "ImportCollection")->click();
    Dialogs::setNonInteractive(true);
    QCOMPARE(seen, QStringList({"ok waits", "ok once chosen",
                                "Genesis / 32x / CD: 2 to add (2 matched to the catalogue), 0 already in your list"}));
    QCOMPARE(TestEnvironment::readBytes(env.path("GEN.txt")),
             QByteArray("\x95 Gunstar Heroes | Sega\r\n\x95 Streets of Rage 2 | Sega\r\n"));
}

// Backups made at three times; the dialog lists them newest first and restores the chosen
// one through the designed restore's rebuild and message.
void TestDataTransfer::olderBackups()
{
    TestEnvironment env;
    MainWindow w;
    w.load();
    const QDateTime start(QDate(2026, 12, 13), QTime(9, 5));
    for (int i = 0; i < 3; ++i) {
        QByteArray games;
        for (int k = 0; k <= i; ++k)
            games += "game " + QByteArray::number(k) + "\r\n";
        TestEnvironment::writeBytes(env.path("SAT.txt"), games);
        TestEnvironment::writeBytes(env.path("SATstuff.txt"), QByteArray(1500 * i, 'n'));
        Clock::setSource([t = start.addSecs(3 * 3600 * i)] { return t; });
        Dialogs::queueAnswer(Dialogs::Answer::Ok);
        child<QPushButton>(w.consoleTab("SAT"), "Command11")->click();
    }
    Dialogs::reset();

    BackupHistoryDialog* dialog = openOlderBackups(w.consoleTab("SAT"));
    QVERIFY(dialog);
    QTreeWidget* list = dialog->list();
    QCOMPARE(list->topLevelItemCount(), 3);
    const QStringList rows{"12/13/2026 at 3:05 PM|3|3 KB", "12/13/2026 at 12:05 PM|2|2 KB", "12/13/2026 at 9:05 AM|1|0 bytes"};
    for (int r = 0; r < 3; ++r) {
        const QTreeWidgetItem* item = list->topLevelItem(r);
        QCOMPARE(item->text(0) + "|" + item->text(1) + "|" + item->text(2), rows.at(r));
    }

    if (const QString dir = qEnvironmentVariable("TALLYVAULT_SHOT_DIR"); !dir.isEmpty())
        dialog->grab().save(dir + "/OlderBackupsDialog.png");
    list->setCurrentItem(list->topLevelItem(1));
    Dialogs::queueAnswer(Dialogs::Answer::Ok);
    child<QPushButton>(dialog, "RestoreGeneration")->click();
    settle();
    QCOMPARE(Dialogs::asked().at(0).text,
             "You're about to delete your lists and replace them with your backups made on 12/13/2026 at 12:05 PM."
             "\r\n\r\nTallyvault will now restore your backups."
             "\r\n\r\nYour current lists are kept as a backup you can restore.");
    QCOMPARE(TestEnvironment::readBytes(env.path("SAT.txt")), QByteArray("game 0\r\ngame 1\r\n"));
    QCOMPARE(TestEnvironment::readBytes(env.path("SATstuff.txt")), QByteArray(1500, 'n'));
    QCOMPARE(w.loadCount(), 2);
    QCOMPARE(w.tabs()->currentWidget(), w.consoleTab("SAT"));
    QCOMPARE(Dialogs::asked().size(), 2);
    QCOMPARE(Dialogs::asked().at(1).text, "Your Saturn collection has been restored!");
    QCOMPARE(child<QLineEdit>(&w, "Text17")->text(), "Total Sat Games 2");
}

// An older backup or a whole archive rebuilds the window: typing not yet saved is asked about
// first, and Cancel there changes no file.
void TestDataTransfer::restoresAskAboutUnsavedTyping()
{
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("SAT.txt"), "kept\r\n");
    TestEnvironment::writeBytes(env.path("Backups/SAT/2026-12-01 10-00-00/SATbackup.txt"), "older\r\n");
    MainWindow w;
    w.load();
    QTemporaryDir out;
    const QString zip = out.filePath("everything.zip");
    Dialogs::queueFileName(zip);
    child<QPushButton>(&w, "BackUpEverything")->click();
    child<QPlainTextEdit>(&w, "RichTextBox3")->insertPlainText("typed, not saved\n");
    const QMap<QString, QByteArray> before = folderSnapshot(env.dataFolder());

    Dialogs::reset();
    BackupHistoryDialog* dialog = openOlderBackups(w.consoleTab("SAT"));
    QVERIFY(dialog);
    dialog->list()->setCurrentItem(dialog->list()->topLevelItem(0));
    Dialogs::queueAnswer(Dialogs::Answer::Ok);
    Dialogs::queueAnswer(Dialogs::Answer::Cancel);
    child<QPushButton>(dialog, "RestoreGeneration")->click();
    settle();
    QCOMPARE(Dialogs::asked().size(), 2);
    QVERIFY2(Dialogs::asked().at(1).text.startsWith("These changes are not saved:"), qPrintable(Dialogs::asked().at(1).text));

    Dialogs::reset();
    Dialogs::queueFileName(zip);
    Dialogs::queueAnswer(Dialogs::Answer::Ok);
    Dialogs::queueAnswer(Dialogs::Answer::Cancel);
    child<QPushButton>(&w, "RestoreEverything")->click();
    settle();
    QVERIFY2(Dialogs::asked().constLast().text.startsWith("These changes are not saved:"),
             qPrintable(Dialogs::asked().constLast().text));

    QCOMPARE(folderSnapshot(env.dataFolder()), before);
    QCOMPARE(w.loadCount(), 1);
    QVERIFY(child<QPlainTextEdit>(&w, "RichTextBox3")->toPlainText().contains("typed, not saved"));
}

// Backed up, changed, restored from the home tab: the folder as it was, the window rebuilt,
// and the state before the restore saved beside the data folder.
void TestDataTransfer::everythingRoundTrip()
{
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("PICO.txt"), "\x95 Sonic's Gameworld\r\n");
    TestEnvironment::writeBytes(env.path("PICOstuff.txt"), "Pico console");
    TestEnvironment::writeBytes(env.path("Backups/PICO/2026-12-01 10-00-00/PICObackup.txt"), "older\r\n");
    Clock::setSource([] { return QDateTime(QDate(2026, 12, 13), QTime(11, 46)); });
    MainWindow w;
    w.load();
    const QMap<QString, QByteArray> original = folderSnapshot(env.dataFolder());

    QTemporaryDir out;
    const QString zip = out.filePath("everything.zip");
    Dialogs::queueFileName(zip);
    child<QPushButton>(&w, "BackUpEverything")->click();
    QCOMPARE(Dialogs::asked().at(0).fileName, "Tallyvault backup 2026-12-13.zip");
    QCOMPARE(Dialogs::asked().at(0).directory, QDir::homePath());
    QCOMPARE(Dialogs::asked().at(1).icon, Dialogs::Icon::Information);

    TestEnvironment::writeBytes(env.path("PICO.txt"), "changed\r\n");
    const QMap<QString, QByteArray> changed = folderSnapshot(env.dataFolder());
    Dialogs::reset();
    Dialogs::queueFileName(zip);
    Dialogs::queueAnswer(Dialogs::Answer::Ok);
    child<QPushButton>(&w, "RestoreEverything")->click();
    settle();

    const Dialogs::Asked question = Dialogs::asked().at(1);
    QCOMPARE(question.buttons, Dialogs::Buttons::OkCancel);
    QVERIFY2(question.text.contains("Pico: 1 games, notes, 1 older backups"), qPrintable(question.text));
    const QString safety = QDir(env.dataFolder() + "..").absoluteFilePath("Tallyvault before restore 2026-12-13 11-46-00.zip");
    QVERIFY2(question.text.contains(QDir::toNativeSeparators(safety)), qPrintable(question.text));
    QVERIFY2(question.text.endsWith("Your current lists are kept as a backup you can restore."), qPrintable(question.text));
    // The folder as it was, and what the restore replaced kept in the history.
    QMap<QString, QByteArray> expected = original;
    expected["Backups/PICO/2026-12-13 11-46-00 before restore/PICObackup.txt"] = "changed\r\n";
    QCOMPARE(folderSnapshot(env.dataFolder()), expected);
    QCOMPARE(w.loadCount(), 2);
    QCOMPARE(child<QLineEdit>(&w, "Text28")->text(), "Total PICO Games 1");
    QCOMPARE(Dialogs::asked().constLast().icon, Dialogs::Icon::Information);

    QCOMPARE(archiveContents(safety), changed);
}

void TestDataTransfer::hostileArchiveChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("zip slip") << "../../GG.txt" << QByteArray("evil\r\n");
    QTest::newRow("unknown name") << "GG.txt.exe" << QByteArray("evil\r\n");
    // Any bytes a list file may hold are restored, as the list reading takes them; what is
    // refused is what no data folder holds, such as a file compressed like a zip bomb.
    QTest::newRow("a zip bomb's entry") << "GG.txt" << QByteArray(20 * 1024 * 1024, '\0');
    QTest::newRow("not a zip") << "" << QByteArray("PK\x03\x04 but nothing after");
}

void TestDataTransfer::hostileArchiveChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("GG.txt"), "\x95 Columns\r\n");
    MainWindow w;
    w.load();
    const QMap<QString, QByteArray> before = folderSnapshot(QDir(env.dataFolder() + "..").absolutePath() + "/");
    QTemporaryDir out;
    const QString zip = out.filePath("hostile.zip");
    if (name.isEmpty()) {
        TestEnvironment::writeBytes(zip, bytes);
    } else {
        const ZipBytes made = zipFiles({{"GGstuff.txt", "notes", {}}, {name, bytes, {}}});
        QVERIFY(made.ok);
        TestEnvironment::writeBytes(zip, made.bytes);
    }
    Dialogs::queueFileName(zip);
    Dialogs::queueAnswer(Dialogs::Answer::Ok);
    child<QPushButton>(&w, "RestoreEverything")->click();
    settle();
    QCOMPARE(Dialogs::asked().size(), 2); // the file dialog and the refusal, no question
    QCOMPARE(Dialogs::asked().at(1).icon, Dialogs::Icon::Warning);
    QVERIFY2(Dialogs::asked().at(1).text.contains("Nothing was changed"), qPrintable(Dialogs::asked().at(1).text));
    QCOMPARE(folderSnapshot(QDir(env.dataFolder() + "..").absolutePath() + "/"), before);
    QCOMPARE(w.loadCount(), 1);
}

QTEST_MAIN(TestDataTransfer)
#include "tst_datatransfer.moc"
