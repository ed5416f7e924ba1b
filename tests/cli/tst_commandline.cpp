// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandRun.h"
#include "DataFolderLock.h"
#include "Journal.h"
#include "TestEnvironment.h"
#include "Version.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

namespace {

using Run = test::CommandRun;

Run run(const QStringList& arguments)
{
    return test::runProgram(arguments);
}

QStringList folderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QString fixture(const QString& name) { return TestEnvironment::fixture(QStringLiteral("import/") + name); }

const QString appLines = QStringLiteral("SMS  1 added (1 matched to the catalogue), 0 already in your list\n"
                                        "GEN  6 added (5 matched to the catalogue), 0 already in your list\n"
                                        "DC   1 added (1 matched to the catalogue), 0 already in your list\n"
                                        "GG   1 added (1 matched to the catalogue), 0 already in your list\n"
                                        "Skipped 5 rows:\n"
                                        "  not owned (wishlist): 1 row\n"
                                        "    lines 6\n"
                                        "  another platform (SNES): 2 rows\n"
                                        "    lines 10, 11\n"
                                        "  another platform (Xbox): 1 row\n"
                                        "    lines 12\n"
                                        "  has no title: 1 row\n"
                                        "    lines 15\n");
} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void versionAndHelpTouchNothing();
    void badUsage_data();
    void badUsage();
    void importDryRunThenForReal();
    void refusedWritesNothing_data();
    void refusedWritesNothing();
    void commandFinishesStoppedRestoreFirst_data();
    void commandFinishesStoppedRestoreFirst();
    void unreachableDataFolderRefused_data();
    void unreachableDataFolderRefused();
    void controlCharactersShownEscaped_data();
    void controlCharactersShownEscaped();
    void importOntoOneConsole();
    void manySkippedLinesInShort();
};

// Answered while another copy holds the data folder, and without making it.
void TestCommandLine::versionAndHelpTouchNothing()
{
    TestEnvironment env;
    QVERIFY(!QFileInfo::exists(env.dataFolder()));
    QElapsedTimer clock;
    clock.start();
    const Run version = run({QStringLiteral("--version")});
    qInfo("--version ends after %lld ms", clock.elapsed());
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, QStringLiteral("Tallyvault %1\n").arg(QLatin1String(version::full)));
    QVERIFY(!QFileInfo::exists(env.dataFolder()));

    DataFolderLock held(env.dataFolder());
    QCOMPARE(held.tryLock(), DataFolderLock::Outcome::Locked);
    QCOMPARE(run({QStringLiteral("--version")}).exitCode, 0);
    const Run help = run({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    for (const char* option : {"--import <FILE>", "--dry-run", "--version", "--help"})
        QVERIFY2(help.out.contains(QLatin1String(option)), option);
    // The help with the toolkit's own options too.
    const Run helpAll = run({QStringLiteral("--help-all")});
    QCOMPARE(helpAll.exitCode, 0);
    QCOMPARE(helpAll.err, QString());
    for (const char* option : {"--import <FILE>", "--help-all", "--qmljsdebugger <value>"})
        QVERIFY2(helpAll.out.contains(QLatin1String(option)), qPrintable(helpAll.out));
    QCOMPARE(folderEntries(env.dataFolder()), QStringList {DataFolderLock::lockFileName()});
}

void TestCommandLine::badUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    QTest::newRow("--dry-run alone") << QStringList {"--dry-run"} << "Say what to do: --import, --prices, --summary, --stats, --export-html.";
    QTest::newRow("--import without its file")
        << QStringList {"--import"} << "Missing value after '--import'.";
    QTest::newRow("an option nobody knows") << QStringList {"--frobnicate"} << "Unknown option 'frobnicate'.";
    QTest::newRow("a stray argument")
        << QStringList {"--import", "a.csv", "b.csv"} << "Unexpected argument: b.csv";
    QTest::newRow("a console nobody here knows")
        << QStringList {"--import", "a.csv", "--console", "NES"} << "\"NES\" is none of Tallyvault's consoles";
}

void TestCommandLine::badUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    TestEnvironment env;
    const Run r = run(arguments);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.startsWith(said), qPrintable(r.err));
    QVERIFY(!QFileInfo::exists(env.dataFolder()));
}

