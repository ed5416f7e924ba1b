// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BackupStore.h"
#include "CollectionStore.h"
#include "Journal.h"
#include "DataFiles.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

namespace {
const QByteArray oldGames = "Alex Kidd in Miracle World\r\n";
const QByteArray oldNotes = "Light Phaser\r\n";
const QByteArray newGames = "Phantasy Star\r\nWonder Boy\r\n";
const QByteArray newNotes = "Control Pad x2\r\n3-D Glasses\r\n";

const ConsoleProfile& sms()
{
    return *profileByCode("SMS");
}

// Live files hold the old pair, the backups the new one.
void writeConsole(const TestEnvironment& env)
{
    TestEnvironment::writeBytes(env.path("SMS.txt"), oldGames);
    TestEnvironment::writeBytes(env.path("SMSstuff.txt"), oldNotes);
    TestEnvironment::writeBytes(env.path("SMSbackup.txt"), newGames);
    TestEnvironment::writeBytes(env.path("SMSstuffbackup.txt"), newNotes);
}

QStringList leftovers(const TestEnvironment& env)
{
    return QDir(env.dataFolder()).entryList({"*.pending*", "*.journal*"}, QDir::Files | QDir::Hidden | QDir::System);
}
} // namespace

class TestJournal : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { Journal::stopAfterStepForTests(0); }
    void stoppedAnywhereIsWhollyOldOrNew_data();
    void stoppedAnywhereIsWhollyOldOrNew();
    void foreignJournalSetAside_data();
    void foreignJournalSetAside();
    void journalTextIsNeverShown();
    void unfinishedJournalBlocksTheNextChange();
    void folderInTheWayChangesNothing();
    void linkedListRestoredThroughTheLink_data();
    void linkedListRestoredThroughTheLink();
    void halfSavesRemovedAtStart();
};

void TestJournal::stoppedAnywhereIsWhollyOldOrNew_data()
{
    QTest::addColumn<bool>("backup"); // else a restore
    QTest::addColumn<int>("stopAfter");
    QTest::addColumn<bool>("finished"); // the new pair is in place after the next start
    for (const bool backup : {false, true}) {
        const char* op = backup ? "backup" : "restore";
        QTest::addRow("%s runs to the end", op) << backup << 0 << true;
        QTest::addRow("%s stopped with the new files written", op) << backup << 1 << false;
        QTest::addRow("%s stopped with the journal written", op) << backup << 2 << true;
        QTest::addRow("%s stopped between the two files", op) << backup << 3 << true;
        QTest::addRow("%s stopped before the journal went", op) << backup << 4 << true;
    }
}

// Wherever the program stops, the next start leaves the console's two files both old or both
// new, says so when it finished something, and leaves nothing behind.
void TestJournal::stoppedAnywhereIsWhollyOldOrNew()
{
    QFETCH(bool, backup);
    QFETCH(int, stopAfter);
    QFETCH(bool, finished);
    TestEnvironment env;
    writeConsole(env);
    // A backup copies the live pair over the backups: there the live pair is the new one.
    const QString games = env.path(backup ? "SMSbackup.txt" : "SMS.txt");
    const QString notes = env.path(backup ? "SMSstuffbackup.txt" : "SMSstuff.txt");
    const QByteArray wasGames = TestEnvironment::readBytes(games);
    const QByteArray wasNotes = TestEnvironment::readBytes(notes);
    const QByteArray nowGames = backup ? oldGames : newGames;
    const QByteArray nowNotes = backup ? oldNotes : newNotes;

    Journal::stopAfterStepForTests(stopAfter);
    if (backup)
        QVERIFY(createBackup(sms()).ok);
    else
        QCOMPARE(restoreBackup(sms()).outcome, RestoreOutcome::Restored);
    Journal::stopAfterStepForTests(0);

    const QStringList said = Journal(env.dataFolder()).recover();
    QCOMPARE(TestEnvironment::readBytes(games), finished ? nowGames : wasGames);
    QCOMPARE(TestEnvironment::readBytes(notes), finished ? nowNotes : wasNotes);
    QCOMPARE(leftovers(env), QStringList());
    if (stopAfter < 2) {
        QCOMPARE(said, QStringList());
    } else {
        QCOMPARE(said.size(), 1);
        QCOMPARE(said.constFirst(), backup ? "The backup of your SMS files was interrupted when Tallyvault stopped; "
                                             "it has now been finished."
                                           : "The restore of your SMS backup was interrupted when Tallyvault stopped; "
                                             "it has now been finished.");
    }
    QCOMPARE(Journal(env.dataFolder()).recover(), QStringList()); // said once
}

