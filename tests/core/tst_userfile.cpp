// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one guard for reading a user's file, on every path that reads one: a load, a backup and
// its dated copy, a restore, an import, an archive read, "Back up everything…". And a file another
// program is still writing is read once it is whole.

#include "BackupHistory.h"
#include "BackupStore.h"
#include "CollectionImport.h"
#include "DataArchive.h"
#include "DataFiles.h"
#include "TestEnvironment.h"
#include "TrackedFile.h"
#include "UserFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

namespace {
const QByteArray smsList = "\x95 Zillion | Sega\r\n";
const QByteArray smsBackup = "\x95 Wonder Boy | Sega\r\n";

// Puts something other than a readable list at path: a FIFO, a link to /dev/zero, a folder, or
// a sparse file one byte over `limit`.
bool plant(const QString& kind, const QString& path, qint64 limit)
{
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (kind == "folder")
        return QDir().mkpath(path);
    if (kind == "big") {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.resize(limit + 1);
    }
#ifdef Q_OS_UNIX
    if (kind == "fifo")
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == "zero")
        return QFile::link(QStringLiteral("/dev/zero"), path);
#endif
    return false;
}

const ConsoleProfile& sms()
{
    return *profileByCode("SMS");
}
} // namespace

class TestUserFile : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { setSettleTimeForTests(test::testSettleMs); }
    void everyReaderRefusesSpecialFiles_data();
    void everyReaderRefusesSpecialFiles();
    void backUpEverythingLeavesSpecialFilesOut();
    void halfWrittenFileReadWhole_data();
    void halfWrittenFileReadWhole();
};

void TestUserFile::everyReaderRefusesSpecialFiles_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QStringList kinds{"folder", "big"};
#ifdef Q_OS_UNIX
    kinds << "fifo" << "zero";
#endif
    for (const char* reader : {"load", "backup", "dated copy", "restore", "older backup", "import", "archive"}) {
        for (const QString& kind : std::as_const(kinds))
            QTest::addRow("%s of a %s", reader, qPrintable(kind))
                << QString::fromLatin1(reader) << kind
                << (kind == "big" ? QStringLiteral("it is larger than") : QStringLiteral("it is not a regular file"));
    }
}

