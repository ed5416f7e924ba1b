// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DataFolderLock.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTest>

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

class TestDataFolderLock : public QObject {
    Q_OBJECT
private slots:
    void takesOverALockNobodyHolds_data();
    void takesOverALockNobodyHolds();
    void liveHolderKeepsIt();
    void unwritableLockIsExplained_data();
    void unwritableLockIsExplained();
};

void TestDataFolderLock::takesOverALockNobodyHolds_data()
{
    QTest::addColumn<QByteArray>("content"); // "PID" stands for a process, "HOST" for this computer
    QTest::addColumn<QString>("process"); // "ended", "other program", or none
    QTest::newRow("no lock") << QByteArray() << "none";
    QTest::newRow("empty, as a power cut leaves it") << QByteArray("") << "";
    QTest::newRow("random bytes") << QByteArray("\x89\x01zz\n\n") << "";
    QTest::newRow("process 0") << QByteArray("0\ntallyvault\nHOST\n") << "";
    QTest::newRow("a process that has ended") << QByteArray("PID\ntallyvault\nHOST\n") << "ended";
    QTest::newRow("a running process of another program")
        << QByteArray("PID\ntallyvault\nHOST\n") << "other program";
}

void TestDataFolderLock::takesOverALockNobodyHolds()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, process);
    TestEnvironment env;
    const QString lockPath = env.path(DataFolderLock::lockFileName());
    QProcess other;
    if (process != QLatin1String("none")) {
        qint64 pid = 0;
        if (process == QLatin1String("ended") || process == QLatin1String("other program")) {
            other.start(QStringLiteral("sleep"), {QStringLiteral("30")});
            QVERIFY(other.waitForStarted());
            pid = other.processId();
            if (process == QLatin1String("ended")) {
                other.kill();
                QVERIFY(other.waitForFinished());
            }
        }
        content.replace("PID", QByteArray::number(pid)).replace("HOST", QSysInfo::machineHostName().toUtf8());
        TestEnvironment::writeBytes(lockPath, content);
        // Written a while ago: not a lock another start is writing this instant.
        QFile file(lockPath);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(
            file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    }
    DataFolderLock lock(env.dataFolder());
    QCOMPARE(lock.tryLock(), DataFolderLock::Outcome::Locked);
    QVERIFY(TestEnvironment::readBytes(lockPath).startsWith(
        QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
    lock.unlock();
    QVERIFY(!QFile::exists(lockPath));
    if (other.state() != QProcess::NotRunning) {
        other.kill();
        other.waitForFinished();
    }
}

// A lock this program holds (here: this very process) is kept and its holder named.
void TestDataFolderLock::liveHolderKeepsIt()
{
    TestEnvironment env;
    DataFolderLock first(env.dataFolder());
    QCOMPARE(first.tryLock(), DataFolderLock::Outcome::Locked);
    DataFolderLock second(env.dataFolder());
    QCOMPARE(second.tryLock(), DataFolderLock::Outcome::HeldByOther);
    QCOMPARE(second.holderPid(), QCoreApplication::applicationPid());
    QVERIFY(first.isLocked());
    first.unlock();
    QCOMPARE(second.tryLock(), DataFolderLock::Outcome::Locked);
}

void TestDataFolderLock::unwritableLockIsExplained_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::newRow("a folder where the lock goes") << "lock is a folder";
    QTest::newRow("a file where the data folder goes") << "folder is a file";
}

// Even for root: the lock's path names something that is no file, or the folder cannot exist.
void TestDataFolderLock::unwritableLockIsExplained()
{
    QFETCH(QString, blocker);
    TestEnvironment env;
    QString folder = env.dataFolder();
    if (blocker == QLatin1String("lock is a folder")) {
        QVERIFY(QDir().mkpath(env.path(DataFolderLock::lockFileName()) + QStringLiteral("/inside")));
    } else {
        TestEnvironment::writeBytes(env.path(QStringLiteral("plain")), "x");
        folder = env.path(QStringLiteral("plain/"));
    }
    DataFolderLock lock(folder);
    QCOMPARE(lock.tryLock(), DataFolderLock::Outcome::Unwritable);
    QVERIFY2(lock.error().contains(QDir::toNativeSeparators(folder + DataFolderLock::lockFileName())),
        qPrintable(lock.error()));
}

QTEST_GUILESS_MAIN(TestDataFolderLock)
#include "tst_datafolderlock.moc"
