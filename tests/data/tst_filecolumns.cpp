// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CatalogueIndex.h"
#include "CollectionImport.h"
#include "ConsoleProfile.h"
#include "HuntList.h"
#include "Ownership.h"
#include "ImportText.h"
#include "PriceGuide.h"
#include "PriceTable.h"

#include <QTest>

using namespace tallyvault;

namespace {
QString u(const char* s)
{
    return QString::fromUtf8(s);
}
} // namespace

// Columns as real collection files and price lists name them.
class TestFileColumns : public QObject
{
    Q_OBJECT
private slots:
    void importReadsTheirColumns_data();
    void importReadsTheirColumns();
    void noConsoleColumn();
    void guideReadsTheirColumns_data();
    void guideReadsTheirColumns();
    void htmlEntities_data();
    void htmlEntities();
    void nearestSpelling_data();
    void nearestSpelling();
    void importRespellsWhatTheListCannotHold();
    void saturnWantListSplitsPublisherAndGenre();
};

void TestFileColumns::importReadsTheirColumns_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("entry");
    QTest::newRow("a Zone column is the region")
        << u("Title,Console,Zone,Price\nStreets of Rage 2,Sega Genesis,PAL,12\n")
        << u("• Streets of Rage 2 | Sega | PAL, paid 12");
    QTest::newRow("entities in a scraped title")
        << u("Title,Platform\nAdventures of Batman &amp; Robin,Genesis\n")
        << u("• Adventures of Batman & Robin, The | Sega");
    QTest::newRow("beaten goes into the note") << u("name,platform,status\nGunstar Heroes,GEN,beaten\n")
                                               << u("• Gunstar Heroes | Sega | beaten");
    QTest::newRow("loaned goes into the note") << u("Title,Platform,Status,Notes\nGunstar Heroes,GEN,loaned,to Sam\n")
                                               << u("• Gunstar Heroes | Sega | to Sam, loaned");
    QTest::newRow("owned says nothing more") << u("Title,Platform,Status\nGunstar Heroes,GEN,Owned\n")
                                             << u("• Gunstar Heroes | Sega");
}

void TestFileColumns::importReadsTheirColumns()
{
    QFETCH(QString, file);
    QFETCH(QString, entry);
    const CollectionImportPlan plan = planCollectionImport(file, {}, {});
    QVERIFY2(plan.ok, qPrintable(plan.error));
    QCOMPARE(plan.consoles.size(), 1);
    QCOMPARE(plan.consoles.at(0).entries, QStringList {entry});
}

// A top list with no console column: refused as it stands, saying the console is what is
// missing; with the console given, every row goes onto it.
void TestFileColumns::noConsoleColumn()
{
    const QString file = u("Rank,Title\n1,Gunstar Heroes\n2,Devilish: The Next Possession\n");
    const CollectionImportPlan refused = planCollectionImport(file, {}, {});
    QVERIFY(!refused.ok);
    QVERIFY(refused.consoleUnknown);
    ImportOptions onGenesis;
    onGenesis.console = u("GEN");
    const CollectionImportPlan plan = planCollectionImport(file, {}, onGenesis);
    QVERIFY2(plan.ok, qPrintable(plan.error));
    QVERIFY(!plan.consoleUnknown);
    QCOMPARE(plan.consoleLines(true),
             QStringList {u("GEN  2 added (2 matched to the catalogue), 0 already in your list")});
    // A file that lacks the titles is refused for that, not for the console.
    QVERIFY(!planCollectionImport(u("Rank,Score\n1,2\n"), {}, {}).consoleUnknown);
}

void TestFileColumns::guideReadsTheirColumns_data()
{
    QTest::addColumn<QByteArray>("guide");
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("loose");
    QTest::addColumn<int>("cib");
    QTest::addColumn<int>("sealed");
    QTest::newRow("a scrape's _val columns, day/month/year")
        << QByteArray("game,console,loose_val,complete_val,new_val,date\n"
                      "Gunstar Heroes,Sega Genesis,30.00,55.00,210.00,14/03/2020\n"
                      "Columns,Sega Genesis,5.00,9.00,40.00,02/03/2020\n")
        << u("2020-03-14") << 3000 << 5500 << 21000;
    QTest::newRow("bare words, an ISO date")
        << QByteArray("Title,Platform,Loose,CIB,Sealed,Date\nGunstar Heroes,Genesis,$31,$56,$200,2019-11-02\n")
        << u("2019-11-02") << 3100 << 5600 << 20000;
    QTest::newRow("_price columns, Complete and New, month first when the day says so")
        << QByteArray("name,system,loose_price,Complete,New,date\nGunstar Heroes,Genesis,29,54,199,03/14/2020\n")
        << u("2020-03-14") << 2900 << 5400 << 19900;
    QTest::newRow("no date column: the day given")
        << QByteArray("product-name,console-name,loose-price\nGunstar Heroes,Sega Genesis,$30\n") << u("2026-01-02")
        << 3000 << -1 << -1;
}

