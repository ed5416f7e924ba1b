// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up on a data folder left in an odd state: special files in place of lists (no hang on
// a FIFO, no endless read of a device, and what the user put there left as it is), and a
// restore the program was killed in the middle of.

#include "BackupStore.h"
#include "ConsoleTab.h"
#include "Dialogs.h"
#include "Journal.h"
#include "MainWindow.h"
#include "Sounds.h"
#include "TestEnvironment.h"
#include "UiHelpers.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace tallyvault;
using namespace tallyvault::test;

class TestReliabilitySpecial : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void specialFilesAtStartUp();
    void unfinishedRestoreFinishedAtStartUp();
};

void TestReliabilitySpecial::initTestCase()
{
    Dialogs::setNonInteractive(true);
    Sounds::setMuted(true);
}

void TestReliabilitySpecial::specialFilesAtStartUp()
{
#ifndef Q_OS_UNIX
    QSKIP("FIFOs and /dev/zero are Unix things");
#else
    TestEnvironment env;
    QVERIFY(QDir().mkpath(env.dataFolder()));
    QCOMPARE(mkfifo(QFile::encodeName(env.path("SMS.txt")).constData(), 0600), 0);
    QVERIFY(QFile::link("/dev/zero", env.path("DCstuff.txt")));
    QVERIFY(QFile::link(env.path("nowhere.txt"), env.path("GG.txt")));
    TestEnvironment::writeBytes(env.path("SAT.txt"), "Panzer Dragoon\nNiGHTS\n");

    MainWindow w; // a FIFO read would block here for ever
    w.load();

    // The regular files load as ever; the others are left as they were, not replaced.
    QCOMPARE(child<QLineEdit>(&w, profileByCode("SAT")->elements.totalBox)->text(), QStringLiteral("Total Sat Games 2"));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(env.path("SMS.txt")).constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
    QCOMPARE(QFileInfo(env.path("DCstuff.txt")).symLinkTarget(), QStringLiteral("/dev/zero"));
    QVERIFY(QFileInfo(env.path("GG.txt")).isSymLink());
    QVERIFY(!QFileInfo::exists(env.path("nowhere.txt")));
#endif
}

// Killed with the journal written and nothing yet replaced: the next start finishes the
// restore before the lists are read, and says so once.
void TestReliabilitySpecial::unfinishedRestoreFinishedAtStartUp()
{
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("GG.txt"), "Columns\r\n");
    TestEnvironment::writeBytes(env.path("GGbackup.txt"), "Shinobi\r\nSonic Chaos\r\n");
    TestEnvironment::writeBytes(env.path("GGstuffbackup.txt"), "AC adapter\r\n");
    Journal::stopAfterStepForTests(2);
    QCOMPARE(restoreBackup(*profileByCode("GG")).outcome, RestoreOutcome::Restored);
    Journal::stopAfterStepForTests(0);
    QCOMPARE(TestEnvironment::readBytes(env.path("GG.txt")), QByteArray("Columns\r\n"));

    Dialogs::reset();
    {
        MainWindow w;
        w.load();
        QCOMPARE(Dialogs::asked().size(), 1);
        QCOMPARE(Dialogs::asked().constFirst().text,
                 QStringLiteral("The restore of your GG backup was interrupted when Tallyvault stopped; it has now been finished."));
        QCOMPARE(child<QLineEdit>(&w, profileByCode("GG")->elements.totalBox)->text(), QStringLiteral("Total GG Games 2"));
        QCOMPARE(TestEnvironment::readBytes(env.path("GGstuff.txt")), QByteArray("AC adapter\r\n"));
    }
    Dialogs::reset();
    MainWindow again;
    again.load();
    QCOMPARE(Dialogs::asked().size(), 0);
}

QTEST_MAIN(TestReliabilitySpecial)
#include "tst_reliability_special.moc"
