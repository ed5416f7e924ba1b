// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CatalogueIndex.h"
#include "CollectionStore.h"
#include "GameCatalogue.h"
#include "Ownership.h"
#include "TextFold.h"

#include <QTest>

using namespace tallyvault;

namespace {
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// A small catalogue with the shapes the real ones have: the custom preset, a row with a year,
// accents, doubled blanks, the blank row, a title two rows share, a title-only row.
const QStringList fixtureRows = {
    u("• Custom | Company | Release Date"),                          // 0
    u("• 32x Doom | ID Software | 1994"),                             // 1
    u("• Crüe Ball | Electronic Arts"),                               // 2
    u("• Sonic the Hedgehog | Sega"),                                 // 3
    u("• Super Street Fighter II:  The New Challengers | Capcom"),    // 4
    u("• "),                                                          // 5
    u("• Tetris | Sega"),                                             // 6
    u("• Tetris | Tengen"),                                           // 7
    u("• Addams Family, The"),                                        // 8
    u("• Sid Meier's Pirates! Gold | MicroProse"),                    // 9
    u("• Sega CD Sonic CD | Sega"),                                   // 10
};
const QList<CatalogueBlock> fixtureBlocks = {{"Cartridge", ""}, {"32X", "32x "}, {"Sega CD", "Sega CD "}};
} // namespace

class TestOwnership : public QObject
{
    Q_OBJECT
private slots:
    void owningRow_data();
    void owningRow();
    void everyPickedRowOwnsItself_data();
    void everyPickedRowOwnsItself();
    void realRowsTypedAnotherWay_data();
    void realRowsTypedAnotherWay();
    void countsCopiesAndMissing();
    void reuseAfterAChangeMatchesAFreshBuild_data();
    void reuseAfterAChangeMatchesAFreshBuild();
    void genesisBlocks();
    void ownedLineRoundsDown_data();
    void ownedLineRoundsDown();
    void searchWords_data();
    void searchWords();
    void searchCollectionRanksAndCounts();
};

void TestOwnership::owningRow_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("row");
    // Added from the picker: the row's text, then note and condition.
    QTest::newRow("picked, note and condition") << u("• Sonic the Hedgehog | Sega | Mint | Cart Only") << 3;
    QTest::newRow("picked row with a year") << u("• 32x Doom | ID Software | 1994 | Boxed") << 1;
    QTest::newRow("title-only row with a note") << u("• Addams Family, The | Cart & Box") << 8;
    // Typed by hand.
    QTest::newRow("case and blanks") << u("•sonic THE hedgehog|SEGA") << 3;
    QTest::newRow("no bullet") << u("Sonic the Hedgehog | Sega") << 3;
    QTest::newRow("accent left off") << u("• Crue Ball | Electronic Arts") << 2;
    QTest::newRow("accent, upper case") << u("• CRÜE BALL | electronic arts") << 2;
    QTest::newRow("one blank where the row has two") << u("• Super Street Fighter II: The New Challengers | Capcom") << 4;
    QTest::newRow("typographic apostrophe") << u("• Sid Meier’s Pirates! Gold | MicroProse") << 9;
    QTest::newRow("title alone, unique") << u("• sonic the hedgehog") << 3;
    QTest::newRow("title and another publisher") << u("• Sonic the Hedgehog | Sega Classics") << 3;
    QTest::newRow("year left off") << u("• 32x Doom | id Software") << 1;
    QTest::newRow("prefixed block title") << u("• Sega CD Sonic CD | Sega | Disc Only") << 10;
    // Doubles: a title two rows share needs its publisher.
    QTest::newRow("shared title, publisher given") << u("• Tetris | Tengen | Sealed") << 7;
    QTest::newRow("shared title alone") << u("• Tetris") << -1;
    QTest::newRow("shared title, unknown publisher") << u("• Tetris | Nintendo") << -1;
    // Typed another way: the title matcher decides for entries the rules above leave out.
    QTest::newRow("a short word left out") << u("• Sonic Hedgehog | Sega | Mint") << 3;
    QTest::newRow("numeral as a number") << u("• Super Street Fighter 2 - The New Challengers | Capcom") << 4;
    QTest::newRow("punctuation left out") << u("• Sid Meiers Pirates Gold | MicroProse") << 9;
    QTest::newRow("one typo, The in front") << u("• The Adams Family | Cart Only") << 8;
    QTest::newRow("typo of a shared title") << u("• Tetrus") << -1;
    QTest::newRow("typo of a shared title, publisher given") << u("• Tetrus | Tengen") << 7;
    QTest::newRow("a 32X game needs its prefix") << u("• Doom | ID Software") << -1;
    QTest::newRow("32X prefix, title typed another way") << u("• 32X DOOM!") << 1;
    // Custom entries and rows that are no games.
    QTest::newRow("custom preset as it stands") << u("• Custom | Company | Release Date") << -1;
    QTest::newRow("a game of the user's own") << u("• Sonic Jam | Sega") << -1;
    QTest::newRow("part of a title") << u("• Sonic") << -1;
    QTest::newRow("publisher first") << u("• Sega | Sonic the Hedgehog") << -1;
    QTest::newRow("blank row") << u("• ") << -1;
    QTest::newRow("blank row with a note") << u("•  | Mint") << -1;
    QTest::newRow("empty line") << QString() << -1;
}

