// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CatalogueIndex.h"
#include "GameCatalogue.h"
#include "TitleMatcher.h"

#include <QTest>

using namespace tallyvault;

namespace {
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Rows of a small catalogue for what the real tables do not show: two rows of one title, two
// titles one typo from a third spelling, a title two rows start with.
const QStringList fixtureRows = {
    u("• Custom | Company | Release Date"), // 0
    u("• Tetris | Sega"), // 1
    u("• Tetris | Tengen"), // 2
    u("• Crash Dummies | Electronic Arts"), // 3
    u("• Crush Dummies | Sega"), // 4
    u("• Ecco the Dolphin | Sega"), // 5
    u("• Ecco: The Tides of Time | Sega"), // 6
    u("• Doom | ID Software"), // 7
    u("• Doom | ID Software"), // 8
    u("• 32x Doom | ID Software | 1994"), // 9
};
const QList<CatalogueBlock> fixtureBlocks = { { u("Cartridge"), QString() }, { u("32X"), u("32x ") } };

QStringList texts(const QString& code, const QList<qsizetype>& rows)
{
    QStringList out;
    for (qsizetype row : rows)
        out << GameCatalogue::forConsole(code).text(row);
    return out;
}
} // namespace

class TestTitleMatcher : public QObject
{
    Q_OBJECT
private slots:
    void sameTitle_data();
    void sameTitle();
    void withinOneEdit_data();
    void withinOneEdit();
    void matchRealRows_data();
    void matchRealRows();
    void neverGuesses_data();
    void neverGuesses();
    void findRanks_data();
    void findRanks();
    void rowMatchesAgreesWithFind_data();
    void rowMatchesAgreesWithFind();
    void sonicListsTitlesThatStartSoFirst();
    void findInTextReadsTheOtherFields();
};

void TestTitleMatcher::sameTitle_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    // Case, accents, punctuation and spacing.
    QTest::newRow("case") << u("STREETS of rage") << u("Streets of Rage") << true;
    QTest::newRow("accents") << u("Crue Ball") << u("Crüe Ball") << true;
    QTest::newRow("accent as a separate mark") << u("Cru\u0308e Ball") << u("Crüe Ball") << true;
    QTest::newRow("apostrophe") << u("Sid Meiers Pirates Gold") << u("Sid Meier’s Pirates! Gold") << true;
    QTest::newRow("hyphen and blank") << u("Spider Man") << u("Spider-Man") << true;
    QTest::newRow("hyphen left out") << u("Spiderman") << u("Spider-Man") << true;
    QTest::newRow("dots") << u("RBI Baseball 3") << u("R.B.I. Baseball 3") << true;
    QTest::newRow("doubled blanks") << u("  Super  Street Fighter 2 ") << u("Super Street Fighter II")
                                    << true;
    // "&" and "and".
    QTest::newRow("ampersand") << u("Sonic and Knuckles") << u("Sonic & Knuckles") << true;
    QTest::newRow("ampersand without blanks") << u("Sonic&Knuckles") << u("Sonic and Knuckles") << true;
    // Roman numerals II..X and numbers.
    QTest::newRow("II = 2") << u("Phantasy Star 2") << u("Phantasy Star II") << true;
    QTest::newRow("III = 3 before a colon")
        << u("Shinobi 3: Return of the Ninja Master") << u("Shinobi III: Return of the Ninja Master") << true;
    QTest::newRow("X = 10 as a numeral") << u("Ranger 10") << u("Ranger X") << true;
    QTest::newRow("the X of X-Men is a letter") << u("10 Men") << u("X-Men") << false;
    QTest::newRow("X Men, written apart") << u("X Men") << u("X-Men") << true;
    QTest::newRow("2 is not 3") << u("Streets of Rage 2") << u("Streets of Rage 3") << false;
    QTest::newRow("II is not III") << u("Phantasy Star II") << u("Phantasy Star III") << false;
    QTest::newRow("a number more") << u("Super Monaco GP") << u("Super Monaco GP II") << false;
    QTest::newRow("I is no numeral") << u("Star Wars Episode 1 Racer") << u("Star Wars Episode I: Racer")
                                     << false;
    // "The" at either end.
    QTest::newRow("The first and last")
        << u("The Revenge of Shinobi") << u("Revenge of Shinobi, The") << true;
    QTest::newRow("The left out") << u("Revenge of Shinobi") << u("Revenge of Shinobi, The") << true;
    QTest::newRow("The before a subtitle")
        << u("The Lost World: Jurassic Park") << u("Lost World, The: Jurassic Park") << true;
    QTest::newRow("The in the middle counts") << u("Sonic Hedgehog 2") << u("Sonic the Hedgehog 2") << true;
    // Subtitle separators.
    QTest::newRow("colon and dash") << u("Shinobi II: The Silent Fury") << u("Shinobi II - The Silent Fury")
                                    << true;
    QTest::newRow("separator missing") << u("Castlevania Bloodlines") << u("Castlevania: Bloodlines") << true;
    QTest::newRow("separator as a short word")
        << u("Alex Kidd in Miracle World") << u("Alex Kidd: Miracle World") << true;
    QTest::newRow("short word, other side")
        << u("Alex Kidd: Shinobi World") << u("Alex Kidd in Shinobi World") << true;
    QTest::newRow("two short words more")
        << u("Alex Kidd in the Miracle World") << u("Alex Kidd: Miracle World") << false;
    QTest::newRow("a long word is no separator")
        << u("Alex Kidd Enchanted Miracle World") << u("Alex Kidd: Miracle World") << false;
    // One typo in a word of five or more letters.
    QTest::newRow("letter dropped") << u("Gunstr Heroes") << u("Gunstar Heroes") << true;
    QTest::newRow("letter changed") << u("Gunstar Haroes") << u("Gunstar Heroes") << true;
    QTest::newRow("letters swapped") << u("Sonic the Hegdehog") << u("Sonic the Hedgehog") << true;
    QTest::newRow("letter added") << u("Streetts of Rage") << u("Streets of Rage") << true;
    QTest::newRow("two typos in one word") << u("Gunstr Hreoes") << u("Gunstar Heroes") << false;
    QTest::newRow("typos in two words") << u("Gunstr Heroess") << u("Gunstar Heroes") << false;
    QTest::newRow("short words keep their letters") << u("Dome") << u("Doom") << false;
    QTest::newRow("four letters are too few") << u("Zoup") << u("Zoop") << false;
    QTest::newRow("a typo is no number") << u("Road Rash 4") << u("Road Rash 3") << false;
    // Different titles.
    QTest::newRow("part of a title") << u("Sonic") << u("Sonic the Hedgehog") << false;
    QTest::newRow("nothing") << u("") << u("") << false;
    QTest::newRow("punctuation alone") << u("!!") << u("?") << false;
}

