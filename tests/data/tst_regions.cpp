// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppSettings.h"
#include "CatalogueIndex.h"
#include "CatalogueRegions.h"
#include "CollectionImport.h"
#include "GameCatalogue.h"
#include "Ownership.h"
#include "PriceGuide.h"
#include "Valuation.h"
#include "ConsoleProfile.h"
#include "TestEnvironment.h"

#include <QSettings>
#include <QTest>

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

namespace {
const QString b = QString::fromUtf8("\u2022 ");
const RegionSet usOnly = RegionSet::of(Region::USA);
const RegionSet europe = RegionSet::of(Region::USA) | RegionSet::of(Region::Europe);

QStringList textsOf(const GameCatalogue& catalogue, const QList<qsizetype>& rows)
{
    QStringList out;
    for (qsizetype row : rows)
        out << catalogue.text(row);
    return out;
}
} // namespace

class TestRegions : public QObject {
    Q_OBJECT
private slots:
    void usRowsStayAsTheyWere_data();
    void usRowsStayAsTheyWere();
    void regionalRowsFollowTheChoice_data();
    void regionalRowsFollowTheChoice();
    void serialFindsItsReleases_data();
    void serialFindsItsReleases();
    void copyRegionFromTheNote_data();
    void copyRegionFromTheNote();
    void regionCountsCountCopiesOfTheirRegion();
    void settingReadAsTyped_data();
    void settingReadAsTyped();
    void importRowOwnsTheRegionalRelease();
    void regionalPriceRows_data();
    void regionalPriceRows();
};

void TestRegions::usRowsStayAsTheyWere_data()
{
    QTest::addColumn<QString>("code");
    for (const char* code : {"SMS", "GEN", "SAT", "DC", "GG", "PICO"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// Every region chosen, the US rows are still all there, each text as it was and in the same
// order, and the Genesis picker still builds with the same US rows before the appended ones.
void TestRegions::usRowsStayAsTheyWere()
{
    QFETCH(QString, code);
    const GameCatalogue& us = GameCatalogue::forConsole(code, usOnly);
    const GameCatalogue& all = GameCatalogue::forConsole(code, RegionSet::all());
    QVERIFY(all.size() > us.size());
    QStringList usRowsOfAll;
    qsizetype usBeforeAppended = 0;
    for (qsizetype row = 0; row < all.size(); ++row) {
        if (all.isUsRow(row)) {
            usRowsOfAll << all.text(row);
            if (row < all.builtInRowCount())
                ++usBeforeAppended;
        } else {
            QVERIFY2(!all.regions(row).has(Region::USA), qPrintable(all.text(row)));
            QVERIFY2(!all.text(row).isEmpty(), qPrintable(QString::number(row)));
        }
    }
    QCOMPARE(usRowsOfAll, us.texts());
    QCOMPARE(usBeforeAppended, us.builtInRowCount());
    QCOMPARE(all.text(0), us.text(0)); // the custom preset stays first
}

void TestRegions::regionalRowsFollowTheChoice_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("regions");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("listed");
    const QString asterix = b + QStringLiteral("Asterix (Europe, Brazil) | Sega");
    QTest::newRow("Europe lists a PAL release") << "SMS" << QStringList{"USA", "Europe"} << asterix << true;
    QTest::newRow("Brazil alone lists it too") << "SMS" << QStringList{"Brazil"} << asterix << true;
    QTest::newRow("Japan does not") << "SMS" << QStringList{"USA", "Japan"} << asterix << false;
    QTest::newRow("the US alone does not") << "SMS" << QStringList{"USA"} << asterix << false;
    QTest::newRow("a Japanese Saturn disc") << "SAT" << QStringList{"Japan"}
                                            << b + QStringLiteral("D no Shokutaku (Japan)") << true;
}

void TestRegions::regionalRowsFollowTheChoice()
{
    QFETCH(QString, code);
    QFETCH(QStringList, regions);
    QFETCH(QString, text);
    QFETCH(bool, listed);
    const GameCatalogue& catalogue = GameCatalogue::forConsole(code, RegionSet::fromWords(regions));
    const qsizetype row = catalogue.texts().indexOf(text);
    QCOMPARE(row >= 0, listed);
    if (listed) {
        QVERIFY(!catalogue.isUsRow(row));
        // Among the US rows by its title, not appended after them.
        QVERIFY2(row < catalogue.size() * 6 / 10, qPrintable(QString::number(row)));
        // Its own box, the name the thumbnail sets give it.
        QVERIFY2(BoxArtMap::forConsole(code, RegionSet::fromWords(regions)).path(row).contains(
                     CatalogueIndex::title(text).toString()),
                 qPrintable(BoxArtMap::forConsole(code, RegionSet::fromWords(regions)).path(row)));
    }
}

void TestRegions::serialFindsItsReleases_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("a Saturn serial") << "SAT" << "T-8101G" << QStringList{b + "D no Shokutaku (Japan)"};
    QTest::newRow("typed without its dash, lower case") << "SAT" << "t8101g"
                                                        << QStringList{b + "D no Shokutaku (Japan)"};
    QTest::newRow("a Genesis serial without its regional suffix")
        << "GEN" << "MK-1079" << QStringList{b + "Sonic The Hedgehog 3 | Sega"};
    QTest::newRow("a Genesis serial shared by two regions' releases")
        << "GEN" << "1354-05"
        << QStringList{b + "Legende de Thor, La (Europe) | Sega | 1995",
                       b + "Story of Thor, The (Europe, Korea) | Sega"};
    QTest::newRow("a US row and a PAL row of one cartridge")
        << "GEN" << "00004006-00"
        << QStringList{b + "Super League (Europe, Japan) | Sega | 1989", b + "Tommy Lasorda Baseball | Sega"};
    QTest::newRow("a Dreamcast serial") << "DC" << "HDR-0001" << QStringList{b + "Sonic Adventure | Sega"};
    QTest::newRow("a title is no serial") << "DC" << "Sonic" << QStringList{};
    QTest::newRow("too short to be one") << "GEN" << "10" << QStringList{};
}

void TestRegions::serialFindsItsReleases()
{
    QFETCH(QString, code);
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    const GameCatalogue& catalogue = GameCatalogue::forConsole(code, RegionSet::all());
    QCOMPARE(textsOf(catalogue, catalogue.rowsWithSerial(typed)), found);
}

void TestRegions::copyRegionFromTheNote_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("region"); // -1: none named
    QTest::newRow("a region word as a field") << "• Sonic | Sega | Europe | Cart Only" << int(Region::Europe);
    QTest::newRow("PAL is Europe") << "• Sonic | Sega | PAL" << int(Region::Europe);
    QTest::newRow("NTSC-J is Japan") << "• Sonic | Sega | NTSC-J | * Complete *" << int(Region::Japan);
    QTest::newRow("lower case") << "• Zillion | Sega | brazil" << int(Region::Brazil);
    QTest::newRow("among the import's words") << "• Sonic | Sega | PAL, Classics, Fair | Cart Only"
                                              << int(Region::Europe);
    QTest::newRow("a sentence is a note") << "• Sonic | Sega | Japan import, torn box" << -1;
    QTest::newRow("the title's own regions") << "• Asterix (Europe, Brazil) | Sega" << -1;
    QTest::newRow("no note at all") << "• Sonic" << -1;
}

