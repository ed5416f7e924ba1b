#include "DataArchive.h"
#include "Folders.h"
#include "FolderSnapshot.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyvault;
using tallyvault::test::archiveContents;
using tallyvault::test::folderSnapshot;
using tallyvault::test::TestEnvironment;

namespace {
void writeZip(const QString& path, const QList<ArchiveFile>& files)
{
    const ZipBytes zip = zipFiles(files);
    QVERIFY2(zip.ok, qPrintable(zip.error));
    TestEnvironment::writeBytes(path, zip.bytes);
}

const QByteArray smsList = "\x95 Wonder Boy | Sega\r\n\x95 Shinobi | Sega | * Complete *\r\n";
} // namespace

class TestDataArchive : public QObject
{
    Q_OBJECT
private slots:
    void knownNames_data();
    void knownNames();
    void roundTrip();
    void hostileArchiveRefused_data();
    void hostileArchiveRefused();
};

void TestDataArchive::knownNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("known");
    QTest::newRow("list") << "SMS.txt" << true;
    QTest::newRow("notes") << "PICOstuff.txt" << true;
    QTest::newRow("backup") << "GENbackup.txt" << true;
    QTest::newRow("notes backup") << "DCstuffbackup.txt" << true;
    QTest::newRow("history") << "Backups/SAT/2026-12-13 11-46-05/SATbackup.txt" << true;
    QTest::newRow("history notes") << "Backups/GG/2026-12-13 11-46-05/GGstuffbackup.txt" << true;
    QTest::newRow("history of another console") << "Backups/GG/2026-12-13 11-46-05/SMSbackup.txt" << false;
    QTest::newRow("live file inside history") << "Backups/GG/2026-12-13 11-46-05/GG.txt" << false;
    QTest::newRow("not a time stamp") << "Backups/GG/yesterday/GGbackup.txt" << false;
    QTest::newRow("unknown console") << "NES.txt" << false;
    QTest::newRow("lower case") << "sms.txt" << false;
    QTest::newRow("lock or journal") << "Tallyvault.lock" << false;
    QTest::newRow("in a sub-folder") << "x/SMS.txt" << false;
}

void TestDataArchive::knownNames()
{
    QFETCH(QString, name);
    QFETCH(bool, known);
    QCOMPARE(isDataFileName(name), known);
}

// Backed up, changed, restored: the folder is as it was, and the state before the restore is
// kept in the safety archive beside the folder.
void TestDataArchive::roundTrip()
{
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("SMS.txt"), smsList);
    TestEnvironment::writeBytes(env.path("SMSstuff.txt"), "Light Phaser & <cable>");
    TestEnvironment::writeBytes(env.path("SMSbackup.txt"), "old\r\n");
    TestEnvironment::writeBytes(env.path("GEN.txt"), "caf\xc3\xa9 UTF-8\r\n");
    TestEnvironment::writeBytes(env.path("GENstuff.txt"), "");
    TestEnvironment::writeBytes(env.path("Backups/SMS/2026-12-13 11-46-05/SMSbackup.txt"), "gen 1\r\n");
    TestEnvironment::writeBytes(env.path("Backups/SMS/2026-12-13 11-46-05/SMSstuffbackup.txt"), "notes 1");
    const QMap<QString, QByteArray> original = folderSnapshot(env.dataFolder());
    // Not the program's: left out of the archive.
    TestEnvironment::writeBytes(env.path("stray.txt"), "stray");

    QTemporaryDir out;
    const QString zip = out.filePath("Tallyvault backup.zip");
    const WriteResult written = writeDataArchive(zip);
    QVERIFY2(written.ok, qPrintable(written.error));

    TestEnvironment::writeBytes(env.path("SMS.txt"), "changed\r\n");
    TestEnvironment::writeBytes(env.path("GENstuff.txt"), "changed notes");
    QFile::remove(env.path("Backups/SMS/2026-12-13 11-46-05/SMSbackup.txt"));
    QMap<QString, QByteArray> changed = folderSnapshot(env.dataFolder());

    const DataArchive archive = readDataArchive(zip);
    QVERIFY2(archive.ok, qPrintable(archive.error));
    QCOMPARE(archive.files.size(), original.size());
    QCOMPARE(archive.consoleSummary().at(0), QStringLiteral("Master System: 2 games, notes, backup, 1 older backups"));
    QCOMPARE(archive.consoleSummary().at(1), QStringLiteral("Genesis / 32x / CD: 1 games, notes"));
    QCOMPARE(archive.consoleSummary().at(2), QStringLiteral("Saturn: nothing"));

    const QString safety = safetyArchivePath(QDateTime(QDate(2026, 12, 13), QTime(12, 0)));
    QCOMPARE(QFileInfo(safety).absolutePath(), QDir(env.dataFolder() + "..").absolutePath());
    const WriteResult restored = restoreDataArchive(archive, safety);
    QVERIFY2(restored.ok, qPrintable(restored.error));
    QMap<QString, QByteArray> expected = original;
    expected["stray.txt"] = "stray";
    QCOMPARE(folderSnapshot(env.dataFolder()), expected);

    // The safety archive holds the folder as it was just before.
    changed.remove("stray.txt");
    QCOMPARE(archiveContents(safety), changed);
}

void TestDataArchive::hostileArchiveRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("zip slip") << "../SMS.txt" << QByteArray("evil\r\n") << "outside the data folder";
    QTest::newRow("zip slip inside a known folder") << "Backups/SMS/../../../SMS.txt" << QByteArray("evil\r\n") << "outside the data folder";
    QTest::newRow("absolute path") << "/tmp/SMS.txt" << QByteArray("evil\r\n") << "outside the data folder";
    QTest::newRow("drive letter") << "C:/SMS.txt" << QByteArray("evil\r\n") << "outside the data folder";
    QTest::newRow("backslashes") << "..\\SMS.txt" << QByteArray("evil\r\n") << "outside the data folder";
    QTest::newRow("unknown name") << "autorun.exe" << QByteArray("MZ") << "not a Tallyvault file";
    QTest::newRow("undecodable text") << "GG.txt" << QByteArray("a\0b\r\n", 5) << "not text";
    QTest::newRow("undefined Windows-1252 byte") << "GG.txt" << QByteArray("a\x81\r\n") << "not text";
    QTest::newRow("entry over 100 MB") << "DC.txt" << QByteArray(100 * 1024 * 1024 + 1, 'a') << "larger than 100 MB";
}

// Refused whole: nothing read into the folder, the good entry beside the bad one included.
void TestDataArchive::hostileArchiveRefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("SMS.txt"), smsList);
    const QMap<QString, QByteArray> before = folderSnapshot(env.dataFolder());
    QTemporaryDir out;
    const QString zip = out.filePath("hostile.zip");
    writeZip(zip, {{QStringLiteral("SMSstuff.txt"), "good notes", {}}, {name, bytes, {}}});

    const DataArchive archive = readDataArchive(zip);
    QVERIFY(!archive.ok);
    QVERIFY(archive.files.isEmpty());
    QVERIFY2(archive.error.contains(reason), qPrintable(archive.error));
    QVERIFY2(archive.error.contains("Nothing was changed"), qPrintable(archive.error));
    QVERIFY(!restoreDataArchive(archive, out.filePath("safety.zip")).ok);
    QCOMPARE(folderSnapshot(env.dataFolder()), before);
    QVERIFY(!QFileInfo::exists(out.filePath("safety.zip")));
    QVERIFY(!QFileInfo::exists(out.filePath("SMS.txt")));
}

QTEST_GUILESS_MAIN(TestDataArchive)
#include "tst_dataarchive.moc"
