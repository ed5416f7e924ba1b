// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CatalogueIndex.h"
#include "CatalogueMatcher.h"
#include "CollectionImport.h"
#include "GameCatalogue.h"
#include "Ownership.h"
#include "PriceGuide.h"
#include "PriceTable.h"
#include "TitleMatcher.h"

#include <QTest>

using namespace tallyvault;

namespace {
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// A small catalogue for what the real tables do not show: two rows of one title, a game whose
// title starts two others, two games whose forms meet.
const QStringList fixtureRows = {
    u("• Custom | Company | Release Date"), // 0
    u("• Tetris | Sega"), // 1
    u("• Tetris | Tengen"), // 2
    u("• Beauty and the Beast: Belle's Quest | Sunsoft"), // 3
    u("• Beauty and the Beast: Roar of the Beast | Sunsoft"), // 4
    u("• Shadow Dancer | Sega"), // 5
    u("• Shadow Dancer: The Secret of Shinobi | Sega"), // 6
    u("• Mutant League Football | Electronic Arts"), // 7
    u("• Mutant League Hockey | Electronic Arts"), // 8
    u("• Castle of Illusion | Sega"), // 9
    u("• 32x Castle of Illusion | Sega"), // 10
};
const QList<CatalogueBlock> fixtureBlocks = {{u("Cartridge"), QString()}, {u("32X"), u("32x ")}};
} // namespace

class TestCatalogueMatcher : public QObject
{
    Q_OBJECT
private slots:
    void realRows_data();
    void realRows();
    void neverGuesses_data();
    void neverGuesses();
    void importLandsLongerTitles();
    void searchShowsAnImportedGameOwnedOnly();
    void guidePricesLongerTitles();
    void findsByOtherNamesAndInitials_data();
    void findsByOtherNamesAndInitials();
};

// Titles as collectors' and sellers' lists write them, against the shipped tables: the row
// each must own, or none.
void TestCatalogueMatcher::realRows_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("fit");
    const int whole = int(TitleFit::Whole), shortened = int(TitleFit::Shortened),
              start = int(TitleFit::StartOfTitle);
    QTest::newRow("subtitle after a numeral") << u("GEN") << u("Columns III: Revenge of Columns")
                                              << u("• Columns III | Vic Tokai") << shortened;
    QTest::newRow("subtitle") << u("GEN") << u("Devilish: The Next Possession") << u("• Devilish | Sage's Creation")
                              << shortened;
    QTest::newRow("Disney's") << u("GEN") << u("Disney's Aladdin") << u("• Aladdin | Sega") << shortened;
    QTest::newRow("Starring") << u("GEN") << u("Castle of Illusion Starring Mickey Mouse")
                              << u("• Castle of Illusion | Sega") << shortened;
    QTest::newRow("subtitle after the title") << u("GEN") << u("Landstalker: The Treasures of King Nole")
                                              << u("• Landstalker | Sega") << shortened;
    QTest::newRow("an ordinal in words") << u("DC") << u("Street Fighter III third strike")
                                         << u("• Street Fighter III: 3rd Strike | Capcom") << shortened;
    QTest::newRow("dash subtitle, lower case") << u("GEN") << u("devilish - the next possession")
                                               << u("• Devilish | Sage's Creation") << shortened;
    QTest::newRow("lead-in and Starring") << u("GEN") << u("Disney's Castle of Illusion Starring Mickey Mouse")
                                          << u("• Castle of Illusion | Sega") << shortened;
    QTest::newRow("MTV's") << u("GEN") << u("MTV's Beavis and Butt-Head") << u("• Beavis and Butt-Head | Viacom")
                           << shortened;
    QTest::newRow("and the left out") << u("GEN") << u("Asterix Great Rescue")
                                      << u("• Asterix and the Great Rescue | Sega") << shortened;
    QTest::newRow("a presenter, in its block")
        << u("GEN") << u("32x Golf Magazine Presents 36 Great Holes Starring Fred Couples")
        << u("• 32x 36 Great Holes starring Fred Couples | Sega | 1994") << shortened;
    QTest::newRow("words in another order") << u("GEN") << u("FIFA 98 - Road to World Cup")
                                            << u("• FIFA: Road to World Cup 98 | Electronic Arts") << shortened;
    QTest::newRow("the start of one title") << u("GEN") << u("Sega CD Power Factory")
                                            << u("• Sega CD Power Factory featuring C+C Music Factory | Sony Imagesoft")
                                            << start;
    // Rows of published collection files and ROM sets.
    QTest::newRow("hyphen, and the left out") << u("GEN") << u("Spiderman and X-Men: Arcade's Revenge")
                                              << u("• Spider-Man and the X-Men: Arcade's Revenge | Flying Edge")
                                              << shortened;
    QTest::newRow("versus") << u("GEN") << u("Bulls versus Blazers and the NBA Playoffs")
                            << u("• Bulls vs Blazers and the NBA Playoffs | Electronic Arts") << shortened;
    QTest::newRow("the last subtitle only") << u("GEN") << u("Star Trek - The Next Generation - Echoes from the Past")
                                            << u("• Star Trek: The Next Generation | Sega") << shortened;
    QTest::newRow("a lead-in and a subtitle") << u("DC") << u("Disney's Donald Duck - Goin' Quackers")
                                              << u("• Donald Duck: Goin' Quackers | Ubi Soft") << shortened;
    QTest::newRow("as it stands first") << u("GEN") << u("Shinobi 3") << u("• Shinobi III: Return of the Ninja Master | Sega")
                                        << whole;
    // What a longer title must not reach.
    QTest::newRow("another number") << u("GEN") << u("Streets of Rage 4: Mr. X Nightmare") << QString() << whole;
    QTest::newRow("a sequel's start") << u("GEN") << u("Sonic the Hedgehog 4: Episode I") << QString() << whole;
    QTest::newRow("the start of two titles") << u("GEN") << u("Sega CD Star Wars") << QString() << whole;
    QTest::newRow("a bundle") << u("DC") << u("Tom Clancy's Rainbow Six - Rogue Spear + Mission Pack")
                              << QString() << whole;
    QTest::newRow("a word then \"in\"") << u("GEN") << u("Lost in Translation") << QString() << whole;
}

