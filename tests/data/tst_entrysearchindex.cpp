// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CatalogueIndex.h"
#include "EntrySearchIndex.h"
#include "Ownership.h"
#include "TextFold.h"

#include <QTest>

using namespace tallyvault;

namespace {
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// A list as users keep it: picked rows with notes and conditions (some the same), a row's
// text with its note glued on, hand-typed lines, accents, numbers in notes.
const QStringList entries = {
    u("• 32x Doom | ID Software | 1994 | Cart Only"),
    u("• Sonic The Hedgehog | Sega | Mint | Cart Only"),
    u("• Sonic The Hedgehog | Sega | Mint | Cart Only"),
    u("• Sonic The Hedgehog 2 | Sega | bought 1992, boxed | * Complete *"),
    u("• Sonic The Hedgehog 3 | Sega"),
    u("• Zoop | Viacom|Mint"),
    u("• Mortal Kombat 2 | Acclaim | Crüe edition"),
    u("• Homebrew 2000 | Me"),
    u("• Homebrew 2 | Me | Cart Only"),
    u("• Crue Ball deluxe | me, 日本"),
    QString(),
    u("• "),
};
} // namespace

class TestEntrySearchIndex : public QObject
{
    Q_OBJECT
private slots:
    void agreesWithFoldingEachEntry_data();
    void agreesWithFoldingEachEntry();
    void moreThanSixtyFourWords();
};

void TestEntrySearchIndex::agreesWithFoldingEachEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("found");
    QTest::newRow("a word of the rows") << u("sonic") << QList<int>{1, 2, 3, 4};
    QTest::newRow("row and note together") << u("HEDGEHOG mint") << QList<int>{1, 2};
    QTest::newRow("a condition") << u("cart only") << QList<int>{0, 1, 2, 8};
    QTest::newRow("a note glued to the row") << u("zoop mint") << QList<int>{5};
    QTest::newRow("across the bar without a blank") << u("viacom|mint") << QList<int>{5};
    QTest::newRow("a number alone") << u("2") << QList<int>{3, 6, 8};
    QTest::newRow("a year in a note") << u("1992") << QList<int>{3};
    QTest::newRow("part of a year") << u("99") << QList<int>{};
    QTest::newRow("a year of a row") << u("1994 doom") << QList<int>{0};
    QTest::newRow("an accent typed") << u("crüe") << QList<int>{6, 9};
    QTest::newRow("an accent left off") << u("crue") << QList<int>{6, 9};
    QTest::newRow("beyond Latin-1") << u("日本") << QList<int>{9};
    QTest::newRow("nothing") << u("qqq") << QList<int>{};
}

void TestEntrySearchIndex::agreesWithFoldingEachEntry()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, found);
    const CatalogueIndex& catalogue = CatalogueIndex::forConsole("GEN");
    const Ownership owned(catalogue, entries);
    const EntrySearchIndex index(catalogue, entries, [&] {
        QList<qsizetype> rows;
        for (qsizetype i = 0; i < entries.size(); ++i)
            rows << owned.rowOfEntry(i);
        return rows;
    }());
    const QStringList words = searchWords(typed);
    const std::vector<char> holding = index.entriesHolding(words);
    QList<int> listed;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // The index answers as folding the entry itself would.
        QCOMPARE(bool(holding[size_t(i)]), EntrySearchIndex::holdsEveryWord(foldText(entries.at(i)), words));
        if (holding[size_t(i)])
            listed << int(i);
    }
    QCOMPARE(listed, found);
}

void TestEntrySearchIndex::moreThanSixtyFourWords()
{
    const CatalogueIndex& catalogue = CatalogueIndex::forConsole("GEN");
    const Ownership owned(catalogue, entries);
    const EntrySearchIndex* index = owned.searchIndex();
    QVERIFY(index);
    QStringList words;
    for (int i = 0; i < 70; ++i)
        words << u("sonic");
    std::vector<char> holding = index->entriesHolding(words);
    QCOMPARE(int(std::count(holding.begin(), holding.end(), 1)), 4);
    words << u("mint");
    holding = index->entriesHolding(words);
    QCOMPARE(int(std::count(holding.begin(), holding.end(), 1)), 2);
}

QTEST_GUILESS_MAIN(TestEntrySearchIndex)
#include "tst_entrysearchindex.moc"