void TestTitleMatcher::sameTitle()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(tallyvault::sameTitle(titleKey(a), titleKey(b)), same);
    QCOMPARE(tallyvault::sameTitle(titleKey(b), titleKey(a)), same);
}

void TestTitleMatcher::withinOneEdit_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("within");
    QTest::newRow("equal") << u("heroes") << u("heroes") << true;
    QTest::newRow("changed at the start") << u("xeroes") << u("heroes") << true;
    QTest::newRow("added at the end") << u("heroess") << u("heroes") << true;
    QTest::newRow("dropped inside") << u("heoes") << u("heroes") << true;
    QTest::newRow("swapped at the end") << u("herose") << u("heroes") << true;
    QTest::newRow("two changed") << u("haroas") << u("heroes") << false;
    QTest::newRow("two longer") << u("heroesxx") << u("heroes") << false;
    QTest::newRow("swapped apart") << u("seroeh") << u("heroes") << false;
}

void TestTitleMatcher::withinOneEdit()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, within);
    QCOMPARE(tallyvault::withinOneEdit(a, b), within);
    QCOMPARE(tallyvault::withinOneEdit(b, a), within);
}

void TestTitleMatcher::matchRealRows_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("block");
    QTest::addColumn<QString>("publisher");
    QTest::addColumn<QString>("row");
    QTest::newRow("phantasy star 2") << u("GEN") << u("phantasy star 2") << -1 << QString()
                                     << u("• Phantasy Star II | Sega");
    QTest::newRow("streets of rage ii")
        << u("GEN") << u("streets of rage ii") << -1 << QString() << u("• Streets of Rage 2 | Sega");
    QTest::newRow("spiderman") << u("GEN") << u("spiderman") << -1 << QString()
                               << u("• Spider-Man | Acclaim");
    QTest::newRow("xmen") << u("GEN") << u("xmen") << -1 << QString() << u("• X-Men | Sega");
    QTest::newRow("batman and robin") << u("GEN") << u("The Adventures of Batman and Robin") << -1
                                      << QString() << u("• Adventures of Batman & Robin, The | Sega");
    QTest::newRow("gunstr heroes") << u("GEN") << u("gunstr heroes") << -1 << QString()
                                   << u("• Gunstar Heroes | Sega");
    QTest::newRow("Castlevania Bloodlines") << u("GEN") << u("Castlevania Bloodlines") << -1 << QString()
                                            << u("• Castlevania: Bloodlines | Konami");
    QTest::newRow("The Lost World - Jurassic Park")
        << u("GEN") << u("The Lost World - Jurassic Park") << -1 << QString()
        << u("• Lost World, The: Jurassic Park | Sega");
    QTest::newRow("Alex Kidd in Miracle World") << u("SMS") << u("Alex Kidd in Miracle World") << -1
                                                << QString() << u("• Alex Kidd: Miracle World | Sega");
    // The Genesis block unless the title or the caller names another.
    QTest::newRow("mortal kombat 2: Genesis")
        << u("GEN") << u("Mortal Kombat 2") << -1 << QString() << u("• Mortal Kombat II | Acclaim");
    QTest::newRow("32x prefix") << u("GEN") << u("32X Mortal Kombat 2") << -1 << QString()
                                << u("• 32x Mortal Kombat II | Acclaim | 1995");
    QTest::newRow("32x block given") << u("GEN") << u("Mortal Kombat 2") << 1 << QString()
                                     << u("• 32x Mortal Kombat II | Acclaim | 1995");
    QTest::newRow("Sega CD prefix") << u("GEN") << u("sega cd mortal kombat") << -1 << QString()
                                    << u("• Sega CD Mortal Kombat | Arena");
    QTest::newRow("Sega CD block given")
        << u("GEN") << u("Batman Returns") << 2 << QString() << u("• Sega CD Batman Returns | Sega");
    QTest::newRow("a game the block lacks") << u("GEN") << u("Gunstar Heroes") << 2 << QString() << QString();
    // The main title alone, when no other row starts so.
    QTest::newRow("main title alone") << u("GEN") << u("Shinobi 3") << -1 << QString()
                                      << u("• Shinobi III: Return of the Ninja Master | Sega");
    QTest::newRow("main title of two rows") << u("GEN") << u("Ecco") << -1 << QString() << QString();
    // Publisher fields with a genre behind them.
    QTest::newRow("Saturn row") << u("SAT") << u("Mortal Kombat 2") << -1 << u("Acclaim")
                                << u("• Mortal Kombat II | Acclaim/Fighting");
    QTest::newRow("nothing close") << u("GEN") << u("Homebrew Hero") << -1 << QString() << QString();
    QTest::newRow("part of a title") << u("GEN") << u("Sonic") << -1 << QString() << QString();
    QTest::newRow("another number") << u("GEN") << u("Streets of Rage 4") << -1 << QString() << QString();
}

