// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CatalogueIndex.h"
#include "CollectionState.h"
#include "ConsoleProfile.h"
#include "Ownership.h"
#include "PriceTable.h"
#include "TestEnvironment.h"
#include "Valuation.h"

#include <QTest>

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

namespace {
const QString b = QString::fromUtf8("\u2022 ");

std::optional<Cents> price(int cents)
{
    return cents < 0 ? std::nullopt : std::optional<Cents>(cents);
}

GamePrices prices(int loose, int cib, int fresh, int boxOnly, int manualOnly)
{
    GamePrices p;
    p.set(PriceKind::Loose, price(loose));
    p.set(PriceKind::Cib, price(cib));
    p.set(PriceKind::New, price(fresh));
    p.set(PriceKind::BoxOnly, price(boxOnly));
    p.set(PriceKind::ManualOnly, price(manualOnly));
    return p;
}

using tallyvault::test::cp1252;

// A Master System list with every condition, a second copy, a game of the user's own and a
// game the guide does not price; and the guide's prices for some of the catalogue.
const QStringList smsEntries = {
    b + "Action Fighter | Sega",                      // no condition: loose 5.00
    b + "Action Fighter | Sega | Cart Only",          // loose 5.00
    b + "After Burner | Sega | mint | Cart & Manual", // loose 4.00 + manual 1.50
    b + "Alien Syndrome | Sega | Cart & Case",        // loose 6.00 + box 3.25
    b + "ALF | Sega | * Complete *",                  // CIB 20.00
    b + "Altered Beast | Sega | * Sealed *",          // the guide has no new price: unpriced
    b + "Aztec Adventure | Sega | Cart & Case",       // not in the guide: unpriced
    b + "My Homebrew | Me | Cart Only",               // not a catalogue game: not valued
};

PriceTable smsGuide()
{
    PriceTable t;
    t.currency = QStringLiteral("$");
    t.add("SMS", b + "Action Fighter | Sega", prices(500, 1200, -1, -1, -1));
    t.add("SMS", b + "After Burner | Sega", prices(400, 1100, 3000, -1, 150));
    t.add("SMS", b + "Alien Syndrome | Sega", prices(600, 1500, -1, 325, -1));
    t.add("SMS", b + "ALF | Sega", prices(700, 2000, 5000, -1, -1));
    t.add("SMS", b + "Altered Beast | Sega", prices(300, 900, -1, -1, -1));
    t.add("SMS", b + "Aerial Assault | Sega", prices(300, -1, -1, -1, -1)); // missing
    t.add("SMS", b + "Black Belt | Sega", prices(250, 800, -1, -1, -1));   // missing
    t.add("SMS", b + "Bomber Raid | Sega", prices(-1, 1900, -1, -1, -1));  // missing, no loose
    return t;
}
} // namespace

class TestValuation : public QObject
{
    Q_OBJECT
private slots:
    void conditionValue_data();
    void conditionValue();
    void conditionIndex_data();
    void conditionIndex();
    void handComputedConsole();
    void summaryFromDataFolder();
    void sumsNeverWrap();
};

