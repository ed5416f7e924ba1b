#include "BackupStore.h"
#include "CollectionStore.h"
#include "Journal.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QTest>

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
    return QDir(env.dataFolder()).entryList({"*.pending*", "*.journal*"}, QDir::Files | QDir::Hidden);
}
} // namespace

class TestJournal : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { Journal::stopAfterStepForTests(0); }
    void stoppedAnywhereIsWhollyOldOrNew_data();
    void stoppedAnywhereIsWhollyOldOrNew();
    void damagedJournalTouchesNothing();
    void unfinishedJournalBlocksTheNextChange();
    void folderInTheWayChangesNothing();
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

void TestJournal::damagedJournalTouchesNothing()
{
    TestEnvironment env;
    writeConsole(env);
    TestEnvironment::writeBytes(env.path("SMS.txt.pending"), newGames);
    TestEnvironment::writeBytes(env.path("SMS-restore.journal"), "Tallyvault journal 1\nx\n../../etc/passwd\tSMS.txt\n");
    const QStringList said = Journal(env.dataFolder()).recover();
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.constFirst().contains("SMS-restore.journal\" is damaged"), qPrintable(said.constFirst()));
    QCOMPARE(TestEnvironment::readBytes(env.path("SMS.txt")), oldGames);
    QCOMPARE(TestEnvironment::readBytes(env.path("SMS.txt.pending")), newGames);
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

QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"
