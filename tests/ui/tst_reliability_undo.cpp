// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every restore, and every hand save that removes most of a list, can be undone from "Older
// backups…"; nothing says "saved" before it is; a write after a question applies to what the
// file holds once it is answered; exports and archives never take the place of the data
// folder's own files; default file names hold nothing a file system refuses.

#include "BackupHistory.h"
#include "BackupHistoryDialog.h"
#include "Clock.h"
#include "ConsoleTab.h"
#include "DataArchive.h"
#include "DataFiles.h"
#include "Dialogs.h"
#include "FileNames.h"
#include "FolderSnapshot.h"
#include "MainWindow.h"
#include "TestEnvironment.h"
#include "UiHelpers.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace tallyvault;
using namespace tallyvault::test;

Q_DECLARE_METATYPE(tallyvault::Dialogs::Answer)

namespace {
const QString bullet = QString::fromUtf8("\u2022 ");

const ConsoleProfile& sms()
{
    return *profileByCode(QStringLiteral("SMS"));
}

QByteArray games(int n, const QByteArray& prefix = "Game")
{
    QByteArray list;
    for (int i = 0; i < n; ++i)
        list += "\x95 " + prefix + ' ' + QByteArray::number(10 + i) + " | Sega\r\n";
    return list;
}

struct Fixture : WindowFixture {
    using WindowFixture::WindowFixture;
    QPlainTextEdit* view() { return get<QPlainTextEdit>(sms().elements.collectionView); }
    QPushButton* addButton() { return get<QPushButton>(sms().elements.addButton); }
    void add(const QString& picked)
    {
        get<QComboBox>(sms().elements.picker)->setEditText(picked);
        addButton()->click();
    }
    // The view's text replaced as typing would, then "Save Changes".
    void typeAndSave(const QString& text)
    {
        QTextCursor c(view()->document());
        c.select(QTextCursor::Document);
        c.insertText(text);
        get<QPushButton>(sms().elements.saveGamesButton)->click();
    }
    BackupHistoryDialog* olderBackups()
    {
        child<QPushButton>(tab("SMS"), QStringLiteral("OlderBackups"))->click();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<BackupHistoryDialog*>(top); d && d->isVisible())
                return d;
        return nullptr;
    }
};

void settle()
{
    QTest::qWait(0); // a restore rebuilds the window once the click has returned
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Another program adds a line to the end of a list.
void appendOutside(const QString& path, const QByteArray& line)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::Append));
    QCOMPARE(f.write(line), qint64(line.size()));
}
} // namespace

class TestReliabilityUndo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Dialogs::setNonInteractive(true); }
    void init() { Dialogs::reset(); }
    void cleanup();
    void handSaveRemovingMostAsks_data();
    void handSaveRemovingMostAsks();
    void listReplacedWhileRemovalAsked_data();
    void listReplacedWhileRemovalAsked();
    void restoreKeptAndListedFirst();
    void addedAndSavedOnlyOnceWritten();
    void questionThenReadAgain_data();
    void questionThenReadAgain();
    void exportsRefuseDataFiles_data();
    void exportsRefuseDataFiles();
    void printToFileNameOnEveryTab();
    void historyProblemsSaid();
    void wholeRestoreLeavesSpecialFilesAlone();
};

void TestReliabilityUndo::cleanup()
{
    Clock::setSource({});
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<BackupHistoryDialog*>(w))
            delete w;
}

void TestReliabilityUndo::handSaveRemovingMostAsks_data()
{
    QTest::addColumn<int>("kept");       // of 24 entries
    QTest::addColumn<QString>("question"); // empty: none asked
    QTest::addColumn<Dialogs::Answer>("answer");
    QTest::newRow("Ctrl+A, Delete, Save") << 0 << "Save and remove 24 of 24 games?" << Dialogs::Answer::Save;
    QTest::newRow("Cancel writes nothing") << 0 << "Save and remove 24 of 24 games?" << Dialogs::Answer::Cancel;
    QTest::newRow("13 of 24 removed") << 11 << "Save and remove 13 of 24 games?" << Dialogs::Answer::Save;
    QTest::newRow("half removed: no question") << 12 << "" << Dialogs::Answer::Save;
}

