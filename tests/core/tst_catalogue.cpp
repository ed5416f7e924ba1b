// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameCatalogue.h"
#include "TextEncoding.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace tallyvault;

namespace {
const QString bullet = QString::fromUtf8("\u2022 ");
}

class TestCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void counts_data();
    void counts();
    void tellingRows_data();
    void tellingRows();
    void everyRowIsWellFormed_data();
    void everyRowIsWellFormed();
    void genesisBlocks();
    void artFoldersAndUniqueness_data();
    void artFoldersAndUniqueness();
};

void TestCatalogue::counts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("builtIn");
    QTest::addColumn<QMap<QString, int>>("placeholders");
    QTest::newRow("SMS") << "SMS" << 115 << 115 << QMap<QString, int>{{"Box-Art/sms/no.png", 10}};
    QTest::newRow("GEN") << "GEN" << 908 << 820
                         << QMap<QString, int>{{"Box-Art/gen/no.png", 84}, {"Box-Art/gen/cd/no.png", 21}};
    QTest::newRow("SAT") << "SAT" << 245 << 245 << QMap<QString, int>{{"Box-Art/sat/no.png", 17}};
    QTest::newRow("DC") << "DC" << 249 << 249 << QMap<QString, int>{{"Box-Art/dc/no.png", 13}};
    QTest::newRow("GG") << "GG" << 234 << 234 << QMap<QString, int>{{"Box-Art/gg/no.png", 22}};
    QTest::newRow("PICO") << "PICO" << 21 << 21 << QMap<QString, int>{{"Box-Art/pico/no.png", 3}};
}

void TestCatalogue::counts()
{
    QFETCH(QString, code);
    QFETCH(int, rows);
    QFETCH(int, builtIn);
    using Counts = QMap<QString, int>;
    QFETCH(Counts, placeholders);
    const GameCatalogue& c = GameCatalogue::forConsole(code);
    const BoxArtMap& m = BoxArtMap::forConsole(code);
    QCOMPARE(c.size(), rows);
    QCOMPARE(m.size(), rows);
    QCOMPARE(c.builtInRowCount(), builtIn);
    QMap<QString, int> found;
    for (const QString& p : m.paths())
        if (p.endsWith("/no.png"))
            ++found[p];
    QCOMPARE(found, placeholders);
    QVERIFY(m.path(0).endsWith("/no.png"));
}

void TestCatalogue::tellingRows_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("art"); // empty: not checked
    const QString custom = bullet + "Custom | Company | Release Date";
    QTest::newRow("SMS 0") << "SMS" << 0 << bullet + "Custom | Company " << "Box-Art/sms/no.png";
    QTest::newRow("SMS 5") << "SMS" << 5 << bullet + "Alex Kidd: Miracle World | Sega"
                           << "Box-Art/sms/Alex Kidd in Miracle World (USA, Europe) (v1.1).png";
    QTest::newRow("SMS 113") << "SMS" << 113 << bullet + "Zillion | Sega" << "Box-Art/sms/no.png";
    QTest::newRow("SMS 114") << "SMS" << 114 << bullet + "Zillion 2: Tri-Formation | Sega" << "";
    QTest::newRow("GEN 0") << "GEN" << 0 << custom << "Box-Art/gen/no.png";
    QTest::newRow("GEN 1") << "GEN" << 1 << bullet + "32x 36 Great Holes starring Fred Couples | Sega | 1994"
                           << "Box-Art/gen/32x/Golf Magazine 36 Great Holes Starring Fred Couples (Japan, USA).png";
    QTest::newRow("GEN 32") << "GEN" << 32 << bullet + "3 Ninjas Kick Back | Sony Imagesoft" << "";
    QTest::newRow("GEN 157") << "GEN" << 157 << bullet + "College Football USA '97:" << "";
    QTest::newRow("GEN 158") << "GEN" << 158 << bullet << "Box-Art/gen/no.png";
    QTest::newRow("GEN 548") << "GEN" << 548 << bullet + "Sega CD Animals, The San Diego Zoo | The Software Toolworks"
                             << "Box-Art/gen/cd/no.png";
    QTest::newRow("GEN 819") << "GEN" << 819 << bullet + "Tommy Lasorda Baseball | Sega"
                             << "Box-Art/gen/Tommy Lasorda Baseball (USA).png";
    QTest::newRow("GEN 820") << "GEN" << 820 << bullet + "Tony LaRussa Baseball | Electronic Arts"
                             << "Box-Art/gen/Tony La Russa Baseball (USA, Australia).png";
    QTest::newRow("GEN 907") << "GEN" << 907 << bullet + "Zoop | Viacom" << "Box-Art/gen/Zoop (USA).png";
    QTest::newRow("SAT 0") << "SAT" << 0 << custom << "Box-Art/sat/no.png";
    QTest::newRow("SAT 6") << "SAT" << 6 << bullet + "Amok | Scavenger/Action" << "Box-Art/sat/A+M+O+K (USA).png";
    QTest::newRow("SAT 204") << "SAT" << 204 << bullet + "The Mansion of Hidden Souls" << "";
    QTest::newRow("DC 1") << "DC" << 1 << bullet + "102 Dalmations | Eidos Interactive"
                          << "Box-Art/dc/102 Dalmatians - Puppies to the Rescue (USA).png";
    QTest::newRow("GG 2") << "GG" << 2 << bullet + "Addams Family, The" << "Box-Art/gg/Addams Family, The (World).png";
    QTest::newRow("GG 233") << "GG" << 233 << bullet + "Zoop" << "";
    QTest::newRow("PICO 1") << "PICO" << 1 << bullet + "A Year at Pooh Corner | Novotrade | 1994" << "Box-Art/pico/pooh.png";
    QTest::newRow("PICO 20") << "PICO" << 20 << bullet + "The Great Counting Caper With the 3 Blind Mice | Thinking Cap | 1995"
                             << "Box-Art/pico/Great_Counting.png";
}

