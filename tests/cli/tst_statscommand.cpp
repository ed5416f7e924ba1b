// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandRun.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QTest>

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

namespace {
const QString guide = TestEnvironment::fixture(QStringLiteral("prices/pricecharting-sega-2026-03-01.csv"));

// The Genesis list the price guide's tests value by hand at $1186.25, with prices paid.
const QByteArray genesis = "\x95 32x Doom | ID Software | 1994 | paid $30.00, bought 2024-05-01 | * Complete *\r\n"
                           "\x95 Altered Beast | Sega\r\n"
                           "\x95 Columns | Sega | paid $2.50, bought 2023-11-20 | Cart Only\r\n"
                           "\x95 Sega CD Ecco the Dolphin | Sega | Disc Only\r\n"
                           "\x95 Sonic The Hedgehog | Sega | Cart & Box\r\n"
                           "\x95 Sonic The Hedgehog | Sega | Cart & Manual\r\n"
                           "\x95 Streets of Rage 2 | Sega | paid $25.00, bought 2024 | * Sealed *\r\n";
} // namespace

class TestStatsCommand : public QObject
{
    Q_OBJECT
private slots:
    void nothingOwnedWritesNothing();
    void pricesThenStats();
    void unreadableHistoryIsNamed();
};

void TestStatsCommand::nothingOwnedWritesNothing()
{
    TestEnvironment env;
    const test::CommandRun r = test::runProgram({"--stats"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QString());
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    QVERIFY(lines.contains("copies: 0"));
    QVERIFY(lines.contains("paid: $0.00"));
    // One fact a line, each "<fact>: <value>".
    for (const QString& l : lines)
        QVERIFY2(l.indexOf(": ") > 0, qPrintable(l));
    QVERIFY(!QFileInfo::exists(env.dataFolder()));
}

// A guide loaded from the command line joins the value history; --stats shows it beside the
// rest; a dry run adds nothing.
void TestStatsCommand::pricesThenStats()
{
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("GEN.txt"), genesis);
    QCOMPARE(test::runProgram({"--prices", guide, "--dry-run"}).exitCode, 0);
    QVERIFY(!QFileInfo::exists(env.path("value-history.csv")));
    QCOMPARE(test::runProgram({"--prices", guide}).exitCode, 0);
    QVERIFY(TestEnvironment::readBytes(env.path("value-history.csv")).contains("\r\n2026-03-01,GEN,,118625,"));

    const test::CommandRun r = test::runProgram({"--stats"});
    QCOMPARE(r.exitCode, 0);
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    for (const char* fact : {"value: $1186.25", "priced: 5 of 7", "value GEN: $1186.25", "paid: $57.50",
                             "copies with a price paid: 3", "bought in 2023: 1", "bought in 2024: 2",
                             "value on 2026-03-01: $1186.25", "copies: 7", "condition sealed: 1"})
        QVERIFY2(lines.contains(QString::fromLatin1(fact)), fact);
    QVERIFY2(lines.filter("most valuable 1: $1120.00 Streets of Rage 2 (GEN, * Sealed *)").size() == 1,
             qPrintable(r.out));
}

void TestStatsCommand::unreadableHistoryIsNamed()
{
    TestEnvironment env;
    QVERIFY(QDir().mkpath(env.path("value-history.csv")));
    const test::CommandRun r = test::runProgram({"--stats"});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("value-history.csv"), qPrintable(r.err));
    QVERIFY(r.out.contains("copies: 0\n"));
}

QTEST_GUILESS_MAIN(TestStatsCommand)
#include "tst_statscommand.moc"