// A save that removes more than half of the list (and at least 10 entries) asks first, and the
// list it replaces is kept in the history, listed first and restorable.
void TestReliabilityUndo::handSaveRemovingMostAsks()
{
    QFETCH(int, kept);
    QFETCH(QString, question);
    QFETCH(Dialogs::Answer, answer);
    const QByteArray before = games(24);
    Fixture f({{"SMS.txt", before}});
    Clock::setSource([] { return QDateTime(QDate(2026, 12, 13), QTime(17, 1, 6)); });
    Dialogs::queueAnswer(answer);
    const QByteArray typed = games(kept);
    f.typeAndSave(QString::fromLatin1(typed).replace(QChar(0x95), QChar(0x2022)));
    if (question.isEmpty()) {
        QCOMPARE(Dialogs::asked().size(), 0);
        QCOMPARE(f.file("SMS.txt"), typed);
        QVERIFY(backupGenerations(sms()).isEmpty());
        return;
    }
    QCOMPARE(Dialogs::asked().size(), 1);
    QCOMPARE(Dialogs::asked().constFirst().text, question);
    QCOMPARE(Dialogs::asked().constFirst().buttons, Dialogs::Buttons::SaveCancel);
    if (answer == Dialogs::Answer::Cancel) {
        QCOMPARE(f.file("SMS.txt"), before);
        QVERIFY(f.view()->document()->isModified()); // the typing stays to be saved or changed
        QVERIFY(backupGenerations(sms()).isEmpty());
        return;
    }
    QCOMPARE(f.file("SMS.txt"), typed);
    Dialogs::reset();
    BackupHistoryDialog* dialog = f.olderBackups();
    QVERIFY(dialog);
    QTreeWidgetItem* first = dialog->list()->topLevelItem(0);
    QCOMPARE(first->text(0), QStringLiteral("before save, 12/13/2026 5:01:06 PM"));
    QCOMPARE(first->text(1), QStringLiteral("24"));
    Dialogs::queueAnswer(Dialogs::Answer::Ok);
    child<QPushButton>(dialog, QStringLiteral("RestoreGeneration"))->click();
    settle();
    QCOMPARE(f.file("SMS.txt"), before);
}

void TestReliabilityUndo::listReplacedWhileRemovalAsked_data()
{
    QTest::addColumn<Dialogs::Answer>("answer");
    QTest::newRow("overwrite with my text") << Dialogs::Answer::Overwrite;
    QTest::newRow("load the file's text") << Dialogs::Answer::Load;
    QTest::newRow("cancel") << Dialogs::Answer::Cancel;
}

// Another program replaces the list while "Save and remove …?" is open: after Save the change
// is asked about as any save over an outside change is, and each answer does what it says.
void TestReliabilityUndo::listReplacedWhileRemovalAsked()
{
    QFETCH(Dialogs::Answer, answer);
    Fixture f({{"SMS.txt", games(24)}});
    const QByteArray outside = games(30, "Outside");
    Dialogs::setWhileAsked([&](const Dialogs::Asked& asked) {
        if (!asked.text.startsWith("Save and remove"))
            return;
        const QString other = f.env.path("other.tmp");
        TestEnvironment::writeBytes(other, outside);
        QFile::remove(f.env.path("SMS.txt"));
        QVERIFY(QFile::rename(other, f.env.path("SMS.txt")));
    });
    Dialogs::queueAnswer(Dialogs::Answer::Save);
    Dialogs::queueAnswer(answer);
    const QByteArray typed = games(2);
    f.typeAndSave(QString::fromLatin1(typed).replace(QChar(0x95), QChar(0x2022)));
    Dialogs::setWhileAsked({});

    QCOMPARE(Dialogs::asked().size(), 2);
    QCOMPARE(Dialogs::asked().at(0).text, QStringLiteral("Save and remove 22 of 24 games?"));
    const Dialogs::Asked changed = Dialogs::asked().at(1);
    QCOMPARE(changed.buttons, Dialogs::Buttons::OverwriteLoadCancel);
    QCOMPARE(changed.icon, Dialogs::Icon::Warning);
    QVERIFY2(changed.text.startsWith("\"" + QDir::toNativeSeparators(f.env.path("SMS.txt"))
                                     + "\" was changed outside Tallyvault"),
             qPrintable(changed.text));
    if (answer == Dialogs::Answer::Overwrite) {
        QCOMPARE(f.file("SMS.txt"), typed);
        QVERIFY(!f.view()->document()->isModified());
        return;
    }
    QCOMPARE(f.file("SMS.txt"), outside);
    const QString shown = f.view()->toPlainText();
    QCOMPARE(shown.contains(bullet + "Outside 10 | Sega"), answer == Dialogs::Answer::Load);
    QCOMPARE(f.view()->document()->isModified(), answer == Dialogs::Answer::Cancel);
}

