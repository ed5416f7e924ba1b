// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BackupHistory.h"
#include "Clock.h"
#include "DataArchive.h"
#include "Journal.h"
#include "Folders.h"
#include "FolderSnapshot.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/stat.h>
#endif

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
    void cleanup()
    {
        Clock::setSource({});
        Journal::stopAfterStepForTests(0);
    }
    void knownNames_data();
    void knownNames();
    void roundTrip();
    void hostileArchiveRefused_data();
    void hostileArchiveRefused();
    void moreHistoryThanKeptRefused();
    void everyByteOfAListAccepted();
    void restoreStoppedAnywhere_data();
    void restoreStoppedAnywhere();
    void specialFilesLeftAlone();
    void oneFileOpenAtATime();
    void neverWritesOverDataFiles_data();
    void neverWritesOverDataFiles();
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

    const QDateTime now(QDate(2026, 12, 13), QTime(12, 0));
    Clock::setSource([now] { return now; });
    const QString safety = safetyArchivePath(now);
    QCOMPARE(QFileInfo(safety).absolutePath(), QDir(env.dataFolder() + "..").absolutePath());
    const WriteResult restored = restoreDataArchive(archive, safety);
    QVERIFY2(restored.ok, qPrintable(restored.error));
    QMap<QString, QByteArray> expected = original;
    expected["stray.txt"] = "stray";
    // What each console lost (a list or notes the archive replaced by other bytes) is kept in its
    // history, marked as before a restore; a file the archive holds as it was is not copied.
    const QString kept = QStringLiteral("Backups/%1/2026-12-13 12-00-00 before restore/");
    expected[kept.arg("SMS") + "SMSbackup.txt"] = "changed\r\n";
    expected[kept.arg("GEN") + "GENstuffbackup.txt"] = "changed notes";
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
    QTest::newRow("entry over 64 MB, the list files' limit") << "DC.txt" << QByteArray(64 * 1024 * 1024 + 1, 'a')
                                                             << "larger than 64 MB";
    QTest::newRow("a zip bomb's entry") << "DC.txt" << QByteArray(20 * 1024 * 1024, '\0')
                                        << "compressed far more than any list can be";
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

// An archive with 41 generations of one console's history is not one the program wrote (and
// would leave thousands of folders); the per-console limit refuses it whole.
void TestDataArchive::moreHistoryThanKeptRefused()
{
    TestEnvironment env;
    QList<ArchiveFile> files;
    const QDateTime start(QDate(2026, 1, 1), QTime(0, 0));
    for (int i = 0; i <= 2 * keptGenerations; ++i) {
        const QString folder = "Backups/SMS/" + generationFolderName(start.addDays(i)) + "/";
        files.append({folder + "SMSbackup.txt", "x\r\n", {}});
        files.append({folder + "SMSstuffbackup.txt", "y", {}});
    }
    QTemporaryDir out;
    writeZip(out.filePath("many.zip"), files);
    const DataArchive archive = readDataArchive(out.filePath("many.zip"));
    QVERIFY(!archive.ok);
    QVERIFY2(archive.error.contains("more older backups of SMS than Tallyvault keeps"), qPrintable(archive.error));
    QVERIFY(!QDir(env.path("Backups")).exists());
}

// What the program itself may have in a list (Import CSV can store a NUL; a list edited
// elsewhere any byte) goes into the archive and comes back byte for byte: the archive reads
// lists by the list files' own rule.
void TestDataArchive::everyByteOfAListAccepted()
{
    TestEnvironment env;
    QByteArray all;
    for (int c = 0; c < 256; ++c)
        all.append(char(c));
    TestEnvironment::writeBytes(env.path("GEN.txt"), QByteArray("a\0b\r\n\x81\x8d\x8f\x90\x9d\r\n", 12));
    TestEnvironment::writeBytes(env.path("GENstuff.txt"), all);
    TestEnvironment::writeBytes(env.path("Backups/GEN/2026-12-13 11-46-05/GENbackup.txt"), all + all);
    const QMap<QString, QByteArray> original = folderSnapshot(env.dataFolder());
    QTemporaryDir out;
    const WriteResult written = writeDataArchive(out.filePath("all.zip"));
    QVERIFY2(written.ok, qPrintable(written.error));
    TestEnvironment::writeBytes(env.path("GEN.txt"), "changed\r\n");
    QFile::remove(env.path("GENstuff.txt"));

    const DataArchive archive = readDataArchive(out.filePath("all.zip"));
    QVERIFY2(archive.ok, qPrintable(archive.error));
    QCOMPARE(archive.consoleSummary().at(1), QStringLiteral("Genesis / 32x / CD: 2 games, notes, 1 older backups"));
    QVERIFY(restoreDataArchive(archive, out.filePath("safety.zip")).ok);
    QMap<QString, QByteArray> now = folderSnapshot(env.dataFolder());
    now.removeIf([](const auto& f) { return f.key().contains(" before restore/"); });
    QCOMPARE(now, original);
}