void TestFileColumns::guideReadsTheirColumns()
{
    QFETCH(QByteArray, guide);
    QFETCH(QString, date);
    QFETCH(int, loose);
    QFETCH(int, cib);
    QFETCH(int, sealed);
    const PriceGuideLoad g = readPriceGuide(guide, u("2026-01-02"));
    QVERIFY2(g.ok, qPrintable(g.error));
    QCOMPARE(g.table.date, date);
    const GamePrices* p = g.table.find(u("GEN"), u("• Gunstar Heroes | Sega"));
    QVERIFY(p);
    const auto cents = [](int c) { return c < 0 ? std::optional<Cents>() : std::optional<Cents>(Cents(c)); };
    QCOMPARE((*p)[PriceKind::Loose], cents(loose));
    QCOMPARE((*p)[PriceKind::Cib], cents(cib));
    QCOMPARE((*p)[PriceKind::New], cents(sealed));
}

void TestFileColumns::htmlEntities_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("text");
    QTest::newRow("named") << u("Batman &amp; Robin &quot;Deluxe&quot;") << u("Batman & Robin \"Deluxe\"");
    QTest::newRow("numbers") << u("Pok&#233;mon &#x2019;98") << u("Pokémon \u2019" "98");
    QTest::newRow("no entity") << u("Tom & Jerry &amp") << u("Tom & Jerry &amp");
    QTest::newRow("unknown name kept") << u("R&D;&foo;") << u("R&D;&foo;");
    QTest::newRow("a control character kept as written") << u("A&#0;B") << u("A&#0;B");
}

void TestFileColumns::htmlEntities()
{
    QFETCH(QString, cell);
    QFETCH(QString, text);
    QCOMPARE(decodeHtmlEntities(cell), text);
}

void TestFileColumns::nearestSpelling_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("bad");
    QTest::newRow("a macron") << u("Ōkami") << u("Okami") << QString();
    QTest::newRow("a quotation mark the set lacks") << u("‟Nights‟") << u("\"Nights\"") << QString();
    QTest::newRow("full-width letters") << u("ＳＥＧＡ") << u("SEGA") << QString();
    QTest::newRow("what the set holds stays") << u("Pokémon “Gold” – Œuvre…") << u("Pokémon “Gold” – Œuvre…")
                                              << QString();
    QTest::newRow("Japanese has no near spelling") << u("Ōkami 大神") << u("Ōkami 大神") << u("大");
    QTest::newRow("an emoji") << u("Sonic 🦔") << u("Sonic 🦔") << u("🦔");
}

void TestFileColumns::nearestSpelling()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QFETCH(QString, bad);
    QString found;
    QCOMPARE(nearestCp1252(text, &found), written);
    QCOMPARE(found, bad);
}

// Rows the list cannot hold as they are: written in the nearest spelling, the file's text kept
// in the report; a row with no near spelling is refused naming its character.
void TestFileColumns::importRespellsWhatTheListCannotHold()
{
    const QString file = u("Title,Platform,Notes\n"
                           "Ōkami Den,Genesis,\n"
                           "Gunstar Heroes,Genesis,‟mint‟\n"
                           "大神,Genesis,\n");
    const CollectionImportPlan plan = planCollectionImport(file, {}, {});
    QVERIFY2(plan.ok, qPrintable(plan.error));
    QCOMPARE(plan.consoles.at(0).entries,
             QStringList({u("• Okami Den"), u("• Gunstar Heroes | Sega | \"mint\"")}));
    QCOMPARE(plan.respelledLines(true),
             QStringList({u("Written in the nearest spelling the list can hold, 2 rows:"),
                          u("    line 2: Ōkami Den,Genesis,"), u("      written as: • Okami Den"),
                          u("    line 3: Gunstar Heroes,Genesis,‟mint‟"),
                          u("      written as: • Gunstar Heroes | Sega | \"mint\"")}));
    QCOMPARE(plan.skippedLines(false),
             QStringList({u("Skipped 1 row:"), u("  holds \"大\", a character the list cannot store: 1 row"),
                          u("    lines 4")}));
}

// The Saturn table's "Publisher/Genre" field is two columns of the want list; another
// console's publisher stays whole.
void TestFileColumns::saturnWantListSplitsPublisherAndGenre()
{
    for (const auto& [code, row, line] :
         {std::tuple {u("SAT"), u("• Nights into Dreams... | Sega/Action"), u("Saturn,Nights into Dreams...,Sega,Action,,,,yes")},
          std::tuple {u("GEN"), u("• Ecco the Dolphin | Sega"), u("Genesis / 32x / CD,Ecco the Dolphin,Sega,,,,,yes")}}) {
        const CatalogueIndex& catalogue = CatalogueIndex::forConsole(code);
        const Ownership owned(catalogue, {});
        const qsizetype wanted = catalogue.owningRow(row);
        QVERIFY(wanted > 0);
        const ConsoleProfile& profile = *profileByCode(code);
        const QString csv = QString::fromUtf8(huntCsvBytes(profile, huntGames(profile, owned, {wanted}, {})));
        QVERIFY2(csv.contains(u("Console,Title,Publisher,Genre,Loose,CIB,New,Wanted\r\n") + line + u("\r\n")),
                 qPrintable(csv));
    }
}

QTEST_GUILESS_MAIN(TestFileColumns)
#include "tst_filecolumns.moc"