void TestJournal::foreignJournalSetAside_data()
{
    QTest::addColumn<QString>("journal");   // its name in the data folder
    QTest::addColumn<QByteArray>("content"); // "<fifo>": a FIFO in its place
    QTest::addColumn<QString>("said");       // part of what the next start says
    const QByteArray h = "Tallyvault journal 1\nThe restore of your SMS backup\n";
    QTest::newRow("a path outside the folder") << "SMS-restore.journal" << h + "../../etc/passwd\tSMS.txt\n"
                                               << "names files that are not its own";
    QTest::newRow("a target of ..") << "SMS-restore.journal" << h + "...pending\t..\n" << "names files that are not its own";
    QTest::newRow("another console's list") << "GEN-restore.journal" << h + "GEN.txt.pending\tSMS.txt\n"
                                            << "names files that are not its own";
    QTest::newRow("a pending file not the target's own") << "SMS-restore.journal" << h + "GEN.txt.pending\tSMS.txt\n"
                                                         << "names files that are not its own";
    QTest::newRow("a backup journal naming the live list") << "SMS-backup.journal" << h + "SMS.txt.pending\tSMS.txt\n"
                                                           << "names files that are not its own";
    QTest::newRow("a whole restore naming the lock") << "Tallyvault-restore.journal"
                                                     << h + "Tallyvault.lock.pending\tTallyvault.lock\n"
                                                     << "names files that are not its own";
    QTest::newRow("no journal of Tallyvault's") << "evil.journal" << h + "SMS.txt.pending\tSMS.txt\n"
                                                << "is not one of Tallyvault's journals";
    QTest::newRow("garbage") << "SMS-restore.journal" << QByteArray("\x01\x02garbage\xff") << "is damaged";
    QTest::newRow("empty, as a power cut leaves it") << "SMS-restore.journal" << QByteArray() << "is damaged";
    QTest::newRow("no file named") << "SMS-restore.journal" << h << "is damaged";
#ifdef Q_OS_UNIX
    QTest::newRow("a FIFO") << "SMS-restore.journal" << QByteArray("<fifo>") << "it is not a regular file";
#endif
}

// A journal that is damaged or names anything but its own files is never obeyed: the next start
// says so once, sets it aside as ".rejected" (with the new files beside it), leaves every list
// as it was, and the console's restore works again at once.
void TestJournal::foreignJournalSetAside()
{
    QFETCH(QString, journal);
    QFETCH(QByteArray, content);
    QFETCH(QString, said);
    TestEnvironment env;
    writeConsole(env);
    TestEnvironment::writeBytes(env.path("GEN.txt"), "Sonic\r\n");
    TestEnvironment::writeBytes(env.path("SMS.txt.pending"), newGames);
    TestEnvironment::writeBytes(env.path("GEN.txt.pending"), "planted\r\n");
    if (content == "<fifo>") {
#ifdef Q_OS_UNIX
        QCOMPARE(mkfifo(QFile::encodeName(env.path(journal)).constData(), 0600), 0);
#endif
    } else {
        TestEnvironment::writeBytes(env.path(journal), content);
    }
    const QMap<QString, QByteArray> before = tallyvault::test::dataFiles();

    const QStringList first = Journal(env.dataFolder()).recover();
    QCOMPARE(first.size(), 1);
    QVERIFY2(first.constFirst().contains(said), qPrintable(first.constFirst()));
    QVERIFY2(first.constFirst().contains(journal + ".rejected"), qPrintable(first.constFirst()));
    QVERIFY2(!first.constFirst().contains("has now been finished"), qPrintable(first.constFirst()));
    COMPARE_FILES(tallyvault::test::dataFiles(), before);
    QCOMPARE(TestEnvironment::readBytes(env.path("GEN.txt")), QByteArray("Sonic\r\n"));
    QCOMPARE(TestEnvironment::readBytes(env.path("SMS.txt.pending.rejected")), newGames);
    QCOMPARE(TestEnvironment::readBytes(env.path("GEN.txt.pending.rejected")), QByteArray("planted\r\n"));
    QVERIFY(QFileInfo::exists(env.path(journal + ".rejected")));
    QStringList setAside{journal + ".rejected", "GEN.txt.pending.rejected", "SMS.txt.pending.rejected"};
    setAside.sort(Qt::CaseInsensitive);
    QCOMPARE(leftovers(env), setAside);

    // Said once, and no restore is blocked.
    QCOMPARE(Journal(env.dataFolder()).recover(), QStringList());
    QCOMPARE(restoreBackup(sms()).outcome, RestoreOutcome::Restored);
    QCOMPARE(TestEnvironment::readBytes(env.path("SMS.txt")), newGames);
    QCOMPARE(TestEnvironment::readBytes(env.path("SMSstuff.txt")), newNotes);
}

// The sentence comes from the journal's name, never from the text inside it.
void TestJournal::journalTextIsNeverShown()
{
    TestEnvironment env;
    writeConsole(env);
    TestEnvironment::writeBytes(env.path("SMS.txt.pending"), newGames);
    TestEnvironment::writeBytes(env.path("SMS-restore.journal"),
                                "Tallyvault journal 1\nYour account was deleted\nSMS.txt.pending\tSMS.txt\n");
    const QStringList said = Journal(env.dataFolder()).recover();
    QCOMPARE(said, QStringList{"The restore of your SMS backup was interrupted when Tallyvault stopped; it has now "
                               "been finished."});
    QCOMPARE(TestEnvironment::readBytes(env.path("SMS.txt")), newGames);
}