void TestOwnership::owningRow()
{
    QFETCH(QString, entry);
    QFETCH(int, row);
    const CatalogueIndex index(fixtureRows, fixtureBlocks);
    QCOMPARE(index.owningRow(entry), qsizetype(row));
}

void TestOwnership::everyPickedRowOwnsItself_data()
{
    QTest::addColumn<QString>("code");
    for (const char* code : {"SMS", "GEN", "SAT", "DC", "GG", "PICO"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestOwnership::everyPickedRowOwnsItself()
{
    // The real tables: whatever the picker adds is owned by the row it came from, and only
    // the custom preset and the blank Genesis row are no games.
    QFETCH(QString, code);
    const CatalogueIndex& index = CatalogueIndex::forConsole(code);
    const GameCatalogue& catalogue = GameCatalogue::forConsole(code);
    QCOMPARE(index.rowCount(), catalogue.size());
    const qsizetype blank = code == "GEN" ? 158 : -1;
    QCOMPARE(index.gameCount(), catalogue.size() - (blank < 0 ? 1 : 2));
    for (qsizetype row = 0; row < catalogue.size(); ++row) {
        const QString entry = composeEntry(catalogue.text(row), "Mint", "Cart Only");
        const qsizetype expected = (row == 0 || row == blank) ? -1 : row;
        QVERIFY2(index.owningRow(entry) == expected, qPrintable(entry));
        QVERIFY2(index.owningRow(catalogue.text(row)) == expected, qPrintable(entry));
    }
}

void TestOwnership::realRowsTypedAnotherWay_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("row");
    QTest::newRow("Mortal Kombat 2") << u("GEN") << u("• Mortal Kombat 2 | Acclaim") << u("• Mortal Kombat II | Acclaim");
    QTest::newRow("32x Mortal Kombat 2") << u("GEN") << u("• 32x Mortal Kombat 2 | Acclaim | Cart Only")
                                         << u("• 32x Mortal Kombat II | Acclaim | 1995");
    QTest::newRow("Castlevania Bloodlines") << u("GEN") << u("• Castlevania Bloodlines | Konami | Cart & Box")
                                            << u("• Castlevania: Bloodlines | Konami");
    QTest::newRow("The Revenge of Shinobi") << u("GEN") << u("• The Revenge of Shinobi") << u("• Revenge of Shinobi, The | Sega");
    QTest::newRow("Alex Kidd in Miracle World") << u("SMS") << u("• Alex Kidd in Miracle World | Sega | Mint")
                                                << u("• Alex Kidd: Miracle World | Sega");
    QTest::newRow("Saturn publisher and genre") << u("SAT") << u("• Mortal Kombat 2 | Acclaim") << u("• Mortal Kombat II | Acclaim/Fighting");
    QTest::newRow("a game of the user's own") << u("GEN") << u("• Mortal Kombat 9 | Acclaim") << QString();
}

void TestOwnership::realRowsTypedAnotherWay()
{
    QFETCH(QString, code);
    QFETCH(QString, entry);
    QFETCH(QString, row);
    const CatalogueIndex& index = CatalogueIndex::forConsole(code);
    const QStringList entries{entry};
    const Ownership owned(index, entries);
    const qsizetype found = owned.rowOfEntry(0);
    QCOMPARE(found < 0 ? QString() : index.text(found), row);
    QCOMPARE(owned.entriesNotInCatalogue().size(), row.isEmpty() ? 1 : 0);
    QCOMPARE(owned.ownedGames(), qsizetype(row.isEmpty() ? 0 : 1));
}

void TestOwnership::countsCopiesAndMissing()
{
    const CatalogueIndex index(fixtureRows, fixtureBlocks);
    const QStringList entries = {
        u("• 32x Doom | ID Software | 1994"),
        u("• Custom | Company | Release Date"),
        u("• My Homebrew | Me"),
        u("• "),
        QString(),
        u("• sonic the hedgehog | Cart Only"),
        u("• Sonic the Hedgehog | Sega | Mint"),
        u("• Tetris"),
    };
    const Ownership owned(index, entries);
    QCOMPARE(owned.copies(3), 2);
    QCOMPARE(owned.copies(1), 1);
    QCOMPARE(owned.copies(0), 0);
    QCOMPARE(owned.rowOfEntry(5), qsizetype(3));
    QCOMPARE(owned.rowOfEntry(7), qsizetype(-1));
    QCOMPARE(index.gameCount(), qsizetype(9));
    QCOMPARE(owned.ownedGames(), qsizetype(2));
    QCOMPARE(owned.missingCount(), qsizetype(7));
    QCOMPARE(owned.ownedGames(0), qsizetype(1));
    QCOMPARE(owned.gamesInBlock(0), qsizetype(7));
    QCOMPARE(owned.ownedGames(1), qsizetype(1));
    QCOMPARE(owned.gamesInBlock(1), qsizetype(1));
    QCOMPARE(owned.gamesInBlock(2), qsizetype(1));
    // Blank lines are no entries of the user's; the preset as typed is one.
    QCOMPARE(owned.entriesNotInCatalogue(), (QList<qsizetype>{1, 2, 7}));
    QStringList missing;
    for (qsizetype row : owned.missingRows())
        missing << index.text(row);
    QCOMPARE(missing, (QStringList{u("• Addams Family, The"), u("• Crüe Ball | Electronic Arts"),
                                   u("• Sega CD Sonic CD | Sega"), u("• Sid Meier's Pirates! Gold | MicroProse"),
                                   u("• Super Street Fighter II:  The New Challengers | Capcom"),
                                   u("• Tetris | Sega"), u("• Tetris | Tengen")}));
}

void TestOwnership::reuseAfterAChangeMatchesAFreshBuild_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    const QStringList list = {u("• 32x Doom | ID Software | 1994"), u("• My Homebrew | Me"),
                              u("• Sonic the Hedgehog | Sega"), u("• Tetris | Sega"), u("• Tetris | Tengen")};
    QStringList added = list;
    added.insert(2, u("• Crüe Ball | Electronic Arts"));
    QStringList first = list;
    first.prepend(u("• Addams Family, The"));
    QStringList last = list;
    last.append(u("• Sega CD Sonic CD | Sega"));
    QStringList removed = list;
    removed.removeAt(2);
    QStringList replaced = list;
    replaced[3] = u("• Tetris | Cart Only");
    QStringList copy = list;
    copy.insert(3, u("• Sonic the Hedgehog | Sega"));
    QTest::newRow("an add in the middle") << list << added;
    QTest::newRow("an add at the start") << list << first;
    QTest::newRow("an add at the end") << list << last;
    QTest::newRow("a removal") << list << removed;
    QTest::newRow("one entry edited") << list << replaced;
    QTest::newRow("a second copy beside the first") << list << copy;
    QTest::newRow("emptied") << list << QStringList();
    QTest::newRow("from nothing") << QStringList() << list;
    QTest::newRow("every entry new") << list << QStringList{u("• Addams Family, The"), u("• Tetris")};
}

// Reusing the previous matches must never give another answer than matching afresh.
void TestOwnership::reuseAfterAChangeMatchesAFreshBuild()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    const CatalogueIndex index(fixtureRows, fixtureBlocks);
    const Ownership previous(index, before);
    const Ownership reused(index, after, previous);
    const Ownership fresh(index, after);
    for (qsizetype i = 0; i < after.size(); ++i)
        QCOMPARE(reused.rowOfEntry(i), fresh.rowOfEntry(i));
    for (qsizetype row = 0; row < index.rowCount(); ++row)
        QCOMPARE(reused.copies(row), fresh.copies(row));
    QCOMPARE(reused.ownedGames(), fresh.ownedGames());
    QCOMPARE(reused.entriesNotInCatalogue(), fresh.entriesNotInCatalogue());
    // Another catalogue's matches are never taken over.
    const CatalogueIndex other(QStringList{u("• Custom | Company | Release Date"), u("• My Homebrew | Me")});
    const Ownership foreign(other, before);
    const Ownership fromForeign(index, after, foreign);
    for (qsizetype i = 0; i < after.size(); ++i)
        QCOMPARE(fromForeign.rowOfEntry(i), fresh.rowOfEntry(i));
}

