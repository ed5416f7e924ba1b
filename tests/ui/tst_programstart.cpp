// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SingleInstance.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

namespace {
const QString program = QStringLiteral(TALLYVAULT_ASSET_DIR "/tallyvault");

// The built program on the test's data folder, or with the environment changed as given.
QProcessEnvironment programEnvironment(const QMap<QString, QString>& change = {})
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("XDG_DATA_HOME"), qEnvironmentVariable("XDG_DATA_HOME"));
    for (auto it = change.cbegin(); it != change.cend(); ++it) {
        if (it.value() == QLatin1String("-"))
            e.remove(it.key());
        else
            e.insert(it.key(), it.value());
    }
    return e;
}

QStringList folderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}
} // namespace

class TestProgramStart : public QObject
{
    Q_OBJECT
private slots:
    void secondStartAsksTheFirst_data();
    void secondStartAsksTheFirst();
    void secondStartOfTheRealProgram();
    void noDisplaySaysSo_data();
    void noDisplaySaysSo();
    void unusableDataFolderStopsBeforeWriting_data();
    void unusableDataFolderStopsBeforeWriting();
};

void TestProgramStart::secondStartAsksTheFirst_data()
{
    QTest::addColumn<bool>("staleLock");
    QTest::newRow("free data folder") << false;
    QTest::newRow("lock of a process that has ended") << true;
}

// The first start owns the folder (a dead process's lock is taken over); a second start of
// the real program asks it to come to the front and ends with 0 without loading anything.
void TestProgramStart::secondStartAsksTheFirst()
{
    QFETCH(bool, staleLock);
    TestEnvironment env;
    QVERIFY(QDir().mkpath(env.dataFolder()));
    if (staleLock) {
        QProcess ended;
        ended.setProcessEnvironment(programEnvironment({{"XDG_DATA_HOME", "relative"}}));
        ended.start(program);
        QVERIFY(ended.waitForStarted());
        const qint64 pid = ended.processId();
        QVERIFY(ended.waitForFinished(30000));
        TestEnvironment::writeBytes(env.path(SingleInstance::lockFileName()),
                                    QByteArray::number(pid) + "\nTallyvault\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    SingleInstance first(env.dataFolder());
    QSignalSpy asked(&first, &SingleInstance::activationRequested);
    QCOMPARE(first.start(), SingleInstance::Outcome::First);
    first.listen();

    QProcess second;
    second.setProcessEnvironment(programEnvironment());
    second.start(program);
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QTRY_COMPARE(asked.count(), 1);
    // No list or notes file made: the second start loaded nothing.
    QCOMPARE(folderEntries(env.dataFolder()), QStringList{SingleInstance::lockFileName()});
}

// Two copies of the real program: the second ends at once with 0 while the first runs on;
// once the first is killed, its lock is taken over.
void TestProgramStart::secondStartOfTheRealProgram()
{
    TestEnvironment env;
    QProcess first;
    first.setProcessEnvironment(programEnvironment());
    first.start(program);
    QVERIFY(first.waitForStarted());
    const auto listening = [&] {
        QLocalSocket probe;
        probe.connectToServer(SingleInstance::serverName(env.dataFolder()));
        return probe.waitForConnected(100);
    };
    QTRY_VERIFY_WITH_TIMEOUT(listening(), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(env.path("SMS.txt")), 60000);

    QList<qint64> times;
    for (int i = 0; i < 7; ++i) {
        QProcess second;
        second.setProcessEnvironment(programEnvironment());
        QElapsedTimer clock;
        clock.start();
        second.start(program);
        QVERIFY(second.waitForFinished(30000));
        times.append(clock.elapsed());
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);
    }
    std::sort(times.begin(), times.end());
    qInfo("a second start ends after %lld ms (median of %lld; fastest %lld, slowest %lld)", times.at(times.size() / 2),
          qint64(times.size()), times.constFirst(), times.constLast());

    first.kill();
    QVERIFY(first.waitForFinished(30000));
    SingleInstance next(env.dataFolder());
    QCOMPARE(next.start(), SingleInstance::Outcome::First);
}

void TestProgramStart::unusableDataFolderStopsBeforeWriting_data()
{
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("xdg");
    QTest::addColumn<QString>("said");
    QTest::newRow("HOME and XDG_DATA_HOME unset") << "-" << "-" << "neither HOME nor XDG_DATA_HOME is set";
    QTest::newRow("relative XDG_DATA_HOME") << "-" << "lists" << "XDG_DATA_HOME is the relative path \"lists\"";
}

void TestProgramStart::unusableDataFolderStopsBeforeWriting()
{
    QFETCH(QString, home);
    QFETCH(QString, xdg);
    QFETCH(QString, said);
    TestEnvironment env;
    QTemporaryDir cwd;
    QVERIFY(cwd.isValid());
    const bool rootHadIt = QFileInfo::exists(QStringLiteral("/.local/share/Tallyvault"));
    QProcess p;
    p.setProcessEnvironment(programEnvironment({{"HOME", home}, {"XDG_DATA_HOME", xdg}}));
    p.setWorkingDirectory(cwd.path());
    p.start(program);
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    QVERIFY2(err.contains(said) && err.contains("Nothing was written"), qPrintable(err));
    QCOMPARE(folderEntries(cwd.path()), QStringList());
    QCOMPARE(QFileInfo::exists(QStringLiteral("/.local/share/Tallyvault")), rootHadIt);
}

void TestProgramStart::noDisplaySaysSo_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::newRow("no display named") << "-" << "-";
    QTest::newRow("X asked for, no display named") << "xcb" << "-";
    QTest::newRow("a display that is not there") << "xcb" << ":987";
}

// Without a display the window cannot start: the user is told so plainly, and that the
// command-line options work, and the program ends with 1 rather than an abort.
void TestProgramStart::noDisplaySaysSo()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    TestEnvironment env;
    QProcess p;
    p.setProcessEnvironment(
        programEnvironment({{"QT_QPA_PLATFORM", platform}, {"DISPLAY", display}, {"WAYLAND_DISPLAY", "-"}}));
    p.start(program);
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    QVERIFY2(err.contains("Tallyvault needs a display to show its window, and none can be reached. The "
                          "command-line options work without one: see \"tallyvault --help\"."),
             qPrintable(err));
}

QTEST_GUILESS_MAIN(TestProgramStart)
#include "tst_programstart.moc"
