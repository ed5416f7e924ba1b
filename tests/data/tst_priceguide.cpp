// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CatalogueIndex.h"
#include "CollectionState.h"
#include "ConsoleProfile.h"
#include "Ownership.h"
#include "PriceGuide.h"
#include "PriceTable.h"
#include "TestEnvironment.h"
#include "Valuation.h"

#include <QTest>

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

namespace {
const QString b = QString::fromUtf8("\u2022 ");
const QString guideFile = QStringLiteral("prices/pricecharting-sega-2026-03-01.csv");

std::optional<Cents> priceOf(const PriceTable& t, const char* code, const QString& row, PriceKind kind)
{
    const GamePrices* p = t.find(QString::fromLatin1(code), row);
    return p ? (*p)[kind] : std::nullopt;
}

qsizetype pricedOf(const PriceGuideLoad& g, const char* code)
{
    for (const ConsolePricing& c : g.consoles)
        if (c.code == QLatin1String(code))
            return c.priced;
    return -1;
}
} // namespace

class TestPriceGuide : public QObject
{
    Q_OBJECT
private slots:
    void relatesRowsToCatalogue();
    void barcodeForms_data();
    void barcodeForms();
    void barcodesKeptAndFound();
    void pricesByCondition();
    void otherSpellings_data();
    void otherSpellings();
    void refused_data();
    void refused();
    void replacedWhole();
    void doubtfulPricesSkipped_data();
    void doubtfulPricesSkipped();
};

// A guide as a price site exports it: rows of every platform and region, a variant spelling,
// a second row for one game, a price nobody can read.
void TestPriceGuide::relatesRowsToCatalogue()
{
    const PriceGuideLoad g = readPriceGuideFile(TestEnvironment::fixture(guideFile));
    QVERIFY2(g.ok, qPrintable(g.error));
    QCOMPARE(g.table.date, QStringLiteral("2026-03-01")); // from the file's name
    QCOMPARE(g.table.currency, QStringLiteral("$"));
    QCOMPARE(g.rows, 14);
    QCOMPARE(g.otherConsoles, 1); // the NES game
    QCOMPARE(g.unmatched, 1);
    QCOMPARE(g.duplicates, 1);
    QCOMPARE(g.unreadablePrices, 1);
    QCOMPARE(g.matched, 11);

    const PriceTable& t = g.table;
    QCOMPARE(priceOf(t, "GEN", b + "Sonic The Hedgehog | Sega", PriceKind::Loose), Cents(450)); // the first row's
    QCOMPARE(priceOf(t, "GEN", b + "Sonic The Hedgehog | Sega", PriceKind::BoxOnly), Cents(525));
    // The PAL row prices the PAL copies of the same game, apart from its US price.
    QCOMPARE(priceOf(t, "GEN@Europe", b + "Sonic The Hedgehog | Sega", PriceKind::Loose), Cents(300));
    QCOMPARE(priceOf(t, "GEN", b + "Streets of Rage 2 | Sega", PriceKind::New), Cents(112000));
    // One title on two blocks: the console name says which.
    QCOMPARE(priceOf(t, "GEN", b + "Ecco the Dolphin | Sega", PriceKind::Loose), Cents(600));
    QCOMPARE(priceOf(t, "GEN", b + "Sega CD Ecco the Dolphin | Sega", PriceKind::Loose), Cents(1000));
    QCOMPARE(priceOf(t, "GEN", b + "32x Doom | ID Software | 1994", PriceKind::Cib), Cents(4000));
    QCOMPARE(priceOf(t, "GEN", b + "Addams Family, The | Flying Edge", PriceKind::Loose), Cents(800));
    QCOMPARE(priceOf(t, "GEN", b + "Columns | Sega", PriceKind::Loose), std::nullopt); // "call us"
    QCOMPARE(priceOf(t, "GEN", b + "Columns | Sega", PriceKind::Cib), Cents(800));
    QVERIFY(!t.find("GEN", b + "Altered Beast | Sega")); // a row without prices prices nothing
    QCOMPARE(priceOf(t, "SAT", b + "Nights into Dreams... | Sega/Action", PriceKind::New), Cents(7500));

    QCOMPARE(pricedOf(g, "GEN"), 7);
    QCOMPARE(pricedOf(g, "SMS"), 1);
    QCOMPARE(pricedOf(g, "SAT"), 1);
    QCOMPARE(pricedOf(g, "DC"), 0);
    QCOMPARE(PriceGuideLoad::pricedLine(g.consoles.at(0)),
             QStringLiteral("Priced 1 of %1 catalogue games").arg(CatalogueIndex::forConsole("SMS").gameCount()));
    QCOMPARE(g.notes(), (QStringList{"1 row of these consoles names no catalogue game, or more than one alike.",
                                     "1 row names a game an earlier row priced already (the first was kept).",
                                     "1 row is of another platform or another region's release.",
                                     "1 price could not be read and was skipped."}));
}