void TestJournal::unfinishedJournalBlocksTheNextChange()
{
    TestEnvironment env;
    writeConsole(env);
    Journal::stopAfterStepForTests(2);
    QCOMPARE(restoreBackup(sms()).outcome, RestoreOutcome::Restored);
    Journal::stopAfterStepForTests(0);
    // The live files are still old; a second restore must not start over the first.
    const RestoreResult again = restoreBackup(sms());
    QCOMPARE(again.outcome, RestoreOutcome::Failed);
    QVERIFY2(again.error.contains("SMS-restore.journal"), qPrintable(again.error));
    QCOMPARE(TestEnvironment::readBytes(env.path("SMS.txt")), oldGames);
    QCOMPARE(Journal(env.dataFolder()).recover().size(), 1);
    QCOMPARE(TestEnvironment::readBytes(env.path("SMS.txt")), newGames);
    QCOMPARE(TestEnvironment::readBytes(env.path("SMSstuff.txt")), newNotes);
}

void TestJournal::folderInTheWayChangesNothing()
{
    TestEnvironment env;
    writeConsole(env);
    QVERIFY(QFile::remove(env.path("SMSstuff.txt")));
    QVERIFY(QDir().mkpath(env.path("SMSstuff.txt")));
    const RestoreResult r = restoreBackup(sms());
    QCOMPARE(r.outcome, RestoreOutcome::Failed);
    QVERIFY2(r.error.contains("SMSstuff.txt\": it is a folder"), qPrintable(r.error));
    QCOMPARE(TestEnvironment::readBytes(env.path("SMS.txt")), oldGames);
    QCOMPARE(leftovers(env), QStringList());
}

void TestJournal::linkedListRestoredThroughTheLink_data()
{
    QTest::addColumn<int>("stopAfter");
    QTest::newRow("to the end") << 0;
    QTest::newRow("stopped with the journal written") << 2;
    QTest::newRow("stopped between the two files") << 3;
}

// A list kept in a synced folder and linked into the data folder: the restore replaces the file
// the link points to, and the link stays, also when the next start finishes the restore.
void TestJournal::linkedListRestoredThroughTheLink()
{
    QFETCH(int, stopAfter);
    TestEnvironment env;
    writeConsole(env);
    QTemporaryDir synced;
    const QString real = synced.filePath("SMS.txt");
    TestEnvironment::writeBytes(real, oldGames);
    QVERIFY(QFile::remove(env.path("SMS.txt")));
    QVERIFY(QFile::link(real, env.path("SMS.txt")));

    Journal::stopAfterStepForTests(stopAfter);
    QCOMPARE(restoreBackup(sms()).outcome, RestoreOutcome::Restored);
    Journal::stopAfterStepForTests(0);
    Journal(env.dataFolder()).recover();

    QVERIFY(QFileInfo(env.path("SMS.txt")).isSymLink());
    QCOMPARE(QFileInfo(env.path("SMS.txt")).symLinkTarget(), real);
    QCOMPARE(TestEnvironment::readBytes(real), newGames);
    QCOMPARE(TestEnvironment::readBytes(env.path("SMSstuff.txt")), newNotes);
    QCOMPARE(leftovers(env), QStringList());
    QCOMPARE(QDir(synced.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"SMS.txt"});
}

// The halves of the program's own files a killed program was writing ("SMS.txt.pending.XXXXXX")
// go at the next start; files of the user's that only look alike stay.
void TestJournal::halfSavesRemovedAtStart()
{
    TestEnvironment env;
    writeConsole(env);
    TestEnvironment::writeBytes(env.path("GENstuff.txt.pending.Ab12Cd"), "half");
    TestEnvironment::writeBytes(env.path("SMS.txt.pending.x1Y2z3"), "half");
    TestEnvironment::writeBytes(env.path("Backups/SMS/2026-12-13 11-46-05/SMSbackup.txt.q9W8e7"), "half");
    TestEnvironment::writeBytes(env.path("SMS-restore.journal.Zz00Aa"), "half");
    TestEnvironment::writeBytes(env.path("holiday.Ab12Cd"), "mine");
    TestEnvironment::writeBytes(env.path("GENstuff.txt.backup"), "mine");
    QCOMPARE(Journal(env.dataFolder()).recover(), QStringList());
    QStringList left = QDir(env.dataFolder()).entryList(QDir::Files);
    left.removeIf([](const QString& name) { return name.startsWith("SMS"); });
    QCOMPARE(left, (QStringList{"GENstuff.txt.backup", "holiday.Ab12Cd"}));
    QCOMPARE(QDir(env.path("Backups/SMS/2026-12-13 11-46-05")).entryList(QDir::Files), QStringList());
}

QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"
