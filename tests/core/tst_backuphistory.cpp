#include "BackupHistory.h"
#include "BackupStore.h"
#include "Clock.h"
#include "ConsoleProfile.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QTest>

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

class TestBackupHistory : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { Clock::setSource({}); }
    void keepsNewestGenerations_data();
    void keepsNewestGenerations();
    void restoresAGeneration_data();
    void restoresAGeneration();
    void question_data();
    void question();
};

void TestBackupHistory::keepsNewestGenerations_data()
{
    QTest::addColumn<int>("backups");
    QTest::newRow("fewer than kept") << 3;
    QTest::newRow("exactly kept") << 20;
    QTest::newRow("more than kept") << 23;
}

// Each backup writes the designed pair and a dated copy; only the newest 20 copies stay, each
// holding the lists as they were when it was made.
void TestBackupHistory::keepsNewestGenerations()
{
    QFETCH(int, backups);
    TestEnvironment env;
    const ConsoleProfile& sms = *profileByCode("SMS");
    const QDateTime start(QDate(2026, 12, 13), QTime(11, 46, 5));
    // A folder that is no generation is never touched.
    TestEnvironment::writeBytes(env.path("Backups/SMS/keep me/note.txt"), "mine");
    for (int i = 0; i < backups; ++i) {
        TestEnvironment::writeBytes(env.path("SMS.txt"), QByteArray::number(i) + "\r\n");
        TestEnvironment::writeBytes(env.path("SMSstuff.txt"), "notes " + QByteArray::number(i));
        Clock::setSource([t = start.addSecs(3600 * i)] { return t; });
        const WriteResult r = createBackup(sms);
        QVERIFY2(r.ok, qPrintable(r.error));
    }
    QCOMPARE(TestEnvironment::readBytes(env.path("SMSbackup.txt")), QByteArray::number(backups - 1) + "\r\n");

    const int kept = qMin(backups, 20);
    QStringList expected;
    for (int i = backups - 1; i >= backups - kept; --i)
        expected << generationFolderName(start.addSecs(3600 * i));
    QStringList folders = QDir(env.path("Backups/SMS")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
    QVERIFY(folders.removeOne(QStringLiteral("keep me")));
    QCOMPARE(folders, expected);
    QCOMPARE(expected.constFirst(), start.addSecs(3600 * (backups - 1)).toString("yyyy-MM-dd HH-mm-ss"));

    const QList<BackupGeneration> generations = backupGenerations(sms);
    QCOMPARE(generations.size(), kept);
    for (int k = 0; k < kept; ++k) {
        const int i = backups - 1 - k;
        QCOMPARE(generations.at(k).made, start.addSecs(3600 * i));
        QCOMPARE(generations.at(k).games, 1);
        QCOMPARE(generations.at(k).notesBytes, qint64(("notes " + QByteArray::number(i)).size()));
        QCOMPARE(TestEnvironment::readBytes(generations.at(k).folder + "SMSbackup.txt"), QByteArray::number(i) + "\r\n");
    }
    QCOMPARE(TestEnvironment::readBytes(env.path("Backups/SMS/keep me/note.txt")), QByteArray("mine"));
    QVERIFY(!QDir(env.path("Backups/GEN")).exists());
}

void TestBackupHistory::restoresAGeneration_data()
{
    QTest::addColumn<bool>("hasNotes");
    QTest::newRow("both files") << true;
    QTest::newRow("notes copy missing: live notes stay") << false;
}

void TestBackupHistory::restoresAGeneration()
{
    QFETCH(bool, hasNotes);
    TestEnvironment env;
    const ConsoleProfile& gg = *profileByCode("GG");
    const QString folder = env.path("Backups/GG/2026-01-02 03-04-05/");
    TestEnvironment::writeBytes(folder + "GGbackup.txt", "old\r\nlist\r\n");
    if (hasNotes)
        TestEnvironment::writeBytes(folder + "GGstuffbackup.txt", "old notes");
    TestEnvironment::writeBytes(env.path("GG.txt"), "live\r\n");
    TestEnvironment::writeBytes(env.path("GGstuff.txt"), "live notes");
    TestEnvironment::writeBytes(env.path("GGbackup.txt"), "designed backup\r\n");

    const QList<BackupGeneration> generations = backupGenerations(gg);
    QCOMPARE(generations.size(), 1);
    QCOMPARE(generations.at(0).games, 2);
    QCOMPARE(generations.at(0).notesBytes, hasNotes ? 9 : -1);
    const RestoreResult r = restoreBackupGeneration(gg, generations.at(0));
    QCOMPARE(r.outcome, RestoreOutcome::Restored);
    QCOMPARE(TestEnvironment::readBytes(env.path("GG.txt")), QByteArray("old\r\nlist\r\n"));
    QCOMPARE(TestEnvironment::readBytes(env.path("GGstuff.txt")), hasNotes ? QByteArray("old notes") : QByteArray("live notes"));
    QCOMPARE(TestEnvironment::readBytes(env.path("GGbackup.txt")), QByteArray("designed backup\r\n"));
    QCOMPARE(TestEnvironment::readBytes(folder + "GGbackup.txt"), QByteArray("old\r\nlist\r\n"));
}

void TestBackupHistory::question_data()
{
    QTest::addColumn<QDateTime>("made");
    QTest::addColumn<QString>("text");
    const QString tail = QStringLiteral(".\r\n\r\nTallyvault will now restore your backups.");
    const QString head = QStringLiteral("You're about to delete your lists and replace them with your backups");
    QTest::newRow("morning") << QDateTime(QDate(2026, 12, 13), QTime(11, 46, 59)) << head + " made on 12/13/2026 at 11:46 AM" + tail;
    QTest::newRow("afternoon, one-digit month") << QDateTime(QDate(2027, 3, 4), QTime(15, 5)) << head + " made on 3/4/2027 at 3:05 PM" + tail;
    QTest::newRow("midnight") << QDateTime(QDate(2026, 1, 1), QTime(0, 0)) << head + " made on 1/1/2026 at 12:00 AM" + tail;
    QTest::newRow("no backup: the question as designed") << QDateTime() << head + tail;
}

void TestBackupHistory::question()
{
    QFETCH(QDateTime, made);
    QFETCH(QString, text);
    QCOMPARE(restoreQuestion(made.isValid() ? std::optional(made) : std::nullopt), text);
}

QTEST_GUILESS_MAIN(TestBackupHistory)
#include "tst_backuphistory.moc"