void TestRegions::copyRegionFromTheNote()
{
    QFETCH(QString, entry);
    QFETCH(int, region);
    const std::optional<Region> r = copyRegion(entry);
    QCOMPARE(r ? int(*r) : -1, region);
}

// USA and Europe chosen on the Master System: a US row without a region word is a US copy, the
// same row with "Europe" a PAL copy, a PAL-only release a PAL copy.
void TestRegions::regionCountsCountCopiesOfTheirRegion()
{
    TestEnvironment env;
    AppSettings::setCatalogueRegions({QStringLiteral("USA"), QStringLiteral("Europe")});
    reloadChosenRegions();
    const GameCatalogue& catalogue = GameCatalogue::forConsole(QStringLiteral("SMS"));
    const CatalogueIndex& index = CatalogueIndex::forConsole(QStringLiteral("SMS"));
    QCOMPARE(index.rowCount(), catalogue.size());
    const QStringList entries{b + "Zillion | Sega", b + "Wonder Boy | Sega | Europe | Cart Only",
                              b + "Asterix (Europe, Brazil) | Sega", b + "My own cart"};
    const Ownership owned(index, entries);
    QCOMPARE(owned.rowOfEntry(3), qsizetype(-1));
    const QList<RegionCount> counts = regionCounts(owned, catalogue, europe);
    QCOMPARE(counts.size(), 2);
    QCOMPARE(counts.at(0).region, Region::USA);
    QCOMPARE(counts.at(0).owned, qsizetype(1)); // Zillion
    QCOMPARE(counts.at(0).games, CatalogueIndex(GameCatalogue::forConsole(QStringLiteral("SMS"), usOnly).texts()).gameCount());
    QCOMPARE(counts.at(1).region, Region::Europe);
    QCOMPARE(counts.at(1).owned, qsizetype(2)); // Wonder Boy's PAL copy, Asterix
    QVERIFY(counts.at(1).games > 100);
    // The PAL hunt list: every PAL game without a PAL copy, and those two are not on it.
    const QList<qsizetype> palMissing = missingInRegion(owned, catalogue, Region::Europe);
    QCOMPARE(palMissing.size(), counts.at(1).games - counts.at(1).owned);
    QVERIFY(!palMissing.contains(owned.rowOfEntry(1)));
    QVERIFY(!palMissing.contains(owned.rowOfEntry(2)));
    QVERIFY(palMissing.contains(owned.rowOfEntry(0))); // a US copy is no PAL copy
    AppSettings::setCatalogueRegions({});
    reloadChosenRegions();
}