void TestValuation::conditionValue_data()
{
    QTest::addColumn<int>("condition");
    QTest::addColumn<GamePrices>("prices");
    QTest::addColumn<int>("expected"); // -1: unpriced
    const GamePrices all = prices(1000, 2500, 6000, 800, 300);
    QTest::newRow("no condition: loose") << -1 << all << 1000;
    QTest::newRow("cart only: loose") << 0 << all << 1000;
    QTest::newRow("manual: loose + manual") << 1 << all << 1300;
    QTest::newRow("box: loose + box") << 2 << all << 1800;
    QTest::newRow("complete: CIB") << 3 << all << 2500;
    QTest::newRow("sealed: new") << 4 << all << 6000;
    QTest::newRow("manual, no manual price: loose") << 1 << prices(1000, 2500, 6000, 800, -1) << 1000;
    QTest::newRow("box, no box price: CIB") << 2 << prices(1000, 2500, 6000, -1, 300) << 2500;
    QTest::newRow("box, no box price, no CIB") << 2 << prices(1000, -1, 6000, -1, 300) << -1;
    QTest::newRow("box price but no loose: CIB") << 2 << prices(-1, 2500, -1, 800, -1) << 2500;
    QTest::newRow("no loose") << 0 << prices(-1, 2500, 6000, 800, 300) << -1;
    QTest::newRow("manual, no loose") << 1 << prices(-1, 2500, 6000, 800, 300) << -1;
    QTest::newRow("complete, no CIB") << 3 << prices(1000, -1, 6000, 800, 300) << -1;
    QTest::newRow("sealed, no new") << 4 << prices(1000, 2500, -1, 800, 300) << -1;
    QTest::newRow("a zero price is a price") << 0 << prices(0, -1, -1, -1, -1) << 0;
}

void TestValuation::conditionValue()
{
    QFETCH(int, condition);
    QFETCH(GamePrices, prices);
    QFETCH(int, expected);
    const std::optional<Cents> v = tallyvault::conditionValue(condition, prices);
    QCOMPARE(v.has_value(), expected >= 0);
    if (v)
        QCOMPARE(*v, Cents(expected));
}

void TestValuation::conditionIndex_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("index");
    QTest::newRow("cart only") << "GEN" << b + "Columns | Sega | Cart Only" << 0;
    QTest::newRow("case on the Master System") << "SMS" << b + "ALF | Sega | Cart & Case" << 2;
    QTest::newRow("box is no label on the Master System") << "SMS" << b + "ALF | Sega | Cart & Box" << -1;
    QTest::newRow("disc and manual") << "SAT" << b + "Nights | Sega | Disc & Manual" << 1;
    QTest::newRow("complete after a note") << "DC" << b + "Shenmue | Sega | 4 discs | * Complete *" << 3;
    QTest::newRow("sealed") << "GG" << b + "Columns | Sega | * Sealed *" << 4;
    QTest::newRow("label inside the note") << "GEN" << b + "Columns | Sega | Cart Only copy" << -1;
    QTest::newRow("label without its bar") << "GEN" << "Cart Only" << -1;
    QTest::newRow("no condition") << "GEN" << b + "Columns | Sega" << -1;
}

void TestValuation::conditionIndex()
{
    QFETCH(QString, code);
    QFETCH(QString, entry);
    QFETCH(int, index);
    QCOMPARE(tallyvault::conditionIndex(entry, *profileByCode(code)), index);
}

void TestValuation::handComputedConsole()
{
    const ConsoleProfile& sms = *profileByCode("SMS");
    const Ownership owned(CatalogueIndex::forConsole("SMS"), smsEntries);
    const CollectionValue v = valueCollection(sms, smsEntries, owned, smsGuide());
    // 5.00 + 5.00 + (4.00 + 1.50) + (6.00 + 3.25) + 20.00 = 44.75, by hand.
    QCOMPARE(v.value, Cents(4475));
    QCOMPARE(v.priced, 5);
    QCOMPARE(v.valued, 7); // the homebrew game owns no catalogue row
    // Missing games with a loose price: Aerial Assault 3.00 and Black Belt 2.50; Bomber Raid
    // has only a CIB price. Owned are six of the 114 games.
    QCOMPARE(v.toComplete, Cents(550));
    QCOMPARE(v.missingPriced, 2);
    QCOMPARE(v.missing, CatalogueIndex::forConsole("SMS").gameCount() - 6);
    QCOMPARE(valueLine(v, "$"), QStringLiteral("Value of your games: $44.75 (5 of 7 priced)"));
    QCOMPARE(toCompleteLine(v, "$"), QStringLiteral("To complete: $5.50 (%1 unpriced)")
                                         .arg(CatalogueIndex::forConsole("SMS").gameCount() - 6 - 2));
    // Every missing game priced: nothing left out, nothing said.
    CollectionValue allPriced = v;
    allPriced.missing = allPriced.missingPriced;
    QCOMPARE(toCompleteLine(allPriced, "$"), QStringLiteral("To complete: $5.50"));
    allPriced.missing = allPriced.missingPriced + 1;
    QCOMPARE(toCompleteLine(allPriced, "$"),
             QStringLiteral("To complete: $5.50 (1 unpriced)"));
}