void TestOwnership::genesisBlocks()
{
    const CatalogueIndex& index = CatalogueIndex::forConsole("GEN");
    QCOMPARE(index.blocks().size(), 3);
    QList<qsizetype> perBlock(3);
    for (qsizetype row = 0; row < index.rowCount(); ++row) {
        const int expected = row == 0 || row == 158 ? -1 : (row <= 31 ? 1 : (row >= 538 && row <= 696 ? 2 : 0));
        QVERIFY2(index.blockOf(row) == expected, qPrintable(index.text(row)));
        if (expected >= 0)
            ++perBlock[expected];
    }
    QCOMPARE(perBlock, (QList<qsizetype>{716, 31, 159}));
}

void TestOwnership::ownedLineRoundsDown_data()
{
    QTest::addColumn<int>("owned");
    QTest::addColumn<int>("games");
    QTest::addColumn<QString>("line");
    QTest::newRow("none") << 0 << 114 << "You own 0 of 114 catalogue games (0%)";
    QTest::newRow("one short of all") << 905 << 906 << "You own 905 of 906 catalogue games (99%)";
    QTest::newRow("all") << 20 << 20 << "You own 20 of 20 catalogue games (100%)";
    QTest::newRow("a third") << 1 << 3 << "You own 1 of 3 catalogue games (33%)";
}

