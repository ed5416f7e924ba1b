// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CatalogueIndex.h"
#include "CommandRun.h"
#include "DataFolderLock.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

namespace {
const QString guide = TestEnvironment::fixture(QStringLiteral("prices/pricecharting-sega-2026-03-01.csv"));

using Run = test::CommandRun;

Run run(const QStringList& arguments)
{
    return test::runProgram(arguments);
}

qsizetype games(const char* code)
{
    return CatalogueIndex::forConsole(QString::fromLatin1(code)).gameCount();
}

QString percent(qsizetype owned, qsizetype of)
{
    return QString::number(owned * 100 / of);
}

// The Genesis list valued by hand in the price guide's test: $1186.25 for five priced of seven.
const QByteArray genesis = "\x95 32x Doom | ID Software | 1994 | * Complete *\r\n"
                           "\x95 Altered Beast | Sega\r\n"
                           "\x95 Columns | Sega | Cart Only\r\n"
                           "\x95 Sega CD Ecco the Dolphin | Sega | Disc Only\r\n"
                           "\x95 Sonic The Hedgehog | Sega | Cart & Box\r\n"
                           "\x95 Sonic The Hedgehog | Sega | Cart & Manual\r\n"
                           "\x95 Streets of Rage 2 | Sega | * Sealed *\r\n";
} // namespace

class TestWorthCommands : public QObject
{
    Q_OBJECT
private slots:
    void summaryOfNothingWritesNothing();
    void pricesThenSummary();
    void badGuideKeepsPrices();
    void exportHtml();
    void exportHtmlRefusesDataFiles_data();
    void exportHtmlRefusesDataFiles();
    void exportHtmlLeavesSpecialFilesAlone();
    void importedGamesLeaveTheWantList();
    void summaryNamesConflictCopies();
};

void TestWorthCommands::summaryOfNothingWritesNothing()
{
    TestEnvironment env;
    const Run r = run({"--summary"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QString());
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.at(0), QStringLiteral("SMS  owned 0 of %1 (0%), 0 wanted").arg(games("SMS")));
    QCOMPARE(lines.at(5), QStringLiteral("PICO owned 0 of %1 (0%), 0 wanted").arg(games("PICO")));
    QVERIFY(!QFileInfo::exists(env.dataFolder()));
}

void TestWorthCommands::pricesThenSummary()
{
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("GEN.txt"), genesis);
    TestEnvironment::writeBytes(env.path("GENwant.txt"), "\x95 Ecco the Dolphin | Sega\r\n\x95 Columns | Sega\r\n");

    Run r = run({"--prices", guide, "--dry-run"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.contains(QStringLiteral("GEN  Priced 7 of %1 catalogue games\n").arg(games("GEN"))), qPrintable(r.out));
    QVERIFY(r.err.contains("Dry run: nothing was written."));
    QVERIFY(!QFileInfo::exists(env.path("prices.csv")));

    r = run({"--prices", guide});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.startsWith(QStringLiteral("SMS  Priced 1 of %1 catalogue games\n").arg(games("SMS"))));
    QVERIFY(r.out.contains("1 price could not be read and was skipped.\n"));
    QVERIFY(QFileInfo::exists(env.path("prices.csv")));

    r = run({"--summary"});
    QCOMPARE(r.exitCode, 0);
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    // Six Genesis games owned; 40.00 + 10.00 + 9.75 + 6.50 + 1120.00 by hand; Columns is owned, so
    // one game is still wanted.
    QCOMPARE(lines.at(1), QStringLiteral("GEN  owned 6 of %1 (%2%), value $1186.25 (5 of 7 priced), 1 wanted")
                              .arg(games("GEN"))
                              .arg(percent(6, games("GEN"))));
    QCOMPARE(lines.at(0), QStringLiteral("SMS  owned 0 of %1 (0%), value $0.00 (0 of 0 priced), 0 wanted").arg(games("SMS")));

    // The window holds the folder: the guide waits, the summary reads on.
    DataFolderLock held(env.dataFolder());
    QCOMPARE(held.tryLock(), DataFolderLock::Outcome::Locked);
    const QByteArray kept = TestEnvironment::readBytes(env.path("prices.csv"));
    r = run({"--prices", guide});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("Tallyvault is running"), qPrintable(r.err));
    QCOMPARE(TestEnvironment::readBytes(env.path("prices.csv")), kept);
    QCOMPARE(run({"--summary"}).exitCode, 0);
}

void TestWorthCommands::badGuideKeepsPrices()
{
    TestEnvironment env;
    QVERIFY(run({"--prices", guide}).exitCode == 0);
    const QByteArray kept = TestEnvironment::readBytes(env.path("prices.csv"));
    QTemporaryDir out;
    const QString wrong = out.filePath("wrong.csv");
    TestEnvironment::writeBytes(wrong, "id,name,when\n1,Columns,1990\n");
    const Run r = run({"--prices", wrong});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, QString());
    QVERIFY2(r.err.contains("it has no price column"), qPrintable(r.err));
    QVERIFY2(r.err.contains("Its columns are: \"id\", \"name\", \"when\"."), qPrintable(r.err));
    QCOMPARE(TestEnvironment::readBytes(env.path("prices.csv")), kept);
    QCOMPARE(run({"--prices", out.filePath("none.csv")}).exitCode, 1);
}