void TestValuation::summaryFromDataFolder()
{
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("SMS.txt"), cp1252(smsEntries.join("\r\n") + "\r\n"));
    // Wanted: one game missing, one owned (not counted), one text of the user's own.
    TestEnvironment::writeBytes(env.path("SMSwant.txt"),
                                cp1252(b + "ALF | Sega\r\n" + b + "Black Belt | Sega\r\n" + b + "Zzz\r\n"));
    TestEnvironment::writeBytes(env.path("GEN.txt"), cp1252(b + "Columns | Sega | Cart Only\r\n"));

    QStringList lines = summaryLines(readCollectionState());
    QCOMPARE(lines.size(), consoleProfiles().size());
    const qsizetype smsGames = CatalogueIndex::forConsole("SMS").gameCount();
    QCOMPARE(lines.at(0), QStringLiteral("SMS  owned 6 of %1 (%2%), 1 wanted").arg(smsGames).arg(6 * 100 / smsGames));
    QVERIFY2(lines.at(1).startsWith("GEN  owned 1 of "), qPrintable(lines.at(1)));
    QVERIFY2(lines.at(1).endsWith(", 0 wanted"), qPrintable(lines.at(1)));
    QVERIFY2(lines.at(5).startsWith("PICO owned 0 of "), qPrintable(lines.at(5)));

    QVERIFY(writePriceTable(smsGuide()).ok);
    lines = summaryLines(readCollectionState());
    QCOMPARE(lines.at(0), QStringLiteral("SMS  owned 6 of %1 (%2%), value $44.75 (5 of 7 priced), 1 wanted")
                              .arg(smsGames)
                              .arg(6 * 100 / smsGames));
    QVERIFY2(lines.at(1).contains(", value $0.00 (0 of 1 priced), "), qPrintable(lines.at(1)));
}

// 9,300 copies at the largest price a guide may hold pass what a sum can count: the value stays
// at the most it holds and says "more than", in the console's line and in the whole collection.
void TestValuation::sumsNeverWrap()
{
    const ConsoleProfile& sms = *profileByCode("SMS");
    const Cents top = 999999999999999; // 9,999,999,999,999.99
    PriceTable guide;
    guide.currency = QStringLiteral("$");
    GamePrices p;
    p.set(PriceKind::Loose, top);
    p.set(PriceKind::BoxOnly, top);
    guide.add("SMS", b + "Action Fighter | Sega", p);
    guide.add("SMS", b + "Black Belt | Sega", p);
    const QStringList entries(9300, b + "Action Fighter | Sega | Cart & Case");
    const Ownership owned(CatalogueIndex::forConsole("SMS"), entries);
    const CollectionValue v = valueCollection(sms, entries, owned, guide);
    QCOMPARE(v.value, maxCents);
    QCOMPARE(v.priced, 9300);
    QCOMPARE(valueLine(v, "$"), QStringLiteral("Value of your games: more than $92233720368547758.07 (9300 of 9300 priced)"));
    QVERIFY(toCompleteLine(v, "$").startsWith(QStringLiteral("To complete: $9999999999999.99 (")));

    CollectionValue all = v;
    all += v;
    all += v;
    QCOMPARE(all.value, maxCents);
    QCOMPARE(all.toComplete, 3 * top);
    QCOMPARE(all.priced, 27900);
}

QTEST_GUILESS_MAIN(TestValuation)
#include "tst_valuation.moc"