// Each refuses at once (a FIFO never blocks the open, /dev/zero is never read), says which file
// and why, and changes no file.
void TestUserFile::everyReaderRefusesSpecialFiles()
{
    QFETCH(QString, reader);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("SMS.txt"), smsList);
    TestEnvironment::writeBytes(env.path("SMSbackup.txt"), smsBackup);
    const QString generation = env.path("Backups/SMS/2026-12-13 11-46-05/");
    TestEnvironment::writeBytes(generation + "SMSbackup.txt", smsBackup);
    QTemporaryDir out;

    QString target;
    qint64 limit = maxListFileSize;
    if (reader == "load" || reader == "backup" || reader == "dated copy")
        target = env.path("SMS.txt");
    else if (reader == "restore")
        target = env.path("SMSbackup.txt");
    else if (reader == "older backup")
        target = generation + "SMSbackup.txt";
    else if (reader == "import")
        target = out.filePath("games.csv");
    else
        target = out.filePath("everything.zip"), limit = maxArchiveTotalBytes;
    QVERIFY(plant(kind, target, limit));
    const QMap<QString, QByteArray> before = test::dataFiles();

    QString error;
    if (reader == "load") {
        TrackedFile file;
        error = file.read(target).error;
        QVERIFY(file.isUnreadable());
    } else if (reader == "backup") {
        error = createBackup(sms()).error;
    } else if (reader == "dated copy") {
        error = recordBackupGeneration(sms(), QDateTime(QDate(2026, 12, 14), QTime(9, 0))).error;
        QCOMPARE(backupGenerations(sms()).size(), 1);
    } else if (reader == "restore") {
        const RestoreResult r = restoreBackup(sms());
        QCOMPARE(r.outcome, RestoreOutcome::Failed);
        error = r.error;
    } else if (reader == "older backup") {
        BackupGeneration g;
        g.folder = generation;
        const RestoreResult r = restoreBackupGeneration(sms(), g);
        QCOMPARE(r.outcome, RestoreOutcome::Failed);
        error = r.error;
    } else if (reader == "import") {
        const CollectionImportPlan plan = planCollectionImportFile(target, {});
        QVERIFY(!plan.ok);
        error = plan.error;
    } else {
        const DataArchive archive = readDataArchive(target);
        QVERIFY(!archive.ok);
        error = archive.error;
    }
    QVERIFY2(error.contains(QDir::toNativeSeparators(target)), qPrintable(error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    COMPARE_FILES(test::dataFiles(), before);
}

// "Back up everything…" takes what it can read: a FIFO, a device or a folder under a list's
// name is not a file of the folder and is left out; a list too big to be one is refused.
void TestUserFile::backUpEverythingLeavesSpecialFilesOut()
{
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("GEN.txt"), "Sonic\r\n");
    QTemporaryDir out;
    QStringList kinds{"folder"};
#ifdef Q_OS_UNIX
    kinds << "fifo" << "zero";
#endif
    for (const QString& kind : std::as_const(kinds)) {
        QVERIFY(plant(kind, env.path("SMS.txt"), 0));
        const QString zip = out.filePath(kind + ".zip");
        const WriteResult r = writeDataArchive(zip);
        QVERIFY2(r.ok, qPrintable(kind + ": " + r.error));
        const DataArchive archive = readDataArchive(zip);
        QVERIFY2(archive.ok, qPrintable(archive.error));
        QCOMPARE(archive.files.size(), 1);
        QCOMPARE(archive.files.constFirst().name, QStringLiteral("GEN.txt"));
        QDir(env.path("SMS.txt")).removeRecursively();
    }
    QVERIFY(plant("big", env.path("SMS.txt"), maxArchiveEntryBytes));
    const WriteResult big = writeDataArchive(out.filePath("big.zip"));
    QVERIFY(!big.ok);
    QVERIFY2(big.error.contains("it is larger than 64 MB"), qPrintable(big.error));
    QVERIFY(!QFileInfo::exists(out.filePath("big.zip")));
}

void TestUserFile::halfWrittenFileReadWhole_data()
{
    QTest::addColumn<QString>("reader");
    QTest::newRow("a read") << "read";
    QTest::newRow("the check before a write") << "check";
}

// Another program truncates a list of 1,000 entries, writes 30 % of it, pauses and writes the
// rest. Read during the pause, the list is read once it is still again: whole, never the 300.
void TestUserFile::halfWrittenFileReadWhole()
{
    QFETCH(QString, reader);
    TestEnvironment env;
    const QString path = env.path("SMS.txt");
    QByteArray whole;
    for (int i = 0; i < 1000; ++i)
        whole += "\x95 Game " + QByteArray::number(i) + " | Sega\r\n";
    TestEnvironment::writeBytes(path, "\x95 Zillion | Sega\r\n");
    TrackedFile file;
    QVERIFY(file.read(path).ok);
    setSettleTimeForTests(400);

    const qsizetype part = whole.size() * 3 / 10;
    QFile writer(path);
    QVERIFY(writer.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    QVERIFY(writer.resize(0));
    QCOMPARE(writer.write(whole.left(part)), qint64(part));
    QThread* rest = QThread::create([&writer, &whole, part] {
        QThread::msleep(250);
        writer.write(whole.mid(part));
    });
    rest->start();
    QThread::msleep(50);

    QString text;
    if (reader == "read") {
        const ReadResult r = file.read(path);
        QVERIFY2(r.ok, qPrintable(r.error));
        text = r.text;
    } else {
        ReadResult current;
        QCOMPARE(file.check(path, &current), TrackedFile::DiskState::Changed);
        text = current.text;
    }
    rest->wait();
    delete rest;
    QCOMPARE(splitEntries(text).size(), 1000);
}

QTEST_GUILESS_MAIN(TestUserFile)
#include "tst_userfile.moc"