// "Create Backup!" (24 games), an add (25), "Restore Backup!": the 25 are kept as a generation
// marked as made before the restore, listed first, and restoring it brings them back.
void TestReliabilityUndo::restoreKeptAndListedFirst()
{
    Fixture f({{"SMS.txt", games(24)}, {"SMSstuff.txt", "Light Phaser"}});
    Clock::setSource([] { return QDateTime(QDate(2026, 12, 13), QTime(16, 0)); });
    Dialogs::queueAnswer(Dialogs::Answer::Ok);
    f.get<QPushButton>(sms().elements.createBackupButton)->click();
    f.add(bullet + "Vectorman");
    const QByteArray added = f.file("SMS.txt");
    QCOMPARE(added, games(24) + "\x95 Vectorman\r\n");

    Clock::setSource([] { return QDateTime(QDate(2026, 12, 13), QTime(17, 1, 6)); });
    Dialogs::reset();
    Dialogs::queueAnswer(Dialogs::Answer::Ok);
    f.get<QPushButton>(sms().elements.restoreBackupToggle)->click();
    settle();
    QVERIFY2(Dialogs::asked().constFirst().text.endsWith("Your current lists are kept as a backup you can restore."),
             qPrintable(Dialogs::asked().constFirst().text));
    QCOMPARE(f.file("SMS.txt"), games(24));

    Dialogs::reset();
    BackupHistoryDialog* dialog = f.olderBackups();
    QVERIFY(dialog);
    QCOMPARE(dialog->list()->topLevelItemCount(), 2);
    QCOMPARE(dialog->list()->topLevelItem(0)->text(0), QStringLiteral("before restore, 12/13/2026 5:01:06 PM"));
    QCOMPARE(dialog->list()->topLevelItem(0)->text(1), QStringLiteral("25"));
    dialog->list()->setCurrentItem(dialog->list()->topLevelItem(0));
    Dialogs::queueAnswer(Dialogs::Answer::Ok);
    child<QPushButton>(dialog, QStringLiteral("RestoreGeneration"))->click();
    settle();
    QCOMPARE(f.file("SMS.txt"), added);
    QCOMPARE(f.file("SMSstuff.txt"), QByteArray("Light Phaser"));
}

// While "You already have … Add another copy?" is open nothing says "Added and Saved!!"; No
// leaves the list and the button as they were.
void TestReliabilityUndo::addedAndSavedOnlyOnceWritten()
{
    Fixture f({{"SMS.txt", "\x95 Zillion | Sega\r\n"}});
    QString captionWhileAsked;
    Dialogs::setWhileAsked([&](const Dialogs::Asked&) { captionWhileAsked = f.addButton()->text(); });
    Dialogs::queueAnswer(Dialogs::Answer::No);
    f.add(bullet + "Zillion");
    QCOMPARE(Dialogs::asked().constFirst().text, QStringLiteral("You already have Zillion. Add another copy?"));
    QCOMPARE(captionWhileAsked, QStringLiteral("Add To Collection"));
    QCOMPARE(f.addButton()->text(), QStringLiteral("Add To Collection"));
    QCOMPARE(f.file("SMS.txt"), QByteArray("\x95 Zillion | Sega\r\n"));

    Dialogs::reset();
    Dialogs::queueAnswer(Dialogs::Answer::Yes);
    f.add(bullet + "Zillion");
    QCOMPARE(f.addButton()->text(), QStringLiteral("Added and Saved!!"));
    QCOMPARE(f.file("SMS.txt"), QByteArray("\x95 Zillion\r\n\x95 Zillion | Sega\r\n"));
}

void TestReliabilityUndo::questionThenReadAgain_data()
{
    QTest::addColumn<QString>("question");
    QTest::newRow("add another copy") << "add";
    QTest::newRow("import summary") << "import";
}

