// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BackupHistory.h"
#include "BackupStore.h"
#include "Clock.h"
#include "ConsoleProfile.h"
#include "DataArchive.h"
#include "FileSizeLimit.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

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
    void everyRestoreCanBeUndone_data();
    void everyRestoreCanBeUndone();
    void keptBeforeRestoreUntilTheUserBacksUp();
    void clockOnceAheadPrunesNothingNew();
    void historyFailuresReportedTruly_data();
    void historyFailuresReportedTruly();
    void failedCopyLeavesNoGeneration();
    void labels_data();
    void labels();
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
    const QString tail = QStringLiteral(".\r\n\r\nTallyvault will now restore your backups.\r\n\r\n"
                                        "Your current lists are kept as a backup you can restore.");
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

void TestBackupHistory::everyRestoreCanBeUndone_data()
{
    QTest::addColumn<QString>("restore");
    QTest::newRow("Restore Backup!") << "designed";
    QTest::newRow("an older backup") << "generation";
    QTest::newRow("Restore everything") << "everything";
}

// The Genesis story: 43 games backed up, Vectorman added (44), then a restore. What the restore
// replaced is kept as a generation marked as made before a restore, listed first; restoring it
// brings the 44 games and the notes back byte for byte.
void TestBackupHistory::everyRestoreCanBeUndone()
{
    QFETCH(QString, restore);
    TestEnvironment env;
    const ConsoleProfile& gen = *profileByCode("GEN");
    QByteArray games;
    for (int i = 1; i <= 43; ++i)
        games += "\x95 Game " + QByteArray::number(i) + " | Sega\r\n";
    TestEnvironment::writeBytes(env.path("GEN.txt"), games);
    TestEnvironment::writeBytes(env.path("GENstuff.txt"), "Genesis model 1");
    Clock::setSource([] { return QDateTime(QDate(2026, 12, 13), QTime(16, 0)); });
    QVERIFY(createBackup(gen).ok);
    QTemporaryDir out;
    if (restore == "everything")
        QVERIFY(writeDataArchive(out.filePath("all.zip")).ok);
    const QByteArray added = games + "\x95 Vectorman | Sega\r\n";
    TestEnvironment::writeBytes(env.path("GEN.txt"), added);
    TestEnvironment::writeBytes(env.path("GENstuff.txt"), "Genesis model 2 & <32X>");

    Clock::setSource([] { return QDateTime(QDate(2026, 12, 13), QTime(17, 1, 6)); });
    if (restore == "designed") {
        QCOMPARE(restoreBackup(gen).outcome, RestoreOutcome::Restored);
    } else if (restore == "generation") {
        QCOMPARE(restoreBackupGeneration(gen, backupGenerations(gen).constFirst()).outcome, RestoreOutcome::Restored);
    } else {
        const DataArchive archive = readDataArchive(out.filePath("all.zip"));
        QVERIFY2(archive.ok, qPrintable(archive.error));
        const WriteResult r = restoreDataArchive(archive, out.filePath("safety.zip"));
        QVERIFY2(r.ok, qPrintable(r.error));
    }
    QCOMPARE(TestEnvironment::readBytes(env.path("GEN.txt")), games);

    const QList<BackupGeneration> history = backupGenerations(gen);
    QCOMPARE(history.size(), 2);
    const BackupGeneration& kept = history.constFirst();
    QCOMPARE(kept.kind, GenerationKind::BeforeRestore);
    QCOMPARE(generationLabel(kept), QStringLiteral("before restore, 12/13/2026 5:01:06 PM"));
    QCOMPARE(kept.games, 44);
    QCOMPARE(restoreBackupGeneration(gen, kept).outcome, RestoreOutcome::Restored);
    QCOMPARE(TestEnvironment::readBytes(env.path("GEN.txt")), added);
    QCOMPARE(TestEnvironment::readBytes(env.path("GENstuff.txt")), QByteArray("Genesis model 2 & <32X>"));
    // Undoing is a restore too: the state it replaced is kept in its turn.
    QCOMPARE(backupGenerations(gen).size(), 3);
}