void TestTitleMatcher::matchRealRows()
{
    QFETCH(QString, code);
    QFETCH(QString, title);
    QFETCH(int, block);
    QFETCH(QString, publisher);
    QFETCH(QString, row);
    const qsizetype found = TitleMatcher::forConsole(code).match(title, block, publisher);
    QCOMPARE(found < 0 ? QString() : GameCatalogue::forConsole(code).text(found), row);
}

void TestTitleMatcher::neverGuesses_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("publisher");
    QTest::addColumn<int>("row");
    QTest::newRow("two rows of one title") << u("Tetris") << QString() << -1;
    QTest::newRow("the publisher decides") << u("tetris") << u("TENGEN") << 2;
    QTest::newRow("an unknown publisher") << u("Tetris") << u("Nintendo") << -1;
    QTest::newRow("one typo from two rows") << u("Crish Dummies") << QString() << -1;
    QTest::newRow("one typo, the publisher decides") << u("Crish Dummies") << u("Sega") << 4;
    QTest::newRow("exact beats a typo") << u("Crash Dummies") << QString() << 3;
    QTest::newRow("two equal rows are one game") << u("Doom") << QString() << 7;
    QTest::newRow("start of two rows") << u("Ecco") << QString() << -1;
    QTest::newRow("main title") << u("Ecco: Tides of Time") << QString() << 6;
    QTest::newRow("own block") << u("32x doom") << QString() << 9;
}