// The dry run prints what the real run then prints and writes; the counts are what was
// written; the same file again adds nothing.
void TestCommandLine::importDryRunThenForReal()
{
    TestEnvironment env;
    const Run dry = run({QStringLiteral("--import"), fixture(QStringLiteral("collector-app.csv")),
        QStringLiteral("--dry-run")});
    QCOMPARE(dry.exitCode, 0);
    QCOMPARE(dry.out, appLines);
    QCOMPARE(dry.err, QStringLiteral("Dry run: nothing was written.\n"));
    QCOMPARE(folderEntries(env.dataFolder()), QStringList {});

    const Run real = run({QStringLiteral("--import"), fixture(QStringLiteral("collector-app.csv"))});
    QCOMPARE(real.exitCode, 0);
    QCOMPARE(real.out, appLines);
    QCOMPARE(real.err, QString());
    QCOMPARE(folderEntries(env.dataFolder()), QStringList({"DC.txt", "GEN.txt", "GG.txt", "SMS.txt"}));
    QCOMPARE(TestEnvironment::readBytes(env.path(QStringLiteral("GEN.txt"))).count("\r\n"), 6);
    QCOMPARE(TestEnvironment::readBytes(env.path(QStringLiteral("DC.txt"))),
        QByteArray("\x95 Shenmue | Sega | * Sealed *\r\n"));

    const Run again = run({QStringLiteral("--import"), fixture(QStringLiteral("collector-app.csv"))});
    QCOMPARE(again.exitCode, 0);
    QVERIFY2(again.out.startsWith(
                 QStringLiteral("SMS  0 added (0 matched to the catalogue), 1 already in your list\n"
                                "GEN  0 added (0 matched to the catalogue), 6 already in your list\n")),
        qPrintable(again.out));
    QCOMPARE(TestEnvironment::readBytes(env.path(QStringLiteral("GEN.txt"))).count("\r\n"), 6);
}

// A file with no console column goes onto the console --console names.
void TestCommandLine::importOntoOneConsole()
{
    TestEnvironment env;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("top.csv"));
    TestEnvironment::writeBytes(path, "Rank,Title\r\n1,Shinobi\r\n2,Wonder Boy\r\n");
    const Run r = run({QStringLiteral("--import"), path, QStringLiteral("--console"), QStringLiteral("sms")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QStringLiteral("SMS  2 added (2 matched to the catalogue), 0 already in your list\n"));
    QCOMPARE(TestEnvironment::readBytes(env.path(QStringLiteral("SMS.txt"))).count("\r\n"), 2);
}

void TestCommandLine::refusedWritesNothing_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("said");
    QTest::newRow("broken quote") << QByteArray("Title,Platform\r\nA,SMS\r\n\"B,SMS\r\n") << false
                                  << "Line 3:";
    QTest::newRow("no title column") << QByteArray("Rank,Platform\r\n1,GEN\r\n") << false
                                     << "The columns found: Rank, Platform.";
    QTest::newRow("NUL bytes") << QByteArray("Title\r\nA\0\r\n", 10) << false << "not a text file";
    QTest::newRow("no console column") << QByteArray("Rank,Title\r\n1,Shinobi\r\n") << false
                                       << "tallyvault --import FILE --console CODE";
    QTest::newRow("the program runs on the folder")
        << QByteArray("Title,Platform\r\nShinobi,SMS\r\n") << true << "Tallyvault is running on";
}

void TestCommandLine::refusedWritesNothing()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, locked);
    QFETCH(QString, said);
    TestEnvironment env;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.csv"));
    TestEnvironment::writeBytes(path, file);
    TestEnvironment::writeBytes(env.path(QStringLiteral("SMS.txt")), "\x95 Zillion | Sega\r\n");
    DataFolderLock held(env.dataFolder());
    if (locked)
        QCOMPARE(held.tryLock(), DataFolderLock::Outcome::Locked);
    const Run r = run({QStringLiteral("--import"), path});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, QString());
    QVERIFY2(r.err.contains(said), qPrintable(r.err));
    QCOMPARE(TestEnvironment::readBytes(env.path(QStringLiteral("SMS.txt"))),
        QByteArray("\x95 Zillion | Sega\r\n"));
}

void TestCommandLine::commandFinishesStoppedRestoreFirst_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("imports");
    QTest::newRow("--import") << QStringList{"--import"} << true;
    QTest::newRow("--summary") << QStringList{"--summary"} << false;
}

// A restore stopped after its journal was written is finished by the next command, before the
// command reads or writes a list, exactly as a window start finishes it: an import then lands
// on the restored list and a later window start has nothing left to replace it with.
void TestCommandLine::commandFinishesStoppedRestoreFirst()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, imports);
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path(QStringLiteral("GEN.txt")), "\x95 Columns | Sega\r\n");
    TestEnvironment::writeBytes(env.path(QStringLiteral("GENbackup.txt")), "\x95 Shinobi III: Return of the Ninja Master | Sega\r\n");
    Journal::stopAfterStepForTests(2); // killed with the journal written, nothing replaced yet
    QVERIFY(Journal(env.dataFolder())
                .copyFiles(QStringLiteral("GEN-restore"), QStringLiteral("The restore of your GEN backup"),
                           {{env.path(QStringLiteral("GENbackup.txt")), env.path(QStringLiteral("GEN.txt"))}})
                .ok);
    Journal::stopAfterStepForTests(0);
    QVERIFY(QFileInfo::exists(env.path(QStringLiteral("GEN-restore.journal"))));

    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("in.csv"));
    TestEnvironment::writeBytes(csv, "Title,Platform\r\nStreets of Rage 2,Genesis\r\n");
    if (imports)
        arguments << csv;
    const Run r = run(arguments);
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.err.startsWith(QStringLiteral("The restore of your GEN backup was interrupted when Tallyvault "
                                             "stopped; it has now been finished.\n")),
             qPrintable(r.err));
    QVERIFY(!QFileInfo::exists(env.path(QStringLiteral("GEN-restore.journal"))));
    QByteArray expected = "\x95 Shinobi III: Return of the Ninja Master | Sega\r\n";
    if (imports) {
        QVERIFY2(r.out.startsWith(QStringLiteral("GEN  1 added")), qPrintable(r.out));
        expected = "\x95 Shinobi III: Return of the Ninja Master | Sega\r\n\x95 Streets of Rage 2 | Sega\r\n";
    } else {
        QVERIFY2(r.out.contains(QStringLiteral("GEN")), qPrintable(r.out));
    }
    QCOMPARE(TestEnvironment::readBytes(env.path(QStringLiteral("GEN.txt"))), expected);
    // What the next window start finds: nothing left to finish, the import stays.
    QCOMPARE(Journal(env.dataFolder()).recover(), QStringList());
    QCOMPARE(TestEnvironment::readBytes(env.path(QStringLiteral("GEN.txt"))), expected);
}