// Restores in a row never push the user's own backups out, and a copy kept before a restore stays
// until the user has backed up since; from then on it counts like any other generation.
void TestBackupHistory::keptBeforeRestoreUntilTheUserBacksUp()
{
    TestEnvironment env;
    const ConsoleProfile& sms = *profileByCode("SMS");
    QDateTime t(QDate(2026, 1, 1), QTime(9, 0));
    Clock::setSource([&t] { return t; });
    const auto backUp = [&](const QByteArray& list) {
        TestEnvironment::writeBytes(env.path("SMS.txt"), list);
        QVERIFY(createBackup(sms).ok);
        t = t.addSecs(60);
    };
    for (int i = 0; i < keptGenerations; ++i)
        backUp("own " + QByteArray::number(i) + "\r\n");
    const auto count = [&sms](GenerationKind kind) {
        const QList<BackupGeneration> all = backupGenerations(sms);
        return std::count_if(all.cbegin(), all.cend(), [kind](const BackupGeneration& g) { return g.kind == kind; });
    };
    for (int i = 0; i < 5; ++i) {
        TestEnvironment::writeBytes(env.path("SMS.txt"), "before restore " + QByteArray::number(i) + "\r\n");
        QCOMPARE(restoreBackup(sms).outcome, RestoreOutcome::Restored);
        t = t.addSecs(60);
    }
    QCOMPARE(count(GenerationKind::Backup), keptGenerations);
    QCOMPARE(count(GenerationKind::BeforeRestore), 5);
    QCOMPARE(backupGenerations(sms).constFirst().kind, GenerationKind::BeforeRestore);

    // Backed up since: the kept copies are older than the newest backup and age out with the rest.
    for (int i = 0; i < keptGenerations - 5; ++i)
        backUp("later " + QByteArray::number(i) + "\r\n");
    QCOMPARE(count(GenerationKind::BeforeRestore), 5);
    backUp("one more\r\n");
    QCOMPARE(count(GenerationKind::BeforeRestore), 4);
    QCOMPARE(backupGenerations(sms).size(), keptGenerations);
}

// Twenty generations dated in 2099 (the clock was once wrong): every new backup is kept and
// listed first, and the misdated ones go first when the history is full.
void TestBackupHistory::clockOnceAheadPrunesNothingNew()
{
    TestEnvironment env;
    const ConsoleProfile& sms = *profileByCode("SMS");
    for (int i = 0; i < keptGenerations; ++i)
        TestEnvironment::writeBytes(env.path("Backups/SMS/2099-01-01 00-00-" + QByteArray::number(10 + i) + "/SMSbackup.txt"),
                                    "ahead\r\n");
    QDateTime t(QDate(2026, 12, 13), QTime(11, 0));
    Clock::setSource([&t] { return t; });
    for (int i = 0; i < 3; ++i) {
        TestEnvironment::writeBytes(env.path("SMS.txt"), "now " + QByteArray::number(i) + "\r\n");
        QVERIFY(createBackup(sms).ok);
        const QList<BackupGeneration> all = backupGenerations(sms);
        QCOMPARE(all.size(), keptGenerations);
        for (int k = 0; k <= i; ++k)
            QCOMPARE(all.at(k).made, t.addSecs(-60 * k));
        QCOMPARE(all.at(i + 1).made.date().year(), 2099);
        t = t.addSecs(60);
    }
}

void TestBackupHistory::historyFailuresReportedTruly_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("said");
    QTest::newRow("a file where the history folder belongs") << "file" << "cannot be read";
#ifdef Q_OS_UNIX
    QTest::newRow("a history folder nobody may read") << "unreadable" << "Permission denied";
#endif
}