// The guide kept, then a Genesis list valued by it; every figure below is worked out by hand.
void TestPriceGuide::pricesByCondition()
{
    TestEnvironment env;
    const PriceGuideLoad g = readPriceGuideFile(TestEnvironment::fixture(guideFile));
    QVERIFY(keepPriceGuide(g).ok);
    const QStringList entries{
        b + "32x Doom | ID Software | 1994 | * Complete *",    // CIB 40.00
        b + "Altered Beast | Sega",                            // the guide has no price: unpriced
        b + "Columns | Sega | Cart Only",                      // loose unreadable: unpriced
        b + "Sega CD Ecco the Dolphin | Sega | Disc Only",     // no Genesis label: loose 10.00
        b + "Sonic The Hedgehog | Sega | Cart & Box",          // 4.50 + box 5.25 = 9.75
        b + "Sonic The Hedgehog | Sega | Cart & Manual",       // 4.50 + manual 2.00 = 6.50
        b + "Streets of Rage 2 | Sega | * Sealed *",           // new 1,120.00
    };
    TestEnvironment::writeBytes(env.path("GEN.txt"), [&] {
        QByteArray bytes;
        for (const QString& e : entries)
            bytes += "\x95" + e.mid(1).toLatin1() + "\r\n";
        return bytes;
    }());
    const CollectionState state = readCollectionState();
    QVERIFY(state.hasGuide);
    const CollectionValue& v = state.consoles.at(1).value;
    // 40.00 + 10.00 + 9.75 + 6.50 + 1120.00 = 1186.25
    QCOMPARE(v.value, Cents(118625));
    QCOMPARE(v.priced, 5);
    QCOMPARE(v.valued, 7);
    // Missing games with a loose price: Ecco the Dolphin 6.00 and The Addams Family 8.00.
    QCOMPARE(v.toComplete, Cents(1400));
    QCOMPARE(valueLine(v, state.prices.currency), QStringLiteral("Value of your games: $1186.25 (5 of 7 priced)"));
    QCOMPARE(v.missingPriced, 2);
    // The sum says how many missing games it leaves out for want of a price.
    QCOMPARE(toCompleteLine(v, state.prices.currency),
             QStringLiteral("To complete: $14.00 (%1 unpriced)")
                 .arg(v.missing - 2));
    QVERIFY2(summaryLines(state).at(1).contains(", value $1186.25 (5 of 7 priced), "), qPrintable(summaryLines(state).at(1)));
}

void TestPriceGuide::otherSpellings_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("cents");
    QTest::addColumn<QString>("currency");
    const QString alf = b + "ALF | Sega";
    QTest::newRow("semicolons, decimal comma, euro")
        << QByteArray("Console;Title;Loose price;CIB price\r\nSega Master System;ALF;12,34 \xe2\x82\xac;20,00 \xe2\x82\xac\r\n")
        << alf << int(PriceKind::Loose) << 1234 << QString(QChar(0x20AC));
    QTest::newRow("a price in pennies")
        << QByteArray("console-name,product-name,price-in-pennies\nSega Master System,ALF,1234\n") << alf
        << int(PriceKind::Loose) << 1234 << "$";
    QTest::newRow("a named price in pennies")
        << QByteArray("console-name,product-name,cib-price-in-pennies\nMaster System,alf,2500\n") << alf
        << int(PriceKind::Cib) << 2500 << "$";
    QTest::newRow("Windows-1252, pound, tabs")
        << QByteArray("Platform\tGame\tLoose Price\nSMS\tALF\t\xa3" "3.99\n") << alf << int(PriceKind::Loose) << 399
        << QString(QChar(0x00A3));
}

void TestPriceGuide::otherSpellings()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, row);
    QFETCH(int, kind);
    QFETCH(int, cents);
    QFETCH(QString, currency);
    const PriceGuideLoad g = readPriceGuide(csv, "2026-01-02");
    QVERIFY2(g.ok, qPrintable(g.error));
    QCOMPARE(priceOf(g.table, "SMS", row, PriceKind(kind)), Cents(cents));
    QCOMPARE(g.table.currency, currency);
}