void TestRegions::settingReadAsTyped_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("none: the US") << QByteArray() << "USA";
    QTest::newRow("typed by hand") << QByteArray("regions=USA,Europe,Japan") << "USA, Europe, Japan";
    QTest::newRow("blanks and case") << QByteArray("regions=\" europe , JAPAN\"") << "Europe, Japan";
    QTest::newRow("unknown words only: the US") << QByteArray("regions=Mars") << "USA";
}

void TestRegions::settingReadAsTyped()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, chosen);
    TestEnvironment env;
    // Where the settings are kept in this run (the folder is fixed at the first use).
    const QString conf = QSettings(QStringLiteral("Tallyvault"), QStringLiteral("Tallyvault")).fileName();
    QDir().mkpath(QFileInfo(conf).path());
    TestEnvironment::writeBytes(conf, "[catalogue]\n" + line + "\n");
    reloadChosenRegions();
    QCOMPARE(chosenRegions().names(), chosen);
    AppSettings::setCatalogueRegions({});
    reloadChosenRegions();
}

// A row of a collector's file with a PAL release's title and a region column lands on that
// release, as the picker writes it, and owns it.
void TestRegions::importRowOwnsTheRegionalRelease()
{
    TestEnvironment env;
    AppSettings::setCatalogueRegions({QStringLiteral("USA"), QStringLiteral("Europe")});
    reloadChosenRegions();
    const CollectionImportPlan plan = planCollectionImport(
        QStringLiteral("Title,Platform,Region\r\nAsterix,Sega Master System,PAL\r\nZillion,SMS,PAL\r\n"), {}, {});
    QVERIFY2(plan.ok, qPrintable(plan.error));
    QCOMPARE(plan.consoles.size(), 1);
    const QStringList added = plan.consoles.at(0).entries;
    QCOMPARE(added, (QStringList{b + "Asterix (Europe, Brazil) | Sega | PAL", b + "Zillion | Sega | PAL"}));
    QCOMPARE(copyRegion(added.at(0)), std::optional<Region>(Region::Europe));
    const Ownership owned(CatalogueIndex::forConsole(QStringLiteral("SMS")), added);
    const GameCatalogue& catalogue = GameCatalogue::forConsole(QStringLiteral("SMS"));
    QCOMPARE(catalogue.text(owned.rowOfEntry(0)), b + "Asterix (Europe, Brazil) | Sega");
    QCOMPARE(catalogue.text(owned.rowOfEntry(1)), b + "Zillion | Sega");
    AppSettings::setCatalogueRegions({});
    reloadChosenRegions();
}

void TestRegions::regionalPriceRows_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<qint64>("cents"); // -1: not priced
    QTest::newRow("a US copy takes the US price") << b + "Wonder Boy | Sega" << qint64(1000);
    QTest::newRow("a PAL copy of a game sold in the US and Europe takes the PAL price")
        << b + "Wonder Boy | Sega | PAL | Cart Only" << qint64(2000);
    QTest::newRow("a Japanese copy without a Japanese price takes the row's")
        << b + "Wonder Boy | Sega | Japan" << qint64(1000);
    QTest::newRow("a PAL release priced by the PAL console name")
        << b + "Asterix (Europe, Brazil) | Sega" << qint64(3500);
    QTest::newRow("a PAL release with no PAL price is not priced by another row's")
        << b + "Asterix and the Great Rescue (Europe, Brazil) | Sega" << qint64(-1);
}

// A guide's regional console names ("PAL Sega Master System") price the copies of that region,
// and the same game's US row keeps its US price.
void TestRegions::regionalPriceRows()
{
    QFETCH(QString, entry);
    QFETCH(qint64, cents);
    TestEnvironment env;
    AppSettings::setCatalogueRegions({QStringLiteral("USA"), QStringLiteral("Europe")});
    reloadChosenRegions();
    const PriceGuideLoad guide = readPriceGuide("console-name,product-name,loose-price\r\n"
                                                "Sega Master System,Wonder Boy,$10.00\r\n"
                                                "PAL Sega Master System,Wonder Boy,$20.00\r\n"
                                                "PAL Sega Master System,Asterix,$35.00\r\n"
                                                "JP Sega Saturn,Not A Real Game At All,$1.00\r\n",
                                                QStringLiteral("2026-12-01"));
    QVERIFY2(guide.ok, qPrintable(guide.error));
    const QStringList entries{entry};
    const Ownership owned(CatalogueIndex::forConsole(QStringLiteral("SMS")), entries);
    QVERIFY(owned.rowOfEntry(0) >= 0);
    const CollectionValue v = valueCollection(*profileByCode(QStringLiteral("SMS")), entries, owned, guide.table);
    QCOMPARE(v.priced, qsizetype(cents < 0 ? 0 : 1));
    if (cents >= 0)
        QCOMPARE(qint64(v.value), cents);
    AppSettings::setCatalogueRegions({});
    reloadChosenRegions();
}

QTEST_GUILESS_MAIN(TestRegions)
#include "tst_regions.moc"
