// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BackupHistory.h"
#include "BackupStore.h"
#include "Clock.h"
#include "ConsoleProfile.h"
#include "DataArchive.h"
#include "FolderSnapshot.h"
#include "PriceTable.h"
#include "TestEnvironment.h"
#include "WantList.h"

#include <QTest>

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

namespace {
const QString b = QString::fromUtf8("\u2022 ");
const QByteArray wantsThen = "\x95 ALF | Sega\r\n";
const QByteArray guideThen = "console,catalogue-row,loose-cents\r\nSMS,\xe2\x80\xa2 ALF | Sega,700\r\n";
} // namespace

// A backup keeps the console's want list and the loaded price guide beside its lists, the
// history and the one-file archive hold them too, and every restore brings them back.
class TestWantBackup : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { Clock::setSource({}); }
    void designedBackupAndRestore_data();
    void designedBackupAndRestore();
    void noWantsThenLeavesTodaysWants();
    void olderBackupRestoresWants();
    void archiveNames_data();
    void archiveNames();
    void archiveRoundTrip();
};

void TestWantBackup::designedBackupAndRestore_data()
{
    QTest::addColumn<bool>("guideLoadedSince");
    QTest::newRow("guide gone since") << false;
    QTest::newRow("newer guide loaded since") << true;
}

void TestWantBackup::designedBackupAndRestore()
{
    QFETCH(bool, guideLoadedSince);
    TestEnvironment env;
    const ConsoleProfile& sms = *profileByCode("SMS");
    TestEnvironment::writeBytes(env.path("SMS.txt"), "\x95 Zillion | Sega\r\n");
    TestEnvironment::writeBytes(env.path("SMSstuff.txt"), "notes");
    TestEnvironment::writeBytes(env.path("SMSwant.txt"), wantsThen);
    TestEnvironment::writeBytes(env.path("prices.csv"), guideThen);
    QVERIFY(createBackup(sms).ok);
    QCOMPARE(TestEnvironment::readBytes(env.path("SMSwantbackup.txt")), wantsThen);
    QCOMPARE(TestEnvironment::readBytes(env.path("pricesbackup.csv")), guideThen);

    QVERIFY(writeWantList(sms, {b + "ALF | Sega", b + "Black Belt | Sega"}).ok);
    const QByteArray newerGuide = "console,catalogue-row,loose-cents\r\nSMS,\xe2\x80\xa2 ALF | Sega,900\r\n";
    if (guideLoadedSince)
        TestEnvironment::writeBytes(env.path("prices.csv"), newerGuide);
    else
        QFile::remove(env.path("prices.csv"));
    const RestoreResult r = restoreBackup(sms);
    QCOMPARE(r.outcome, RestoreOutcome::Restored);
    QCOMPARE(TestEnvironment::readBytes(env.path("SMSwant.txt")), wantsThen);
    // The guide comes back when none is loaded; a newer one stays.
    QCOMPARE(TestEnvironment::readBytes(env.path("prices.csv")), guideLoadedSince ? newerGuide : guideThen);
}

void TestWantBackup::noWantsThenLeavesTodaysWants()
{
    TestEnvironment env;
    const ConsoleProfile& gen = *profileByCode("GEN");
    TestEnvironment::writeBytes(env.path("GEN.txt"), "");
    TestEnvironment::writeBytes(env.path("GENwant.txt"), "\x95 Columns | Sega\r\n");
    QVERIFY(createBackup(gen).ok);
    QVERIFY(QFile::exists(env.path("GENwantbackup.txt")));
    // A later backup with no want list does not keep the earlier backup's wants around.
    QVERIFY(QFile::remove(env.path("GENwant.txt")));
    QVERIFY(createBackup(gen).ok);
    QVERIFY(!QFile::exists(env.path("GENwantbackup.txt")));
    TestEnvironment::writeBytes(env.path("GENwant.txt"), "\x95 Flicky | Sega\r\n");
    QCOMPARE(restoreBackup(gen).outcome, RestoreOutcome::Restored);
    QCOMPARE(TestEnvironment::readBytes(env.path("GENwant.txt")), QByteArray("\x95 Flicky | Sega\r\n"));
}