void TestPriceGuide::refused_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("says");
    QTest::newRow("no title, no price") << QByteArray("id,thing,when\n1,2,3\n")
                                        << "no title column and no price column. Its columns are: \"id\", \"thing\", \"when\".";
    QTest::newRow("no price") << QByteArray("console-name,product-name,release-date\nSega Genesis,Columns,1990\n")
                              << "no price column";
    QTest::newRow("no title") << QByteArray("console-name,loose-price\nSega Genesis,$1.00\n") << "no title column";
    QTest::newRow("no console") << QByteArray("product-name,loose-price\nColumns,$1.00\n") << "no console column";
    QTest::newRow("prices no game") << QByteArray("console-name,product-name,loose-price\nNES,Zelda,$1.00\n")
                                    << "prices none of the catalogue's games";
    QTest::newRow("header only") << QByteArray("console-name,product-name,loose-price\r\n")
                                 << "prices none of the catalogue's games";
    QTest::newRow("broken quotes") << QByteArray("console-name,product-name,loose-price\nSega Genesis,\"Columns,$1\n")
                                   << "cannot be read";
    QTest::newRow("empty") << QByteArray() << "empty";
}

void TestPriceGuide::refused()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, says);
    TestEnvironment env;
    const QByteArray kept = "console,catalogue-row,loose-cents\r\nSMS,x,1\r\n";
    TestEnvironment::writeBytes(env.path("prices.csv"), kept);
    const PriceGuideLoad g = readPriceGuide(csv, "2026-01-02");
    QVERIFY(!g.ok);
    QVERIFY2(g.error.contains(says), qPrintable(g.error));
    QVERIFY(!keepPriceGuide(g).ok);
    QCOMPARE(TestEnvironment::readBytes(env.path("prices.csv")), kept);
}

// A new guide replaces the old one whole: no price of the old guide survives it.
void TestPriceGuide::replacedWhole()
{
    TestEnvironment env;
    QVERIFY(keepPriceGuide(readPriceGuideFile(TestEnvironment::fixture(guideFile))).ok);
    const QByteArray first = TestEnvironment::readBytes(env.path("prices.csv"));
    QVERIFY(first.startsWith("console,catalogue-row,loose-cents,cib-cents,new-cents,box-only-cents,manual-only-cents,"
                             "guide-date,currency\r\n"));
    QVERIFY(first.contains("\r\nGEN,\xe2\x80\xa2 Sonic The Hedgehog | Sega,450,1200,6000,525,200,2026-03-01,$\r\n"));
    QVERIFY(first.contains("\r\nGEN,\"\xe2\x80\xa2 Addams Family, The | Flying Edge\",800,1900,,,,2026-03-01,$\r\n"));

    const PriceGuideLoad second = readPriceGuide("console-name,product-name,loose-price\nSega Master System,ALF,$8.00\n",
                                                 "2026-04-01");
    QVERIFY(keepPriceGuide(second).ok);
    const PriceTableRead back = readPriceTable();
    QVERIFY(back.ok);
    QCOMPARE(back.table.rows().size(), 1);
    QCOMPARE(back.table.date, QStringLiteral("2026-04-01"));
    QCOMPARE(priceOf(back.table, "SMS", b + "ALF | Sega", PriceKind::Loose), Cents(800));
    QVERIFY(!back.table.find("GEN", b + "Sonic The Hedgehog | Sega"));
}

void TestPriceGuide::doubtfulPricesSkipped_data()
{
    QTest::addColumn<QByteArray>("rows"); // under console-name,product-name,loose-price,cib-price
    QTest::addColumn<int>("looseAlf");    // cents; -1: not priced
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QStringList>("notes");
    QTest::newRow("a dollar price with three decimals")
        << QByteArray("Sega Master System,ALF,$12.345,$20.00\n") << -1 << "$"
        << QStringList{"1 price could be read two ways (\"$12.345\": a decimal point, or a thousands separator?) "
                       "and was skipped."};
    QTest::newRow("a euro price with three decimals")
        << QByteArray("Sega Master System,ALF,\"12,345 \xe2\x82\xac\",\"1.234 \xe2\x82\xac\"\n"
                      "Sega Master System,Zillion,\"5,000 \xe2\x82\xac\",\n")
        << -1 << QString::fromUtf8("\u20ac")
        << QStringList{QString::fromUtf8("2 prices could be read two ways (such as \"12,345 \u20ac\": a decimal "
                                         "point, or a thousands separator?) and were skipped.")};
    QTest::newRow("thousands as the currency groups them")
        << QByteArray("Sega Master System,ALF,\"$1,234\",\n") << 123400 << "$" << QStringList();
    QTest::newRow("a euro price in a dollar guide")
        << QByteArray("Sega Master System,ALF,$8.00,\"20,00 \xe2\x82\xac\"\n") << 800 << "$"
        << QStringList{QString::fromUtf8("1 price in \u20ac, not in the guide's $, was skipped.")};
    QTest::newRow("a dollar price in a euro guide")
        << QByteArray("Sega Master System,ALF,\"8,00 \xe2\x82\xac\",\n"
                      "Sega Master System,Zillion,$4.00,$9.00\n")
        << 800 << QString::fromUtf8("\u20ac")
        << QStringList{QString::fromUtf8("2 prices in another currency (such as $) than the guide's \u20ac were "
                                         "skipped.")};
}