void TestDataArchive::restoreStoppedAnywhere_data()
{
    QTest::addColumn<int>("stopAfter");
    QTest::addColumn<bool>("finished"); // the archive's files are in place after the next start
    QTest::addColumn<QString>("said");  // what the next start says
    QTest::newRow("to the end") << 0 << true << "";
    QTest::newRow("every new file written, none in place") << 1 << false << "it has been undone";
    QTest::newRow("marked as replacing") << 2 << true << "it has now been finished";
    QTest::newRow("one file in place") << 3 << true << "it has now been finished";
    QTest::newRow("all but the last in place") << 6 << true << "it has now been finished";
}

// Wherever "Restore everything…" stops, the next start leaves the data folder wholly as it was
// or wholly as the archive has it, says which, and leaves no new file behind.
void TestDataArchive::restoreStoppedAnywhere()
{
    QFETCH(int, stopAfter);
    QFETCH(bool, finished);
    QFETCH(QString, said);
    TestEnvironment env;
    const QList<ArchiveFile> archived{{"GEN.txt", "Sonic\r\nGunstar Heroes\r\n", {}},
                                      {"GENstuff.txt", "Power Base Converter", {}},
                                      {"GENbackup.txt", "Sonic\r\n", {}},
                                      {"Backups/GEN/2026-12-01 10-00-00/GENbackup.txt", "Altered Beast\r\n", {}},
                                      {"Backups/SMS/2026-12-02 10-00-00/SMSbackup.txt", "Zillion\r\n", {}},
                                      {"SMS.txt", "Zillion\r\nPhantasy Star\r\n", {}}};
    TestEnvironment::writeBytes(env.path("GEN.txt"), "Vectorman\r\n");
    TestEnvironment::writeBytes(env.path("GENstuff.txt"), "Sega CD");
    TestEnvironment::writeBytes(env.path("SMS.txt"), "Alex Kidd\r\n");
    TestEnvironment::writeBytes(env.path("Backups/GEN/2026-11-01 10-00-00/GENbackup.txt"), "older\r\n");
    const auto dataOnly = [&env] {
        QMap<QString, QByteArray> files = folderSnapshot(env.dataFolder());
        files.removeIf([](const auto& f) { return f.key().contains(" before restore/"); });
        return files;
    };
    const QMap<QString, QByteArray> old = dataOnly();
    QMap<QString, QByteArray> fresh = old;
    for (const ArchiveFile& f : archived)
        fresh[f.name] = f.bytes;
    QTemporaryDir out;
    writeZip(out.filePath("everything.zip"), archived);
    const DataArchive archive = readDataArchive(out.filePath("everything.zip"));
    QVERIFY2(archive.ok, qPrintable(archive.error));

    Journal::stopAfterStepForTests(stopAfter);
    const WriteResult r = restoreDataArchive(archive, out.filePath("safety.zip"));
    Journal::stopAfterStepForTests(0);
    QVERIFY2(r.ok, qPrintable(r.error));
    const QStringList told = Journal(env.dataFolder()).recover();

    QCOMPARE(dataOnly(), finished ? fresh : old);
    if (said.isEmpty()) {
        QCOMPARE(told, QStringList());
    } else {
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.constFirst().startsWith("The restore of everything from an archive was interrupted"), qPrintable(told.constFirst()));
        QVERIFY2(told.constFirst().contains(said), qPrintable(told.constFirst()));
    }
    QCOMPARE(Journal(env.dataFolder()).recover(), QStringList()); // said once
    // No new generation folder stays empty behind an undone restore.
    QCOMPARE(QDir(env.path("Backups/SMS")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).contains("2026-12-02 10-00-00"),
             finished);
}

#ifdef Q_OS_UNIX
namespace {
void makeFifo(const QString& path)
{
    QFile::remove(path);
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
}
} // namespace
#endif

