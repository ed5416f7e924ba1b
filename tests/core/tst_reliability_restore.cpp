// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DataArchive.h"
#include "FolderSnapshot.h"
#include "Journal.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

namespace {
// Notes big enough that writing them takes a while, so kills land in every step.
constexpr qsizetype notesSize = 16 * 1024 * 1024;

QByteArray notes(char fill)
{
    QByteArray bytes(notesSize, fill);
    for (qsizetype i = 78; i < bytes.size(); i += 80) {
        bytes[i] = '\r';
        bytes[i + 1] = '\n';
    }
    return bytes;
}

// Notes that compress as little as typed text does (an archive refuses what compresses like a
// zip bomb): random letters, in lines.
QByteArray typedNotes(quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(notesSize / 4, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char('a' + random.bounded(26));
    for (qsizetype i = 78; i < bytes.size(); i += 80) {
        bytes[i] = '\r';
        bytes[i + 1] = '\n';
    }
    return bytes;
}

struct Pair {
    QByteArray games;
    QByteArray notes;
};

enum class Seen { Old, New, Mixed };

Seen compare(const Pair& now, const Pair& old, const Pair& fresh)
{
    if (now.games == old.games && now.notes == old.notes)
        return Seen::Old;
    if (now.games == fresh.games && now.notes == fresh.notes)
        return Seen::New;
    return Seen::Mixed;
}
} // namespace

class TestReliabilityRestore : public QObject
{
    Q_OBJECT
private slots:
    void killedAtRandomIsWhollyOldOrNew_data();
    void killedAtRandomIsWhollyOldOrNew();
    void killedWholeRestoreIsWhollyOldOrNew();
};

void TestReliabilityRestore::killedAtRandomIsWhollyOldOrNew_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("runs");
    QTest::newRow("restore") << "restore" << 24;
    QTest::newRow("backup") << "backup" << 12;
}

// A child process restores (or backs up) a console with a big notes file and is killed with
// SIGKILL after a random delay; the next start's recovery must leave the console's two files
// wholly old or wholly new, every time.
void TestReliabilityRestore::killedAtRandomIsWhollyOldOrNew()
{
    QFETCH(QString, op);
    QFETCH(int, runs);
    TestEnvironment env;
    const bool restore = op == QLatin1String("restore");
    const Pair old{"Alex Kidd in Miracle World\r\n", notes('o')};
    const Pair fresh{"Phantasy Star\r\nWonder Boy\r\n", notes('n')};
    // A restore copies the backups over the live files; a backup the live files over the backups.
    const QString games = env.path(restore ? "SMS.txt" : "SMSbackup.txt");
    const QString notesFile = env.path(restore ? "SMSstuff.txt" : "SMSstuffbackup.txt");
    const QString gamesFrom = env.path(restore ? "SMSbackup.txt" : "SMS.txt");
    const QString notesFrom = env.path(restore ? "SMSstuffbackup.txt" : "SMSstuff.txt");
    const auto reset = [&] {
        TestEnvironment::writeBytes(games, old.games);
        TestEnvironment::writeBytes(notesFile, old.notes);
        TestEnvironment::writeBytes(gamesFrom, fresh.games);
        TestEnvironment::writeBytes(notesFrom, fresh.notes);
    };
    const QString child = QCoreApplication::applicationDirPath() + QStringLiteral("/tallyvault_restore_child");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), qEnvironmentVariable("XDG_DATA_HOME"));

    // One run to the end shows how long a whole one takes, from the start of the process.
    reset();
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(child, {op, QStringLiteral("SMS")});
    QVERIFY(process.waitForFinished(60000));
    const qint64 whole = clock.elapsed();
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(compare({TestEnvironment::readBytes(games), TestEnvironment::readBytes(notesFile)}, old, fresh), Seen::New);

    int seenOld = 0;
    int seenNew = 0;
    int finishedOnStart = 0;
    for (int run = 0; run < runs; ++run) {
        reset();
        const int delay = int(QRandomGenerator::global()->bounded(qint64(whole) + 1));
        process.start(child, {op, QStringLiteral("SMS")});
        QVERIFY(process.waitForStarted());
        QThread::msleep(ulong(delay));
        process.kill();
        process.waitForFinished(60000); // false when it had ended on its own already
        QCOMPARE(process.state(), QProcess::NotRunning);

        finishedOnStart += int(Journal(env.dataFolder()).recover().size());
        const Seen seen = compare({TestEnvironment::readBytes(games), TestEnvironment::readBytes(notesFile)}, old, fresh);
        QVERIFY2(seen != Seen::Mixed, qPrintable(QStringLiteral("run %1, killed after %2 ms").arg(run).arg(delay)));
        (seen == Seen::Old ? seenOld : seenNew) += 1;
        QCOMPARE(QDir(env.dataFolder()).entryList({"*.pending*", "*.journal*"}, QDir::Files | QDir::Hidden), QStringList());
    }
    qInfo("%s of %lld bytes takes %lld ms; %d kills: %d left it old, %d new (%d finished at the next start)",
          qPrintable(op), qint64(old.notes.size()), whole, runs, seenOld, seenNew, finishedOnStart);
}