void TestCatalogue::tellingRows()
{
    QFETCH(QString, code);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, art);
    QCOMPARE(GameCatalogue::forConsole(code).text(row), text);
    if (!art.isEmpty())
        QCOMPARE(BoxArtMap::forConsole(code).path(row), art);
}

void TestCatalogue::everyRowIsWellFormed_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("pattern"); // what a game row after the bullet looks like
    QTest::addColumn<QString>("quoted");  // a row quoted to the character that must be somewhere
    QTest::newRow("SMS") << "SMS" << "^[^|]+ \\| [^|]+$" << bullet + "Fantasy Zone | Sega";
    QTest::newRow("SAT") << "SAT" << "^[^|]+( \\| [^|/]+/[^|/]+)?$" << bullet + "Albert Odyssey | Working Designs/RPG";
    QTest::newRow("DC") << "DC" << "^[^|]+ \\| [^|]+$" << bullet + "Spec Ops II: Omega Squad | Rune Craft ";
    QTest::newRow("GG") << "GG" << "^[^|]+$" << bullet + "Aladdin";
    QTest::newRow("PICO") << "PICO" << "^[^|]+ \\| [^|]+ \\| (19|20)\\d\\d$" << bullet + "A Year at Pooh Corner | Novotrade | 1994";
}

void TestCatalogue::everyRowIsWellFormed()
{
    QFETCH(QString, code);
    QFETCH(QString, pattern);
    QFETCH(QString, quoted);
    const QRegularExpression re(pattern);
    const GameCatalogue& c = GameCatalogue::forConsole(code);
    for (qsizetype row = 1; row < c.size(); ++row) {
        const QString t = c.text(row);
        QVERIFY2(t.startsWith(bullet), qPrintable(QString::number(row)));
        QVERIFY2(encodeCp1252(t).ok, qPrintable(t));
        if (!(code == "SAT" && row == 204))
            QVERIFY2(re.match(t.mid(2)).hasMatch(), qPrintable(t));
    }
    QVERIFY(c.texts().contains(quoted));
}

void TestCatalogue::genesisBlocks()
{
    const GameCatalogue& c = GameCatalogue::forConsole("GEN");
    const QRegularExpression x32(QStringLiteral("^\u2022 32x [^|]+ \\| [^|]+ \\| (199\\d)$"));
    const QRegularExpression cd32(QStringLiteral("^\u2022 Sega CD 32x [^|]+ \\| [^|]+ \\| (199\\d)$"));
    const QRegularExpression cd(QStringLiteral("^\u2022 Sega CD (?!32x )[^|]+ \\| [^|]+$"));
    const QRegularExpression cart(QStringLiteral("^\u2022 (?!32x |Sega CD )[^|]+ \\| [^|]+$"));
    for (qsizetype row = 1; row < c.size(); ++row) {
        const QString t = c.text(row);
        const QRegularExpression& re = row <= 31 ? x32 : row >= 538 && row <= 542 ? cd32 : row >= 538 && row <= 696 ? cd : cart;
        if (row == 157 || row == 158)
            continue; // the one title split over two rows
        QVERIFY2(re.match(t).hasMatch(), qPrintable(QStringLiteral("%1: %2").arg(row).arg(t)));
    }
    QVERIFY(c.texts().contains(bullet + "Super Street Fighter II:  The New Challengers | Capcom"));
    QVERIFY(c.texts().contains(bullet + "32x Doom | ID Software | 1994"));
    QVERIFY(c.texts().contains(bullet + "Sega CD Dune | Virgin"));
    QVERIFY(c.texts().contains(bullet + "Sega CD 32x Corpse Killer | Digital Pictures | 1995"));
}

void TestCatalogue::artFoldersAndUniqueness_data()
{
    QTest::addColumn<QString>("code");
    for (const char* code : {"SMS", "GEN", "SAT", "DC", "GG", "PICO"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestCatalogue::artFoldersAndUniqueness()
{
    QFETCH(QString, code);
    const BoxArtMap& m = BoxArtMap::forConsole(code);
    const QString folder = "Box-Art/" + code.toLower() + "/";
    QSet<QString> seen;
    for (qsizetype row = 0; row < m.size(); ++row) {
        const QString p = m.path(row);
        QString expectedFolder = folder;
        if (code == "GEN" && row >= 1 && row <= 31)
            expectedFolder = "Box-Art/gen/32x/";
        else if (code == "GEN" && row >= 538 && row <= 696)
            expectedFolder = "Box-Art/gen/cd/";
        const bool placeholder = p.endsWith("/no.png");
        if (!(placeholder && code == "GEN"))
            QVERIFY2(p.startsWith(expectedFolder) && !p.mid(expectedFolder.size()).contains('/'), qPrintable(p));
        QVERIFY2(p.endsWith(".png"), qPrintable(p));
        for (QChar bad : QStringLiteral("*:\"<>?\\|"))
            QVERIFY2(!p.contains(bad), qPrintable(p));
        if (placeholder)
            continue;
        QVERIFY2(!seen.contains(p), qPrintable(p));
        seen.insert(p);
    }
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