void TestCatalogueMatcher::realRows()
{
    QFETCH(QString, code);
    QFETCH(QString, title);
    QFETCH(QString, row);
    QFETCH(int, fit);
    const CatalogueIndex& catalogue = CatalogueIndex::forConsole(code);
    const TitleMatch found = CatalogueMatcher::forConsole(code).matchFit(title);
    QCOMPARE(found.row < 0 ? QString() : catalogue.text(found.row), row);
    if (found.row >= 0)
        QCOMPARE(int(found.fit), fit);
    // A list line written so owns the same row: one rule for the import and the ownership.
    const qsizetype owned = catalogue.owningRow(u("• ") + title + u(" | mint"));
    QCOMPARE(owned < 0 ? QString() : catalogue.text(owned), row);
}

void TestCatalogueMatcher::neverGuesses_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("publisher");
    QTest::addColumn<int>("row");
    QTest::newRow("a subtitle off a title of two rows") << u("Tetris: The Soviet Mind Game") << QString() << -1;
    QTest::newRow("the publisher decides") << u("Tetris: The Soviet Mind Game") << u("Tengen") << 2;
    QTest::newRow("a main title two rows share") << u("Beauty and the Beast: Enchanted") << QString() << -1;
    QTest::newRow("two forms, two games") << u("Shadow Dancer: The Secret of Shinobi: Remix") << QString() << -1;
    QTest::newRow("the start of two titles") << u("Mutant League") << QString() << -1;
    QTest::newRow("one form, one game") << u("Shadow Dancer - Mega Drive Version") << QString() << 5;
    QTest::newRow("the block the prefix names") << u("32x Castle of Illusion Starring Mickey") << QString() << 10;
    QTest::newRow("Starring alone is no title") << u("Starring Mickey Mouse") << QString() << -1;
}

void TestCatalogueMatcher::neverGuesses()
{
    QFETCH(QString, title);
    QFETCH(QString, publisher);
    QFETCH(int, row);
    const CatalogueIndex index(fixtureRows, fixtureBlocks);
    QCOMPARE(index.catalogueMatcher().match(title, -1, publisher), qsizetype(row));
}

// A collector's file whose titles run longer than the catalogue's: every row lands on its game,
// and a second import adds nothing.
void TestCatalogueMatcher::importLandsLongerTitles()
{
    const QString file = u("Title,Platform\n"
                           "Columns III: Revenge of Columns,Sega Genesis\n"
                           "Devilish: The Next Possession,Sega Genesis\n"
                           "Disney's Aladdin,Sega Genesis\n"
                           "Castle of Illusion Starring Mickey Mouse,Genesis\n"
                           "Landstalker: The Treasures of King Nole,Genesis\n"
                           "Street Fighter III third strike,Dreamcast\n");
    const CollectionImportPlan plan = planCollectionImport(file, {}, {});
    QVERIFY2(plan.ok, qPrintable(plan.error));
    QCOMPARE(plan.consoleLines(true),
             QStringList({u("GEN  5 added (5 matched to the catalogue), 0 already in your list"),
                          u("DC   1 added (1 matched to the catalogue), 0 already in your list")}));
    QCOMPARE(plan.consoles.at(0).entries.at(3), u("• Castle of Illusion | Sega"));

    ExistingLists lists;
    for (const ConsoleImport& c : plan.consoles)
        lists.insert(c.code, c.entries);
    const CollectionImportPlan again = planCollectionImport(file, lists, {});
    QCOMPARE(again.toAdd(), 0);
}