// The backup itself is written and said to be; the failed dated copy is reported apart; the list
// of older backups says it cannot be read instead of "no older backups yet".
void TestBackupHistory::historyFailuresReportedTruly()
{
    QFETCH(QString, fault);
    QFETCH(QString, said);
    TestEnvironment env;
    const ConsoleProfile& gen = *profileByCode("GEN");
    TestEnvironment::writeBytes(env.path("GEN.txt"), "Sonic\r\n");
    if (fault == "file") {
        TestEnvironment::writeBytes(env.path("Backups/GEN"), "in the way");
    } else {
        if (geteuid() == 0)
            QSKIP("root reads every folder");
        TestEnvironment::writeBytes(env.path("Backups/GEN/2026-01-01 10-00-00/GENbackup.txt"), "old\r\n");
        QVERIFY(QFile::setPermissions(env.path("Backups/GEN"), QFileDevice::Permissions()));
    }
    QString historyProblem;
    const WriteResult r = createBackup(gen, nullptr, &historyProblem);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(TestEnvironment::readBytes(env.path("GENbackup.txt")), QByteArray("Sonic\r\n"));
    QVERIFY2(historyProblem.startsWith("The backup was made, but its dated copy"), qPrintable(historyProblem));
    const BackupHistory history = readBackupHistory(gen);
    QVERIFY(history.generations.isEmpty());
    QVERIFY2(history.error.contains(said), qPrintable(history.error));
    QVERIFY2(history.error.contains(QDir::toNativeSeparators(env.path("Backups/GEN"))), qPrintable(history.error));
    QFile::setPermissions(env.path("Backups/GEN"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A disk that fills while a generation is copied leaves no empty generation listed as "0 games".
void TestBackupHistory::failedCopyLeavesNoGeneration()
{
#ifndef Q_OS_LINUX
    QSKIP("the full disk is played with a file size limit");
#else
    TestEnvironment env;
    const ConsoleProfile& gen = *profileByCode("GEN");
    TestEnvironment::writeBytes(env.path("GEN.txt"), QByteArray(4096, 'x'));
    WriteResult r;
    {
        const test::FileSizeLimit full(1024);
        r = recordBackupGeneration(gen, QDateTime(QDate(2026, 12, 13), QTime(12, 0)));
    }
    QVERIFY(!r.ok);
    QVERIFY(backupGenerations(gen).isEmpty());
    QCOMPARE(QDir(env.path("Backups/GEN")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
#endif
}

void TestBackupHistory::labels_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QDateTime>("made");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("label");
    const QDateTime pm(QDate(2026, 12, 13), QTime(17, 1, 6));
    QTest::newRow("a backup") << int(GenerationKind::Backup) << pm << "C" << "12/13/2026 at 5:01 PM";
    QTest::newRow("before a restore") << int(GenerationKind::BeforeRestore) << pm << "C"
                                      << "before restore, 12/13/2026 5:01:06 PM";
    QTest::newRow("before a save, morning") << int(GenerationKind::BeforeSave) << QDateTime(QDate(2027, 3, 4), QTime(9, 5, 0))
                                            << "C" << "before save, 3/4/2027 9:05:00 AM";
    // Another language's dates are written its way (the words stay English: no translation here).
    QTest::newRow("Brazilian date, backup") << int(GenerationKind::Backup) << pm << "pt_BR" << "13/12/2026 at 17:01";
    QTest::newRow("Brazilian date, before a restore")
        << int(GenerationKind::BeforeRestore) << pm << "pt_BR" << "before restore, 13/12/2026 17:01:06";
}

void TestBackupHistory::labels()
{
    QFETCH(int, kind);
    QFETCH(QDateTime, made);
    QFETCH(QString, locale);
    QFETCH(QString, label);
    BackupGeneration g;
    g.kind = GenerationKind(kind);
    g.made = made;
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const QString shown = generationLabel(g);
    QLocale::setDefault(before);
    QCOMPARE(shown, label);
}

QTEST_GUILESS_MAIN(TestBackupHistory)
#include "tst_backuphistory.moc"