void TestCommandLine::unreachableDataFolderRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--summary") << QStringList{"--summary"};
    QTest::newRow("--export-html") << QStringList{"--export-html", "page.html"};
    QTest::newRow("--import") << QStringList{"--import", "in.csv"};
}

// A file where the data folder's parent should be is not an empty collection: the command says
// why and fails, writing nothing.
void TestCommandLine::unreachableDataFolderRefused()
{
    QFETCH(QStringList, arguments);
    TestEnvironment env;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("not-a-folder"));
    TestEnvironment::writeBytes(file, "x");
    TestEnvironment::writeBytes(dir.filePath(QStringLiteral("in.csv")), "Title,Platform\r\nShinobi,SMS\r\n");
    for (QString& a : arguments)
        if (a.contains(QLatin1Char('.')))
            a = dir.filePath(a);
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(file));
    const Run r = run(arguments);
    qputenv("XDG_DATA_HOME", home);
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, QString());
    QVERIFY2(r.err.contains(QStringLiteral("is a file, not a folder")), qPrintable(r.err));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("page.html"))));
    QCOMPARE(TestEnvironment::readBytes(file), QByteArray("x"));
}

void TestCommandLine::controlCharactersShownEscaped_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a platform that sets the terminal's title")
        << "--import" << QByteArray("Title,Platform\r\nShinobi,\x1b]0;owned\x07\r\n")
        << "another platform (\\x1B]0;owned\\x07): 1 row";
    QTest::newRow("a platform with a C1 control")
        << "--import" << QByteArray("Title,Platform\r\nShinobi,A\xc2\x9b" "2J\r\n") << "another platform (A\\u009B2J)";
    QTest::newRow("a column name that clears the screen")
        << "--import" << QByteArray("Rank,\x1b[2J\r\n1,GEN\r\n") << "The columns found: Rank, \\x1B[2J.";
    QTest::newRow("a price guide's column name")
        << "--prices" << QByteArray("\x1b[2J,name\r\nx,Columns\r\n") << "\"\\x1B[2J\"";
}

// Text from a file never reaches the terminal as a command: its control characters are shown.
void TestCommandLine::controlCharactersShownEscaped()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, file);
    QFETCH(QString, shown);
    TestEnvironment env;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.csv"));
    TestEnvironment::writeBytes(path, file);
    const Run r = run({option, path, QStringLiteral("--dry-run")});
    QVERIFY(r.exitCode == 0 || r.exitCode == 1);
    const QString all = QString(r.out + r.err).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QVERIFY2(all.contains(shown), qPrintable(all));
    for (const QChar c : all)
        QVERIFY2(c == u'\n' || c == u'\t' || (c >= u' ' && c != QChar(0x7F) && (c < QChar(0x80) || c > QChar(0x9F))),
                 qPrintable(QStringLiteral("U+%1 in: %2").arg(c.unicode(), 4, 16, QLatin1Char('0')).arg(all)));
}

// Thousands of skipped rows give the first line numbers and a count, not one line of all.
void TestCommandLine::manySkippedLinesInShort()
{
    TestEnvironment env;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.csv"));
    QByteArray file = "Title,Platform\r\nShinobi,SMS\r\n";
    for (int i = 0; i < 5000; ++i)
        file += "Mario " + QByteArray::number(i) + ",SNES\r\n";
    TestEnvironment::writeBytes(path, file);
    const Run r = run({QStringLiteral("--import"), path, QStringLiteral("--dry-run")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QStringLiteral("SMS  1 added (1 matched to the catalogue), 0 already in your list\n"
                                   "Skipped 5000 rows:\n"
                                   "  another platform (SNES): 5000 rows\n"
                                   "    lines 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22 "
                                   "and 4980 more\n"));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
