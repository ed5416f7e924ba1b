// Special files in place of lists: start-up must neither hang on a FIFO nor read a device
// without end, and must leave what the user put there as it is.

#include "ConsoleTab.h"
#include "Dialogs.h"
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

QTEST_MAIN(TestReliabilitySpecial)
#include "tst_reliability_special.moc"
