// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CatalogueIndex.h"
#include "CollectionState.h"
#include "CollectionStatistics.h"
#include "PriceGuide.h"
#include "TestEnvironment.h"
#include "ValueHistory.h"

#include <QTest>

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

namespace {
qsizetype games(const char* code)
{
    return CatalogueIndex::forConsole(QString::fromLatin1(code)).gameCount();
}
} // namespace

class TestCollectionStatistics : public QObject {
    Q_OBJECT
private slots:
    void figuresOfASmallCollection();
    void nothingOwned();
};

// A small collection whose every figure is worked out by hand below.
void TestCollectionStatistics::figuresOfASmallCollection()
{
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("GEN.txt"),
                                "\x95 Sonic The Hedgehog | Sega | paid $5.00, bought 2024-03-01 | Cart Only\r\n"
                                "\x95 Sonic The Hedgehog | Sega | * Complete *\r\n"
                                "\r\n"
                                "\x95 Columns | Sega | paid $12.50, bought 2023 | * Complete *\r\n"
                                "\x95 My Homebrew | Me | paid 40, bought 2024-12-24\r\n");
    TestEnvironment::writeBytes(env.path("SMS.txt"), "\x95 Wonder Boy | Sega | paid 10,00 \x80, bought 3/1/2024 | Cart Only\r\n");
    // Sonic: loose $4.50, CIB $20.00; Columns: loose $2.00, CIB $9.00; Wonder Boy: loose $10.00;
    // Altered Beast, not owned: loose $3.00.
    const PriceGuideLoad guide = readPriceGuide("console-name,product-name,loose-price,cib-price\r\n"
                                                "Sega Genesis,Sonic The Hedgehog,$4.50,$20.00\r\n"
                                                "Sega Genesis,Columns,$2.00,$9.00\r\n"
                                                "Sega Genesis,Altered Beast,$3.00,\r\n"
                                                "Sega Master System,Wonder Boy,$10.00,\r\n",
                                                QStringLiteral("2026-04-01"));
    QVERIFY2(guide.ok, qPrintable(guide.error));
    QVERIFY(keepPriceGuide(guide).ok);
    QVERIFY(recordValueHistory().ok);

    const CollectionState state = readCollectionState();
    const CollectionStatistics s = collectionStatistics(state, readValueHistory().rows);
    // Values: Sonic cart 450, Sonic complete 2000, Columns complete 900 (Genesis 3350);
    // Wonder Boy cart 1000; the homebrew is no catalogue game. To complete: Altered Beast 300.
    // Paid in dollars (the first price paid's currency; a bare 40 is dollars): 5.00 + 12.50 +
    // 40.00; the euro price is left out and counted. Those copies are worth 450 + 900 now.
    const QStringList lines = statisticsLines(s);
    const qsizetype all = games("SMS") + games("GEN") + games("SAT") + games("DC") + games("GG") + games("PICO");
    QStringList expected {"owned: 3 of " + QString::number(all), "missing: " + QString::number(all - 3),
                          "completion: 0%", "copies: 5"};
    for (const char* code : {"SMS", "GEN", "SAT", "DC", "GG", "PICO"}) {
        const int owned = qstrcmp(code, "GEN") == 0 ? 2 : qstrcmp(code, "SMS") == 0 ? 1 : 0;
        expected << QStringLiteral("owned %1: %2 of %3").arg(code).arg(owned).arg(games(code))
                 << QStringLiteral("missing %1: %2").arg(code).arg(games(code) - owned)
                 << QStringLiteral("completion %1: %2%").arg(code).arg(owned * 100 / games(code));
    }
    expected << "value: $43.50" << "priced: 4 of 4" << "to complete: $3.00"
             << "value SMS: $10.00" << "value GEN: $33.50" << "value SAT: $0.00" << "value DC: $0.00"
             << "value GG: $0.00" << "value PICO: $0.00"
             << "paid: $57.50" << "copies with a price paid: 3" << "copies paid in another currency: 1"
             << "value of the copies with a price paid: $13.50"
             << "bought in 2023: 1" << "bought in 2024: 3"
             << "condition loose: 2" << "condition with manual: 0" << "condition with box: 0"
             << "condition complete: 2" << "condition sealed: 0" << "condition no condition: 1"
             << "value on 2026-04-01: $43.50"
             << "most valuable 1: $20.00 Sonic The Hedgehog (GEN, * Complete *)"
             << "most valuable 2: $10.00 Wonder Boy (SMS, Cart Only)"
             << "most valuable 3: $9.00 Columns (GEN, * Complete *)"
             << "most valuable 4: $4.50 Sonic The Hedgehog (GEN, Cart Only)";
    QCOMPARE(lines, expected);
}

// No lists, no guide: counts of nothing, no values claimed.
void TestCollectionStatistics::nothingOwned()
{
    TestEnvironment env;
    const CollectionStatistics s = collectionStatistics(readCollectionState(), {});
    QCOMPARE(s.copies, qsizetype(0));
    QVERIFY(s.mostValuable.isEmpty());
    const QStringList lines = statisticsLines(s);
    QVERIFY(lines.contains("paid: $0.00"));
    QVERIFY(!lines.contains("value: $0.00"));
    QCOMPARE(lines.filter("most valuable").size(), 0);
    QCOMPARE(lines.filter("bought in").size(), 0);
}

QTEST_GUILESS_MAIN(TestCollectionStatistics)
#include "tst_collectionstatistics.moc"