void TestTitleMatcher::neverGuesses()
{
    QFETCH(QString, title);
    QFETCH(QString, publisher);
    QFETCH(int, row);
    const CatalogueIndex index(fixtureRows, fixtureBlocks);
    QCOMPARE(index.matcher().match(title, -1, publisher), qsizetype(row));
}

void TestTitleMatcher::findRanks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("first"); // the rows that lead, in this order
    QTest::addColumn<QStringList>("present"); // further rows found anywhere
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("mortal kombat 2") << u("mortal kombat 2")
                                     << QStringList { u("• Mortal Kombat II | Acclaim"),
                                                      u("• 32x Mortal Kombat II | Acclaim | 1995") }
                                     << QStringList {}
                                     << QStringList { u("• Mortal Kombat 3 | Williams"),
                                                      u("• Mortal Kombat | Arena") };
    QTest::newRow("phantasy star 2") << u("phantasy star 2") << QStringList { u("• Phantasy Star II | Sega") }
                                     << QStringList {}
                                     << QStringList { u("• Phantasy Star III: Generations of Doom | Sega") };
    QTest::newRow("phantasy star i, on the way to ii")
        << u("phantasy star i") << QStringList {}
        << QStringList { u("• Phantasy Star II | Sega"), u("• Phantasy Star IV | Sega") } << QStringList {};
    QTest::newRow("streets of rage ii")
        << u("streets of rage ii") << QStringList { u("• Streets of Rage 2 | Sega") } << QStringList {}
        << QStringList { u("• Streets of Rage 3 | Sega") };
    QTest::newRow("shinobi 3") << u("shinobi 3")
                               << QStringList { u("• Shinobi III: Return of the Ninja Master | Sega") }
                               << QStringList {} << QStringList { u("• Revenge of Shinobi, The | Sega") };
    QTest::newRow("spiderman") << u("spiderman") << QStringList { u("• Spider-Man | Acclaim") }
                               << QStringList { u("• 32x Spider-Man: Web of Fire | Sega | 1996"),
                                                u("• Sega CD Spider-Man vs. The Kingpin | Sega"),
                                                u("• Venom/Spider-Man: Separation Anxiety | Acclaim") }
                               << QStringList {};
    QTest::newRow("xmen") << u("xmen") << QStringList { u("• X-Men | Sega") }
                          << QStringList { u("• X-Men 2: Clone Wars | Sega"),
                                           u("• Spider-Man and the X-Men: Arcade's Revenge | Flying Edge") }
                          << QStringList {};
    QTest::newRow("x-men typed with its hyphen")
        << u("x-men") << QStringList { u("• X-Men | Sega") } << QStringList {} << QStringList {};
    QTest::newRow("batman and robin")
        << u("batman and robin") << QStringList { u("• Adventures of Batman & Robin, The | Sega") }
        << QStringList { u("• Sega CD Adventures of Batman & Robin, The | Sega") }
        << QStringList { u("• Batman Returns | Sega") };
    QTest::newRow("gunstr heroes") << u("gunstr heroes") << QStringList { u("• Gunstar Heroes | Sega") }
                                   << QStringList {} << QStringList {};
    QTest::newRow("sonic: whole words first")
        << u("sonic") << QStringList {}
        << QStringList { u("• Sonic The Hedgehog | Sega"), u("• Aerobiz Supersonic | Koei") }
        << QStringList {};
    QTest::newRow("2 is no part of 32x or 2000")
        << u("2") << QStringList {}
        << QStringList { u("• Streets of Rage 2 | Sega"), u("• Phantasy Star II | Sega"),
                         u("• X-Men 2: Clone Wars | Sega") }
        << QStringList { u("• 32x Doom | ID Software | 1994"),
                         u("• 32x Zaxxon's Motherbase 2000 | Sega | 1995") };
    QTest::newRow("the block prefix typed")
        << u("32x mortal") << QStringList { u("• 32x Mortal Kombat II | Acclaim | 1995") } << QStringList {}
        << QStringList { u("• Mortal Kombat II | Acclaim") };
    QTest::newRow("Sega CD typed") << u("sega cd sonic") << QStringList { u("• Sega CD Sonic CD | Sega") }
                                   << QStringList {} << QStringList { u("• Sonic Spinball | Sega") };
    QTest::newRow("two typos find nothing") << u("gunstr hreoes") << QStringList {} << QStringList {}
                                            << QStringList { u("• Gunstar Heroes | Sega") };
    QTest::newRow("a field bar: an entry typed by hand")
        << u("Gunstar Heroes | Me") << QStringList {} << QStringList {}
        << QStringList { u("• Gunstar Heroes | Sega") };
}