// The same for "Restore everything…": a child restores an archive of several consoles with big
// notes and is killed at random; after the next start's recovery the data folder's files are
// wholly as they were or wholly as the archive has them, and no new file is left anywhere.
void TestReliabilityRestore::killedWholeRestoreIsWhollyOldOrNew()
{
    TestEnvironment env;
    const QList<ArchiveFile> fresh{{"GEN.txt", "Sonic\r\nGunstar Heroes\r\n", {}},
                                   {"GENstuff.txt", typedNotes(1), {}},
                                   {"GENbackup.txt", "Sonic\r\n", {}},
                                   {"Backups/GEN/2026-12-01 10-00-00/GENbackup.txt", "Altered Beast\r\n", {}},
                                   {"SMS.txt", "Zillion\r\n", {}},
                                   {"SMSstuff.txt", typedNotes(2), {}},
                                   {"SAT.txt", "Nights\r\n", {}}};
    QTemporaryDir out;
    const QString zip = out.filePath("everything.zip");
    const ZipBytes bytes = zipFiles(fresh);
    QVERIFY2(bytes.ok, qPrintable(bytes.error));
    TestEnvironment::writeBytes(zip, bytes.bytes);
    const auto reset = [&] {
        QDir(env.dataFolder()).removeRecursively();
        TestEnvironment::writeBytes(env.path("GEN.txt"), "Vectorman\r\n");
        TestEnvironment::writeBytes(env.path("GENstuff.txt"), notes('o'));
        TestEnvironment::writeBytes(env.path("SMS.txt"), "Alex Kidd\r\n");
        TestEnvironment::writeBytes(env.path("SMSstuff.txt"), notes('p'));
        TestEnvironment::writeBytes(env.path("Backups/GEN/2026-11-01 10-00-00/GENbackup.txt"), "older\r\n");
    };
    // The data folder's own files, without the copies kept before a restore (made before the
    // first file is replaced, and meant to stay).
    const auto dataFiles = [&env] {
        QMap<QString, QByteArray> files = test::folderSnapshot(env.dataFolder());
        files.removeIf([](const auto& f) { return f.key().contains(QStringLiteral(" before restore/")); });
        return files;
    };
    reset();
    const QMap<QString, QByteArray> old = dataFiles();
    QMap<QString, QByteArray> expected = old;
    for (const ArchiveFile& f : fresh)
        expected[f.name] = f.bytes;

    const QString child = QCoreApplication::applicationDirPath() + QStringLiteral("/tallyvault_restore_child");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), qEnvironmentVariable("XDG_DATA_HOME"));
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(child, {QStringLiteral("everything"), zip});
    QVERIFY(process.waitForFinished(60000));
    const qint64 whole = clock.elapsed();
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    QVERIFY(dataFiles() == expected);

    constexpr int runs = 16;
    int seenOld = 0;
    int seenNew = 0;
    for (int run = 0; run < runs; ++run) {
        reset();
        // Half the kills anywhere, half in the last fifth, where the files are put in place.
        const qint64 from = run % 2 == 0 ? 0 : whole * 4 / 5;
        const int delay = int(from + QRandomGenerator::global()->bounded(whole - from + 1));
        process.start(child, {QStringLiteral("everything"), zip});
        QVERIFY(process.waitForStarted());
        QThread::msleep(ulong(delay));
        process.kill();
        process.waitForFinished(60000);
        Journal(env.dataFolder()).recover();
        const QMap<QString, QByteArray> now = dataFiles();
        QStringList leftovers;
        for (auto it = now.cbegin(); it != now.cend(); ++it)
            if (it.key().contains(QStringLiteral(".pending")) || it.key().contains(QStringLiteral(".journal")))
                leftovers << it.key();
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QStringLiteral(", "))));
        QVERIFY2(now == old || now == expected, qPrintable(QStringLiteral("run %1, killed after %2 ms").arg(run).arg(delay)));
        (now == old ? seenOld : seenNew) += 1;
    }
    qInfo("a whole restore takes %lld ms; %d kills: %d left it old, %d new", whole, runs, seenOld, seenNew);
}

QTEST_GUILESS_MAIN(TestReliabilityRestore)
#include "tst_reliability_restore.moc"