// Another program adds a line while the question is open: the write that follows the answer
// goes into what the file holds then, and that line is kept.
void TestReliabilityUndo::questionThenReadAgain()
{
    QFETCH(QString, question);
    Fixture f({{"SMS.txt", "\x95 Zillion | Sega\r\n"}});
    QTemporaryDir out;
    TestEnvironment::writeBytes(out.filePath("in.csv"), "Title,Publisher\r\nShinobi,Sega\r\n");
    Dialogs::setWhileAsked([&](const Dialogs::Asked& asked) {
        if (asked.kind == QLatin1String("message") || asked.kind == QLatin1String("dialog"))
            appendOutside(f.env.path("SMS.txt"), "\x95 Outside | Sega\r\n");
    });
    if (question == "add") {
        Dialogs::queueAnswer(Dialogs::Answer::Yes);
        f.add(bullet + "Zillion");
        QCOMPARE(f.file("SMS.txt"), QByteArray("\x95 Outside | Sega\r\n\x95 Zillion\r\n\x95 Zillion | Sega\r\n"));
    } else {
        Dialogs::queueFileName(out.filePath("in.csv"));
        Dialogs::queueAnswer(Dialogs::Answer::Ok);
        child<QPushButton>(f.tab("SMS"), QStringLiteral("ImportCsv"))->click();
        QCOMPARE(Dialogs::asked().at(1).title, QStringLiteral("Import CSV"));
        QCOMPARE(f.file("SMS.txt"), QByteArray("\x95 Outside | Sega\r\n\x95 Shinobi | Sega\r\n\x95 Zillion | Sega\r\n"));
    }
    QVERIFY2(f.view()->toPlainText().contains(bullet + "Outside | Sega"), qPrintable(f.view()->toPlainText()));
}

void TestReliabilityUndo::exportsRefuseDataFiles_data()
{
    QTest::addColumn<QString>("button"); // on the home tab, or the console's export button
    QTest::addColumn<QString>("target");
    QTest::newRow("Export all consoles over a list") << "ExportAllConsoles" << "GEN.txt";
    QTest::newRow("Export all consoles over a history file") << "ExportAllConsoles"
                                                             << "Backups/GEN/2026-12-13 11-46-05/GENbackup.txt";
    QTest::newRow("Back up everything over a list") << "BackUpEverything" << "GEN.txt";
    QTest::newRow("Back up everything over notes") << "BackUpEverything" << "GENstuff.txt";
    QTest::newRow("Save To Phone / PC over a backup") << "export" << "GENbackup.txt";
    QTest::newRow("Save To Phone / PC over the notes backup") << "export" << "SMSstuffbackup.txt";
    QTest::newRow("Save for phone over a backup") << "SaveForPhone" << "GENbackup.txt";
    QTest::newRow("Save for phone over a history file") << "SaveForPhone"
                                                        << "Backups/GEN/2026-12-13 11-46-05/GENbackup.txt";
    QTest::newRow("Save for phone over the lock") << "SaveForPhone" << "Tallyvault.lock";
    QTest::newRow("Export the want list over a backup") << "ExportHunt" << "SMSstuffbackup.txt";
    QTest::newRow("Export the want list over a history file") << "ExportHunt"
                                                              << "Backups/GEN/2026-12-13 11-46-05/GENbackup.txt";
}

// Each refuses with a message naming the file; every file of the data folder stays as it was.
void TestReliabilityUndo::exportsRefuseDataFiles()
{
    QFETCH(QString, button);
    QFETCH(QString, target);
    Fixture f({{"SMS.txt", "\x95 Zillion\r\n"},
               {"GEN.txt", "\x95 Sonic\r\n"},
               {"GENbackup.txt", "\x95 Altered Beast\r\n"},
               {"SMSstuffbackup.txt", "Light Phaser"},
               {"Backups/GEN/2026-12-13 11-46-05/GENbackup.txt", "\x95 Columns\r\n"}});
    const QMap<QString, QByteArray> before = folderSnapshot(f.env.dataFolder());
    Dialogs::queueFileName(f.env.path(target));
    if (button == "export")
        f.get<QPushButton>(sms().elements.exportButton)->click();
    else if (button == "ExportHunt")
        child<QPushButton>(f.tab("SMS"), button)->click();
    else
        f.get<QPushButton>(button)->click();
    QCOMPARE(Dialogs::asked().size(), 2);
    const Dialogs::Asked said = Dialogs::asked().at(1);
    QCOMPARE(said.icon, Dialogs::Icon::Warning);
    QVERIFY2(said.text.startsWith("\"" + QDir::toNativeSeparators(f.env.path(target)) + "\" is one of Tallyvault's own"),
             qPrintable(said.text));
    QVERIFY2(said.text.endsWith("Nothing was saved: choose another name or folder."), qPrintable(said.text));
    QCOMPARE(folderSnapshot(f.env.dataFolder()), before);
}