// A FIFO, a folder or a link to a device under a list's name is the user's: the whole restore
// (and the safety archive before it) neither waits on it nor replaces it, and says so.
void TestDataArchive::specialFilesLeftAlone()
{
#ifndef Q_OS_UNIX
    QSKIP("FIFOs and devices are a Unix matter");
#else
    TestEnvironment env;
    QTemporaryDir out;
    writeZip(out.filePath("everything.zip"), {{"GEN.txt", "Sonic\r\n", {}},
                                              {"SMS.txt", "Zillion\r\n", {}},
                                              {"GG.txt", "Columns\r\n", {}},
                                              {"DC.txt", "Shenmue\r\n", {}}});
    TestEnvironment::writeBytes(env.path("SMS.txt"), "Alex Kidd\r\n");
    makeFifo(env.path("GEN.txt"));
    QVERIFY(QDir().mkpath(env.path("GG.txt")));
    QVERIFY(QFile::link("/dev/zero", env.path("DC.txt")));
    const DataArchive archive = readDataArchive(out.filePath("everything.zip"));
    QVERIFY2(archive.ok, qPrintable(archive.error));
    QStringList leftAlone;
    const WriteResult r = restoreDataArchive(archive, out.filePath("safety.zip"), &leftAlone);
    QVERIFY2(r.ok, qPrintable(r.error));
    leftAlone.sort();
    QCOMPARE(leftAlone, (QStringList{env.path("DC.txt"), env.path("GEN.txt"), env.path("GG.txt")}));
    QCOMPARE(TestEnvironment::readBytes(env.path("SMS.txt")), QByteArray("Zillion\r\n"));
    QVERIFY(QFileInfo(env.path("GEN.txt")).exists() && !QFileInfo(env.path("GEN.txt")).isFile());
    QVERIFY(QFileInfo(env.path("GG.txt")).isDir());
    QCOMPARE(QFileInfo(env.path("DC.txt")).symLinkTarget(), QStringLiteral("/dev/zero"));
    // The safety archive holds what could be read, the list it replaced included.
    QCOMPARE(archiveContents(out.filePath("safety.zip")).value("SMS.txt"), QByteArray("Alex Kidd\r\n"));
#endif
}

// Entries are written one after the other, each closed before the next: a full history
// restores with far fewer file handles than it has files.
void TestDataArchive::oneFileOpenAtATime()
{
#ifndef Q_OS_UNIX
    QSKIP("the limit on open files is set the Unix way");
#else
    TestEnvironment env;
    QList<ArchiveFile> files;
    const QDateTime start(QDate(2026, 1, 1), QTime(0, 0));
    for (const ConsoleProfile& p : consoleProfiles()) {
        files.append({p.collectionFileName(), p.code.toUtf8() + "\r\n", {}});
        for (int i = 0; i < keptGenerations; ++i) {
            const QString folder = "Backups/" + p.code + "/" + generationFolderName(start.addDays(i)) + "/";
            files.append({folder + p.collectionBackupFileName(), QByteArray::number(i) + "\r\n", {}});
            files.append({folder + p.accessoriesBackupFileName(), "notes", {}});
        }
    }
    QTemporaryDir out;
    writeZip(out.filePath("full.zip"), files);
    const DataArchive archive = readDataArchive(out.filePath("full.zip"));
    QVERIFY2(archive.ok, qPrintable(archive.error));
    QCOMPARE(archive.files.size(), files.size());

    rlimit old{};
    getrlimit(RLIMIT_NOFILE, &old);
    rlimit few = old;
    few.rlim_cur = 64;
    setrlimit(RLIMIT_NOFILE, &few);
    const WriteResult r = restoreDataArchive(archive, out.filePath("safety.zip"));
    setrlimit(RLIMIT_NOFILE, &old);
    QVERIFY2(r.ok, qPrintable(r.error));
    QMap<QString, QByteArray> expected;
    for (const ArchiveFile& f : std::as_const(files))
        expected[f.name] = f.bytes;
    QCOMPARE(folderSnapshot(env.dataFolder()), expected);
#endif
}

void TestDataArchive::neverWritesOverDataFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a games list") << "GEN.txt";
    QTest::newRow("a notes file") << "SMSstuff.txt";
    QTest::newRow("a backup") << "GENbackup.txt";
    QTest::newRow("a history file") << "Backups/GEN/2026-12-13 11-46-05/GENbackup.txt";
    QTest::newRow("the lock") << "Tallyvault.lock";
}

void TestDataArchive::neverWritesOverDataFiles()
{
    QFETCH(QString, name);
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("GEN.txt"), "Sonic\r\n");
    TestEnvironment::writeBytes(env.path(name), "mine\r\n");
    const QMap<QString, QByteArray> before = folderSnapshot(env.dataFolder());
    const WriteResult r = writeDataArchive(env.path(name));
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains(QDir::toNativeSeparators(env.path(name)) + "\" is one of Tallyvault's own"), qPrintable(r.error));
    QVERIFY2(r.error.endsWith("Nothing was saved: choose another name or folder."), qPrintable(r.error));
    QCOMPARE(folderSnapshot(env.dataFolder()), before);
}

QTEST_GUILESS_MAIN(TestDataArchive)
#include "tst_dataarchive.moc"