void TestWorthCommands::exportHtml()
{
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("GEN.txt"), genesis);
    QVERIFY(run({"--prices", guide}).exitCode == 0);
    QTemporaryDir out;
    const QString page = out.filePath("games.html");
    Run r = run({"--export-html", page});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.contains("games.html"));
    const QByteArray html = TestEnvironment::readBytes(page);
    QVERIFY(html.startsWith("<!DOCTYPE html>"));
    QVERIFY(html.contains("Value of your games: $1186.25 (5 of 7 priced)"));

    // Never over the program's own files.
    const QByteArray prices = TestEnvironment::readBytes(env.path("prices.csv"));
    r = run({"--export-html", env.path("prices.csv")});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(TestEnvironment::readBytes(env.path("prices.csv")), prices);
    QCOMPARE(run({"--export-html", env.path("GEN.txt")}).exitCode, 1);
    QCOMPARE(TestEnvironment::readBytes(env.path("GEN.txt")), genesis);
}

void TestWorthCommands::exportHtmlRefusesDataFiles_data()
{
    // In the data folder; "link:" a link elsewhere to it. The lock is held as a window holds it.
    QTest::addColumn<QString>("target");
    QTest::newRow("backup") << "GENbackup.txt";
    QTest::newRow("notes backup") << "GENstuffbackup.txt";
    QTest::newRow("history") << "Backups/GEN/2026-12-13 11-46-05/GENbackup.txt";
    QTest::newRow("journal") << "GEN-restore.journal";
    QTest::newRow("file being written") << "GEN.txt.pending";
    QTest::newRow("want list") << "GENwant.txt";
    QTest::newRow("link to a backup") << "link:GENbackup.txt";
    QTest::newRow("lock of the open window") << "Tallyvault.lock";
}

void TestWorthCommands::exportHtmlRefusesDataFiles()
{
    QFETCH(QString, target);
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("GEN.txt"), genesis);
    const bool linked = target.startsWith("link:");
    const QString file = env.path(linked ? target.mid(5) : target);
    DataFolderLock held(env.dataFolder());
    if (target == "Tallyvault.lock") {
        QCOMPARE(held.tryLock(), DataFolderLock::Outcome::Locked);
    } else {
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        TestEnvironment::writeBytes(file, "\x95 Columns | Sega\r\n");
    }
    const QByteArray before = TestEnvironment::readBytes(file);
    QTemporaryDir out;
    QString path = file;
    if (linked) {
        path = out.filePath("games.html");
        QVERIFY(QFile::link(file, path));
    }
    const Run r = run({"--export-html", path});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, QString());
    QVERIFY2(r.err.startsWith("\"" + QDir::toNativeSeparators(path) + "\" is one of Tallyvault's own"), qPrintable(r.err));
    QCOMPARE(TestEnvironment::readBytes(file), before);
    QVERIFY(QFileInfo(path).isSymLink() == linked);
}

// A FIFO (or a device) named as the page stays what it is: the page is never put in its place.
void TestWorthCommands::exportHtmlLeavesSpecialFilesAlone()
{
#ifndef Q_OS_UNIX
    QSKIP("FIFOs are a Unix matter");
#else
    TestEnvironment env;
    QTemporaryDir out;
    const QString fifo = out.filePath("games.html");
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const Run r = run({"--export-html", fifo});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, QString());
    QVERIFY2(r.err.contains("\"" + fifo + "\": it is not a regular file"), qPrintable(r.err));
    const QFileInfo after(fifo);
    QVERIFY(after.exists() && !after.isFile());
#endif
}

void TestWorthCommands::importedGamesLeaveTheWantList()
{
    TestEnvironment env;
    QDir().mkpath(env.dataFolder());
    TestEnvironment::writeBytes(env.path("GENwant.txt"), "\x95 Columns | Sega\r\n\x95 Flicky | Sega\r\n");
    QTemporaryDir out;
    const QString file = out.filePath("bought.csv");
    TestEnvironment::writeBytes(file, "Title,Platform\nColumns,Sega Genesis\n");
    const Run r = run({"--import", file});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(TestEnvironment::readBytes(env.path("GENwant.txt")), QByteArray("\x95 Flicky | Sega\r\n"));
}

// A copy a sync tool left beside a list is named after the six console lines, with what it
// holds that the list lacks; the summary still ends well.
void TestWorthCommands::summaryNamesConflictCopies()
{
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("SAT.txt"), "\x95 Nights into Dreams | Sega\r\n");
    TestEnvironment::writeBytes(env.path("SAT (conflicted copy 2026-12-01).txt"),
                                "\x95 Nights into Dreams | Sega\r\n\x95 Panzer Dragoon | Sega\r\n\x95 Virtua Cop | Sega\r\n");
    const Run r = run({"--summary"});
    QCOMPARE(r.exitCode, 0);
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines.at(6), "SAT  \"" + QDir::toNativeSeparators(env.path("SAT (conflicted copy 2026-12-01).txt"))
                              + "\" is a sync tool's conflict copy of the list; it holds 2 entries the list lacks.");
}

QTEST_GUILESS_MAIN(TestWorthCommands)
#include "tst_worthcommands.moc"