// Print on every tab offers a file name a file system takes: the Genesis caption's "/" never
// reaches it.
void TestReliabilityUndo::printToFileNameOnEveryTab()
{
    Fixture f;
    QTemporaryDir out;
    for (const ConsoleProfile& p : consoleProfiles()) {
        Dialogs::reset();
        Dialogs::queuePrinter(false);
        f.showConsole(p.code);
        f.get<QPushButton>(p.elements.printButton)->click();
        const Dialogs::Asked print = Dialogs::asked().constLast();
        QCOMPARE(print.kind, QStringLiteral("print"));
        QCOMPARE(print.fileName, consoleFileName(p, QStringLiteral("collection"), QStringLiteral("pdf")));
        QFile file(out.filePath(print.fileName));
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(print.fileName + ": " + file.errorString()));
    }
    QCOMPARE(Dialogs::asked().constLast().fileName, QStringLiteral("Pico collection.pdf"));
}

// A dated copy that cannot be kept is said apart from the backup, which stands; a history that
// cannot be read is said to be so, not shown as having no older backups.
void TestReliabilityUndo::historyProblemsSaid()
{
    Fixture f({{"SMS.txt", "\x95 Zillion\r\n"}, {"Backups/SMS", "in the way"}});
    Dialogs::queueAnswer(Dialogs::Answer::Ok);
    f.get<QPushButton>(sms().elements.createBackupButton)->click();
    QCOMPARE(f.file("SMSbackup.txt"), QByteArray("\x95 Zillion\r\n"));
    const Dialogs::Asked said = Dialogs::asked().at(1);
    QVERIFY2(said.text.startsWith("Your backups have been created!\r\n\r\nThe backup was made, but its dated copy"),
             qPrintable(said.text));
    QCOMPARE(said.icon, Dialogs::Icon::Warning);

    BackupHistoryDialog* dialog = f.olderBackups();
    QVERIFY(dialog);
    QStringList labels;
    for (const QLabel* l : dialog->findChildren<QLabel*>())
        labels << l->text();
    QVERIFY2(labels.join('|').contains("cannot be read"), qPrintable(labels.join('|')));
    QVERIFY2(!labels.join('|').contains("no older backups yet"), qPrintable(labels.join('|')));
    QVERIFY(!child<QPushButton>(dialog, QStringLiteral("RestoreGeneration"))->isEnabled());
}

// "Restore everything…" over a list that is a FIFO: the FIFO stays, the rest is restored, and
// the message says what was left alone.
void TestReliabilityUndo::wholeRestoreLeavesSpecialFilesAlone()
{
#ifndef Q_OS_UNIX
    QSKIP("FIFOs are a Unix matter");
#else
    Fixture f({{"SMS.txt", "\x95 Zillion\r\n"}});
    QTemporaryDir out;
    const ZipBytes zip = zipFiles({{"SMS.txt", "\x95 Phantasy Star\r\n", {}}, {"GEN.txt", "\x95 Sonic\r\n", {}}});
    QVERIFY(zip.ok);
    TestEnvironment::writeBytes(out.filePath("all.zip"), zip.bytes);
    QFile::remove(f.env.path("GEN.txt"));
    QCOMPARE(mkfifo(QFile::encodeName(f.env.path("GEN.txt")).constData(), 0600), 0);
    Dialogs::queueFileName(out.filePath("all.zip"));
    Dialogs::queueAnswer(Dialogs::Answer::Ok);
    f.get<QPushButton>(QStringLiteral("RestoreEverything"))->click();
    settle();
    QCOMPARE(f.file("SMS.txt"), QByteArray("\x95 Phantasy Star\r\n"));
    QVERIFY(!QFileInfo(f.env.path("GEN.txt")).isFile() && QFileInfo::exists(f.env.path("GEN.txt")));
    QVERIFY2(Dialogs::asked().constLast().text.contains(QDir::toNativeSeparators(f.env.path("GEN.txt"))
                                                         + "\" is not a regular file"),
             qPrintable(Dialogs::asked().constLast().text));
#endif
}

QTEST_MAIN(TestReliabilityUndo)
#include "tst_reliability_undo.moc"