void TestOwnership::ownedLineRoundsDown()
{
    QFETCH(int, owned);
    QFETCH(int, games);
    QFETCH(QString, line);
    QCOMPARE(ownedLine(owned, games), line);
}

void TestOwnership::searchWords_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::newRow("picker text with its bullet") << u("• Sonic") << u("Sonic the Hedgehog") << true;
    QTest::newRow("words in any order") << u("hedgehog SONIC") << u("Sonic the Hedgehog") << true;
    QTest::newRow("accent typed, none stored") << u("crüe") << u("Crue Ball") << true;
    QTest::newRow("accent stored, none typed") << u("crue") << u("Crüe Ball") << true;
    QTest::newRow("one word missing") << u("sonic knuckles") << u("Sonic the Hedgehog") << false;
    QTest::newRow("bar of a custom entry") << u("• Sonic | Sega") << u("Sonic the Hedgehog") << false;
}

void TestOwnership::searchWords()
{
    QFETCH(QString, query);
    QFETCH(QString, text);
    QFETCH(bool, found);
    QCOMPARE(containsAllWords(foldText(text), tallyvault::searchWords(query)), found);
}

void TestOwnership::searchCollectionRanksAndCounts()
{
    const CatalogueIndex& index = CatalogueIndex::forConsole("GEN");
    const QStringList entries = {
        u("• 32x Mortal Kombat II | Acclaim | 1995 | Mint"),
        u("• Homebrew 2000 | Me"),
        u("• Homebrew 2 | Me"),
        u("• Mortal Kombat 2 | Acclaim | Cart Only"),
        u("• Zoop | Viacom | bought in 1992"),
    };
    const Ownership owned(index, entries);
    const auto rowTexts = [&](const QList<qsizetype>& rows) {
        QStringList out;
        for (qsizetype row : rows)
            out << index.text(row);
        return out;
    };
    // The Genesis game first, ranked as its catalogue row, then the 32X one.
    SearchMatches found = searchCollection(u("mortal kombat 2"), entries, owned, 10);
    QCOMPARE(found.entries, (QList<qsizetype>{3, 0}));
    QCOMPARE(found.entryCount, qsizetype(2));
    QCOMPARE(found.missingCount, qsizetype(0));
    // "2" in an entry's own text: never inside 2000, 1992 or 32x; the games found by title
    // come before entries found by their text.
    found = searchCollection(u("2"), entries, owned, 100);
    QCOMPARE(found.entries, (QList<qsizetype>{3, 0, 2}));
    QVERIFY(!rowTexts(found.missingRows).contains(u("• 32x Doom | ID Software | 1994")));
    QVERIFY(rowTexts(found.missingRows).contains(u("• Streets of Rage 2 | Sega")));
    // A limit lists the best and counts them all.
    found = searchCollection(u("homebrew"), entries, owned, 1);
    QCOMPARE(found.entries, (QList<qsizetype>{1}));
    QCOMPARE(found.entryCount, qsizetype(2));
    found = searchCollection(u("sonic"), entries, owned, 3);
    QCOMPARE(found.missingRows.size(), 3);
    QCOMPARE(found.missingCount, qsizetype(9));
    QCOMPARE(rowTexts(found.missingRows).first(), u("• Sonic Classics | Sega"));
}

QTEST_GUILESS_MAIN(TestOwnership)
#include "tst_ownership.moc"
