#include "Journal.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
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

QTEST_GUILESS_MAIN(TestReliabilityRestore)
#include "tst_reliability_restore.moc"