void TestWantBackup::olderBackupRestoresWants()
{
    TestEnvironment env;
    const ConsoleProfile& dc = *profileByCode("DC");
    TestEnvironment::writeBytes(env.path("DC.txt"), "");
    TestEnvironment::writeBytes(env.path("DCwant.txt"), "\x95 Shenmue | Sega\r\n");
    TestEnvironment::writeBytes(env.path("prices.csv"), guideThen);
    const QDateTime first(QDate(2026, 12, 13), QTime(11, 46, 5));
    Clock::setSource([first] { return first; });
    QVERIFY(createBackup(dc).ok);
    const QString folder = "Backups/DC/" + generationFolderName(first) + "/";
    QCOMPARE(TestEnvironment::readBytes(env.path(folder + "DCwantbackup.txt")), QByteArray("\x95 Shenmue | Sega\r\n"));
    QCOMPARE(TestEnvironment::readBytes(env.path(folder + "pricesbackup.csv")), guideThen);

    TestEnvironment::writeBytes(env.path("DCwant.txt"), "\x95 Rez | Sega\r\n");
    Clock::setSource([first] { return first.addSecs(60); });
    QVERIFY(createBackup(dc).ok);
    const QList<BackupGeneration> generations = backupGenerations(dc);
    QCOMPARE(generations.size(), 2);
    QCOMPARE(restoreBackupGeneration(dc, generations.constLast()).outcome, RestoreOutcome::Restored);
    QCOMPARE(TestEnvironment::readBytes(env.path("DCwant.txt")), QByteArray("\x95 Shenmue | Sega\r\n"));
}

void TestWantBackup::archiveNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("known");
    QTest::newRow("want list") << "SMSwant.txt" << true;
    QTest::newRow("want backup") << "PICOwantbackup.txt" << true;
    QTest::newRow("price guide") << "prices.csv" << true;
    QTest::newRow("price guide backup") << "pricesbackup.csv" << true;
    QTest::newRow("history want list") << "Backups/GEN/2026-12-13 11-46-05/GENwantbackup.txt" << true;
    QTest::newRow("history price guide") << "Backups/GEN/2026-12-13 11-46-05/pricesbackup.csv" << true;
    QTest::newRow("another console's wants in history") << "Backups/GEN/2026-12-13 11-46-05/SMSwantbackup.txt" << false;
    QTest::newRow("live guide inside history") << "Backups/GEN/2026-12-13 11-46-05/prices.csv" << false;
    QTest::newRow("value history") << "value-history.csv" << true;
    QTest::newRow("value history backup") << "value-historybackup.csv" << true;
    QTest::newRow("history value history") << "Backups/DC/2026-12-13 11-46-05/value-historybackup.csv" << true;
    QTest::newRow("live value history inside history") << "Backups/DC/2026-12-13 11-46-05/value-history.csv" << false;
    QTest::newRow("value history of another name") << "value-history2.csv" << false;
    QTest::newRow("want notes") << "SMSstuffwant.txt" << false;
    QTest::newRow("guide of another name") << "prices2.csv" << false;
    QTest::newRow("guide in a sub-folder") << "x/prices.csv" << false;
}

void TestWantBackup::archiveNames()
{
    QFETCH(QString, name);
    QFETCH(bool, known);
    QCOMPARE(isDataFileName(name), known);
}

void TestWantBackup::archiveRoundTrip()
{
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("SAT.txt"), "");
    TestEnvironment::writeBytes(env.path("SATwant.txt"), "\x95 Nights into Dreams | Sega\r\n");
    TestEnvironment::writeBytes(env.path("prices.csv"), guideThen);
    TestEnvironment::writeBytes(env.path("value-history.csv"), "date,console,owned-value-cents\r\n2026-12-01,SAT,700\r\n");
    Clock::setSource([] { return QDateTime(QDate(2026, 12, 13), QTime(11, 46, 5)); });
    QVERIFY(createBackup(*profileByCode("SAT")).ok);
    const QMap<QString, QByteArray> original = tallyvault::test::folderSnapshot(env.dataFolder());
    QVERIFY(original.contains("Backups/SAT/2026-12-13 11-46-05/SATwantbackup.txt"));
    QVERIFY(original.contains("Backups/SAT/2026-12-13 11-46-05/pricesbackup.csv"));
    QVERIFY(original.contains("Backups/SAT/2026-12-13 11-46-05/value-historybackup.csv"));

    QTemporaryDir out;
    const QString zip = out.filePath("all.zip");
    QVERIFY(writeDataArchive(zip).ok);
    TestEnvironment::writeBytes(env.path("SATwant.txt"), "changed\r\n");
    QFile::remove(env.path("prices.csv"));
    QFile::remove(env.path("value-history.csv"));
    const DataArchive archive = readDataArchive(zip);
    QVERIFY2(archive.ok, qPrintable(archive.error));
    QVERIFY(restoreDataArchive(archive, out.filePath("safety.zip")).ok);
    // The restore keeps what it replaced as a generation of its own; the rest is as archived.
    auto restored = tallyvault::test::folderSnapshot(env.dataFolder());
    restored.removeIf([](const auto& file) { return file.key().contains(QLatin1String(" before restore/")); });
    QCOMPARE(restored, original);
}

QTEST_GUILESS_MAIN(TestWantBackup)
#include "tst_wantbackup.moc"