// Ctrl+K over a list holding a game under its longer title: owned, and not also missing.
void TestCatalogueMatcher::searchShowsAnImportedGameOwnedOnly()
{
    const CatalogueIndex& catalogue = CatalogueIndex::forConsole(u("GEN"));
    const QStringList entries {u("• Castle of Illusion Starring Mickey Mouse | Sega | * Complete *")};
    const Ownership owned(catalogue, entries);
    const SearchMatches found = searchCollection(u("castle of illusion"), entries, owned, 10);
    QCOMPARE(found.entryCount, 1);
    for (qsizetype row : found.missingRows)
        QVERIFY2(!catalogue.text(row).startsWith(u("• Castle of Illusion |")), qPrintable(catalogue.text(row)));
}

// A guide's longer title prices its game; a variant listed before the game's own row gives way.
void TestCatalogueMatcher::guidePricesLongerTitles()
{
    const QByteArray guide = "console-name,product-name,loose-price\n"
                             "Sega Genesis,Castle of Illusion Starring Mickey Mouse,$12.00\n"
                             "Sega Genesis,Aladdin: Limited Edition,$90.00\n"
                             "Sega Genesis,Aladdin,$6.00\n";
    const PriceGuideLoad g = readPriceGuide(guide, u("2026-01-02"));
    QVERIFY2(g.ok, qPrintable(g.error));
    QCOMPARE(g.unmatched, 0);
    const GamePrices* castle = g.table.find(u("GEN"), u("• Castle of Illusion | Sega"));
    QVERIFY(castle);
    QCOMPARE((*castle)[PriceKind::Loose], Cents(1200));
    const GamePrices* aladdin = g.table.find(u("GEN"), u("• Aladdin | Sega"));
    QVERIFY(aladdin);
    QCOMPARE((*aladdin)[PriceKind::Loose], Cents(600));
}

// What the picker and Ctrl+K find: a title's initials with its number, and the names its
// Japanese or European release carries.
void TestCatalogueMatcher::findsByOtherNamesAndInitials_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("first");
    QTest::newRow("sor2") << u("GEN") << u("sor2") << u("• Streets of Rage 2 | Sega");
    QTest::newRow("mk3") << u("GEN") << u("mk3") << u("• Mortal Kombat 3 | Williams");
    QTest::newRow("mvc2") << u("DC") << u("mvc2") << u("• Marvel vs. Capcom 2 | Capcom");
    QTest::newRow("bare knuckle") << u("GEN") << u("bare knuckle") << u("• Streets of Rage | Sega");
    QTest::newRow("bare knuckle 3") << u("GEN") << u("bare knuckle iii") << u("• Streets of Rage 3 | Sega");
    QTest::newRow("vampire killer") << u("GEN") << u("vampire killer") << u("• Castlevania: Bloodlines | Konami");
    QTest::newRow("rockman mega world") << u("GEN") << u("rockman mega world")
                                        << u("• Mega Man: The Wily Wars | Capcom");
    QTest::newRow("biohazard") << u("SAT") << u("biohazard") << u("• Resident Evil | Capcom/Adventure");
    QTest::newRow("jet set radio") << u("DC") << u("jet set radio") << u("• Jet Grind Radio | Sega");
    QTest::newRow("story of thor 2") << u("SAT") << u("story of thor 2") << u("• The Legend of Oasis | Sega/RPG");
    // Initials need the number: "sor" is no title's.
    QTest::newRow("no number, no initials") << u("GEN") << u("sor") << QString();
}

void TestCatalogueMatcher::findsByOtherNamesAndInitials()
{
    QFETCH(QString, code);
    QFETCH(QString, typed);
    QFETCH(QString, first);
    const CatalogueIndex& catalogue = CatalogueIndex::forConsole(code);
    for (const QList<qsizetype>& found : {catalogue.matcher().find(typed), catalogue.matcher().findInText(typed)}) {
        if (first.isEmpty()) {
            for (qsizetype row : found)
                QVERIFY2(!catalogue.text(row).startsWith(u("• Streets of Rage")), qPrintable(catalogue.text(row)));
            continue;
        }
        QVERIFY(!found.isEmpty());
        QCOMPARE(catalogue.text(found.constFirst()), first);
    }
}

QTEST_GUILESS_MAIN(TestCatalogueMatcher)
#include "tst_cataloguematcher.moc"