// A price that reads two ways, or one in another currency than the guide's, is never taken as
// something it may not be: it is left out and counted.
void TestPriceGuide::doubtfulPricesSkipped()
{
    QFETCH(QByteArray, rows);
    QFETCH(int, looseAlf);
    QFETCH(QString, currency);
    QFETCH(QStringList, notes);
    const PriceGuideLoad g
        = readPriceGuide("console-name,product-name,loose-price,cib-price\n" + rows,
                         "2026-01-02");
    QVERIFY2(g.ok, qPrintable(g.error));
    QCOMPARE(g.table.currency, currency);
    QCOMPARE(priceOf(g.table, "SMS", b + "ALF | Sega", PriceKind::Loose),
             looseAlf < 0 ? std::nullopt : std::optional<Cents>(looseAlf));
    QCOMPARE(g.notes(), notes);
}

void TestPriceGuide::barcodeForms_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("key");
    QTest::newRow("UPC-A") << "010086010862" << "010086010862";
    QTest::newRow("UPC with blanks and dashes") << "0 10086-01086 2" << "010086010862";
    QTest::newRow("EAN-13 of a UPC") << "0010086010862" << "010086010862";
    QTest::newRow("European EAN-13") << "4974365635041" << "4974365635041";
    QTest::newRow("EAN-8") << "96385074" << "96385074";
    QTest::newRow("a year is no barcode") << "1995" << "";
    QTest::newRow("a serial is no barcode") << "T-8101G" << "";
    QTest::newRow("too long") << "123456789012345" << "";
}

void TestPriceGuide::barcodeForms()
{
    QFETCH(QString, typed);
    QFETCH(QString, key);
    QCOMPARE(barcodeKey(typed), key);
}

// A guide's "upc" column gives each priced release its barcode: kept in prices.csv, read back,
// and found by any form of it, on its own console only.
void TestPriceGuide::barcodesKeptAndFound()
{
    TestEnvironment env;
    const PriceGuideLoad guide = readPriceGuide("id,console-name,product-name,loose-price,upc\r\n"
                                                "1,Sega Genesis,Gunstar Heroes,$40.00,010086012507\r\n"
                                                "2,Sega Genesis,Sonic the Hedgehog,$8.00,\r\n"
                                                "3,Sega Master System,Wonder Boy,$10.00,010086050066\r\n",
                                                QStringLiteral("2026-12-01"));
    QVERIFY2(guide.ok, qPrintable(guide.error));
    QVERIFY(keepPriceGuide(guide).ok);
    const PriceTableRead kept = readPriceTable();
    QVERIFY2(kept.ok, qPrintable(kept.error));
    const QList<const PricedRow*> found = kept.table.rowsWithBarcode(QStringLiteral("GEN"), u"0010086012507");
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.constFirst()->rowText, b + "Gunstar Heroes | Sega");
    QVERIFY(kept.table.rowsWithBarcode(QStringLiteral("SMS"), u"010086012507").isEmpty());
    QCOMPARE(kept.table.rowsWithBarcode(QStringLiteral("SMS"), u"010086050066").size(), 1);
    QCOMPARE(kept.table.csvBytes(), guide.table.csvBytes());

    // A guide without barcodes keeps the file as it always was: no barcode column.
    const PriceGuideLoad plain = readPriceGuide("console-name,product-name,loose-price\r\nSega Genesis,Gunstar Heroes,$40.00\r\n",
                                                QStringLiteral("2026-12-01"));
    QVERIFY(plain.ok);
    QVERIFY(!plain.table.csvBytes().contains("barcode"));
}

QTEST_GUILESS_MAIN(TestPriceGuide)
#include "tst_priceguide.moc"