void TestTitleMatcher::findRanks()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, first);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    const QStringList found = texts("GEN", TitleMatcher::forConsole("GEN").find(typed));
    QCOMPARE(found.mid(0, first.size()), first);
    for (const QString& row : present)
        QVERIFY2(found.contains(row), qPrintable(row));
    for (const QString& row : absent)
        QVERIFY2(!found.contains(row), qPrintable(row));
    if (first.isEmpty() && present.isEmpty())
        QVERIFY(found.isEmpty());
    // A limit keeps the best.
    QCOMPARE(texts("GEN", TitleMatcher::forConsole("GEN").find(typed, 1)), found.mid(0, 1));
}

void TestTitleMatcher::rowMatchesAgreesWithFind_data()
{
    QTest::addColumn<QString>("typed");
    for (const char* typed : { "sonic", "mortal kombat 2", "gunstr", "batman and robin", "of", "2", "| x" })
        QTest::newRow(typed) << u(typed);
}

void TestTitleMatcher::rowMatchesAgreesWithFind()
{
    // The Missing page filters with rowMatches and the picker lists find: one rule.
    QFETCH(QString, typed);
    const TitleMatcher& matcher = TitleMatcher::forConsole("GEN");
    QList<qsizetype> found = matcher.find(typed);
    std::sort(found.begin(), found.end());
    QList<qsizetype> matching;
    for (qsizetype row = 0; row < matcher.catalogue().rowCount(); ++row)
        if (matcher.rowMatches(row, typed))
            matching.append(row);
    QCOMPARE(matching, found);
}

void TestTitleMatcher::sonicListsTitlesThatStartSoFirst()
{
    // Every title starting with the word comes before the one that holds it inside a word.
    const QStringList ranked = texts("GEN", TitleMatcher::forConsole("GEN").find(u("sonic")));
    const qsizetype aerobiz = ranked.indexOf(u("• Aerobiz Supersonic | Koei"));
    QVERIFY(aerobiz > 0);
    for (qsizetype i = 0; i < ranked.size(); ++i)
        if (ranked.at(i).startsWith(u("• Sonic")))
            QVERIFY2(i < aerobiz, qPrintable(ranked.at(i)));
    QVERIFY(ranked.first().startsWith(u("• Sonic")));
}

void TestTitleMatcher::findInTextReadsTheOtherFields()
{
    const TitleMatcher& matcher = TitleMatcher::forConsole("GEN");
    // A publisher's word finds its games, only from the whole text.
    QVERIFY(matcher.find(u("castlevania konami")).isEmpty());
    QCOMPARE(texts("GEN", matcher.findInText(u("castlevania konami"))),
             QStringList { u("• Castlevania: Bloodlines | Konami") });
    // Titles holding the word come before rows whose publisher holds it.
    const QList<qsizetype> sega = matcher.findInText(u("sega"));
    QVERIFY(sega.size() > 100);
    qsizetype byTitle = 0;
    while (byTitle < sega.size() && matcher.rowMatches(sega.at(byTitle), u("sega")))
        ++byTitle;
    QVERIFY(byTitle > 0 && byTitle < sega.size());
    for (qsizetype i = byTitle; i < sega.size(); ++i)
        QVERIFY2(!matcher.rowMatches(sega.at(i), u("sega")), qPrintable(matcher.catalogue().text(sega.at(i))));
    // Years, whole: "99" is in no year, "1994" is.
    QVERIFY(matcher.findInText(u("doom 99")).isEmpty());
    QCOMPARE(texts("GEN", matcher.findInText(u("doom 1994"))), QStringList { u("• 32x Doom | ID Software | 1994") });
    for (qsizetype row : matcher.findInText(u("konami")))
        QVERIFY(matcher.rowTextMatches(row, u("konami")) && !matcher.rowMatches(row, u("konami")));
}

QTEST_GUILESS_MAIN(TestTitleMatcher)
#include "tst_titlematcher.moc"
