// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CollectionCsv.h"
#include "CollectionImport.h"
#include "ConsoleProfile.h"
#include "Csv.h"
#include "EntryFields.h"
#include "CatalogueIndex.h"
#include "GameCatalogue.h"

#include <QTest>

using namespace tallyvault;

namespace {
const QString b = QString::fromUtf8("\u2022 ");

// The entries an import of the file on the console's tab would add to a list holding `existing`,
// and how many rows it found there already; the way "Import CSV…" reads an exported file.
struct Imported {
    bool ok = false;
    QString error;
    QStringList entries;
    qsizetype alreadyInList = 0;
    qsizetype skipped = 0;
};
Imported importInto(const ConsoleProfile& profile, const QStringList& existing, const QByteArray& csv)
{
    ImportOptions o;
    o.console = profile.code;
    o.fileName = QStringLiteral("export.csv");
    const CollectionImportPlan plan = planCollectionImportBytes(csv, {{profile.code, existing}}, o);
    Imported out {plan.ok, plan.error, {}, 0, plan.skippedCount()};
    for (const ConsoleImport& c : plan.consoles) {
        out.entries += c.entries;
        out.alreadyInList += c.alreadyInList;
    }
    // Rows found in the list are skipped as such; any other skip is a row the file lost.
    out.skipped -= out.alreadyInList;
    return out;
}
} // namespace

class TestCollectionCsv : public QObject
{
    Q_OBJECT
private slots:
    void parseEntry_data();
    void parseEntry();
    void roundTrip_data();
    void roundTrip();
    void parseCsv_data();
    void parseCsv();
    void everyEntryRoundTrips_data();
    void everyEntryRoundTrips();
    void formulaCellsNeutralised_data();
    void formulaCellsNeutralised();
    void editedCellsWinOverTheEntry();
};

void TestCollectionCsv::parseEntry_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("fields"); // title, publisher, note, condition
    QTest::addColumn<bool>("owns");

    QTest::newRow("catalogue row with condition") << "SMS" << b + "Action Fighter | Sega | Cart Only"
                                                  << QStringList{"Action Fighter", "Sega", "", "Cart Only"} << true;
    QTest::newRow("note with bars, asterisk label") << "SMS" << b + "After Burner | Sega | boxed | mint | * Complete *"
                                                    << QStringList{"After Burner", "Sega", "boxed | mint", "* Complete *"} << true;
    QTest::newRow("Genesis year is part of the note") << "GEN" << b + "32x BC Racers | Front Street | 1995 | Cart & Box"
                                                      << QStringList{"32x BC Racers", "Front Street", "1995", "Cart & Box"} << true;
    QTest::newRow("another console's label is a note") << "SAT" << b + "Panzer Dragoon | Sega | Cart Only"
                                                       << QStringList{"Panzer Dragoon", "Sega", "Cart Only", ""} << true;
    QTest::newRow("title only, not in the catalogue") << "DC" << b + "My Homebrew"
                                                      << QStringList{"My Homebrew", "", "", ""} << false;
    QTest::newRow("condition right after the title") << "GG" << b + "columns | Cart & Manual"
                                                     << QStringList{"columns", "", "", "Cart & Manual"} << true;
    QTest::newRow("typed without a bullet") << "SMS" << "Wonder Boy | Sega"
                                            << QStringList{"Wonder Boy", "Sega", "", ""} << true;
    QTest::newRow("a condition alone is a title") << "SMS" << "Cart Only" << QStringList{"Cart Only", "", "", ""} << false;
    QTest::newRow("custom preset owns no row") << "SMS" << b + "Custom | Company " << QStringList{"Custom", "Company ", "", ""} << false;
}

void TestCollectionCsv::parseEntry()
{
    QFETCH(QString, code);
    QFETCH(QString, entry);
    QFETCH(QStringList, fields);
    QFETCH(bool, owns);
    const ConsoleProfile& profile = *profileByCode(code);
    const CatalogueIndex& catalogue = CatalogueIndex::forConsole(code);
    const EntryFields f = tallyvault::parseEntry(entry, profile, [&catalogue](const QString& e) {
        return catalogue.owningRow(e) >= 0;
    });
    QCOMPARE(QStringList({f.title, f.publisher, f.note, f.condition}), fields);
    QCOMPARE(f.ownsCatalogueRow, owns);
}

void TestCollectionCsv::roundTrip_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("commas and quotes") << "SMS" << QStringList{
        b + "Alex Kidd, the \"Miracle\" World | Sega | Cart & Case",
        b + "\"Quoted\" | \"Pub\"",
        b + "Trailing quote\" | Sega | said \"\"twice\"\""};
    QTest::newRow("bars inside notes") << "GEN" << QStringList{
        b + "Sonic | Sega | 1991 | box | dented | * Sealed *", b + "Gunstar Heroes | Treasure | a | b | c"};
    QTest::newRow("accents and Windows-1252 signs") << "SAT" << QStringList{
        b + QString::fromUtf8("Pok\u00e9mon \u00fcber | Soci\u00e9t\u00e9 | \u20ac 20 \u2013 \u201cnice\u201d | Disc Only")};
    QTest::newRow("empty fields") << "DC" << QStringList{
        b + "Title only", b + "No publisher |  | but a note", b + "Condition only | Disc & Case",
        b + "No publisher |  | note | * Complete *", b + "Publisher | Sega"};
    QTest::newRow("semicolons, blanks at the ends, tabs") << "GG" << QStringList{
        b + " spaced ; title  | Sega;Sunsoft | \tnote\t"};
    QTest::newRow("duplicates stay") << "PICO" << QStringList{b + "Same | Sega", b + "Same | Sega"};
}

// Export, then import into an empty list: the very same entries.
void TestCollectionCsv::roundTrip()
{
    QFETCH(QString, code);
    QFETCH(QStringList, entries);
    const ConsoleProfile& profile = *profileByCode(code);
    const QByteArray csv = collectionCsvBytes(collectionCsvRows(profile, entries));
    QVERIFY(csv.startsWith("\xEF\xBB\xBF" "Console,Title,Publisher,Note,Condition\r\n"));
    const Imported plan = importInto(profile, {}, csv);
    QVERIFY2(plan.ok, qPrintable(plan.error));
    QCOMPARE(plan.entries, entries);
    QCOMPARE(plan.alreadyInList, 0);
    QCOMPARE(plan.skipped, 0);

    // Imported again, every row is already there.
    const Imported again = importInto(profile, entries, csv);
    QVERIFY(again.entries.isEmpty());
    QCOMPARE(again.alreadyInList, entries.size());
}

void TestCollectionCsv::parseCsv_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QString>("records"); // records by " / ", fields by "|", each "line:fields"
    QTest::addColumn<int>("errorLine");   // 0: readable

    QTest::newRow("plain, CR LF") << "a,b\r\nc,d\r\n" << "," << "1:a|b / 2:c|d" << 0;
    QTest::newRow("LF, lone CR, empty lines skipped") << "a\n\nb\rc" << "," << "1:a / 3:b / 4:c" << 0;
    QTest::newRow("quoted delimiter, doubled quote") << "\"x,y\",\"say \"\"hi\"\"\"\n" << ","
                                                     << "1:x,y|say \"hi\"" << 0;
    QTest::newRow("quoted line break counts lines") << "\"one\r\ntwo\",b\r\nnext" << ","
                                                    << "1:one\r\ntwo|b / 3:next" << 0;
    QTest::newRow("empty fields and trailing delimiter") << ",,\r\n\"\"," << "," << "1:|| / 2:|" << 0;
    QTest::newRow("semicolon") << "a;\"b;c\";d,e" << ";" << "1:a|b;c|d,e" << 0;
    QTest::newRow("stray quote inside an unquoted field is kept") << "12\" figure,x" << ","
                                                                  << "1:12\" figure|x" << 0;
    QTest::newRow("quoted field never closed") << "a\r\nb,\"open\r\nstill" << "," << "" << 2;
    QTest::newRow("text after a closing quote") << "a\r\n\"x\"y,z" << "," << "" << 2;
}

void TestCollectionCsv::parseCsv()
{
    QFETCH(QString, text);
    QFETCH(QString, delimiter);
    QFETCH(QString, records);
    QFETCH(int, errorLine);
    const CsvTable table = tallyvault::parseCsv(text, delimiter.at(0));
    QCOMPARE(table.ok, errorLine == 0);
    if (!table.ok) {
        QVERIFY(table.records.isEmpty());
        QCOMPARE(table.errorLine, errorLine);
        QVERIFY2(table.error.startsWith(QStringLiteral("Line %1:").arg(errorLine)), qPrintable(table.error));
        return;
    }
    QStringList got;
    for (const CsvRecord& r : table.records)
        got << QStringLiteral("%1:%2").arg(r.line).arg(r.fields.join(QLatin1Char('|')));
    QCOMPARE(got.join(QStringLiteral(" / ")), records);
}

void TestCollectionCsv::everyEntryRoundTrips_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("typed without the bullet") << QStringList{"Zillion", "Wonder Boy | Sega"};
    QTest::newRow("empty title") << QStringList{b, b + " | Sega | boxed", "| Sega"};
    QTest::newRow("bullet without its blank") << QStringList{QString::fromUtf8("\u2022Zillion")};
    QTest::newRow("empty field at the end") << QStringList{b + "Shinobi | ", b + "Shinobi | Sega | "};
    QTest::newRow("empty publisher before the condition") << QStringList{b + "Shinobi |  | Cart Only"};
    QTest::newRow("beside entries that need nothing") << QStringList{b + "Alex Kidd | Sega", "Zillion", b + "OutRun | Sega"};
}

// Export, then import into an empty list: every entry exactly, the odd ones included (an "Entry"
// column carries them); imported again into the list it came from, nothing is added.
void TestCollectionCsv::everyEntryRoundTrips()
{
    QFETCH(QStringList, entries);
    const ConsoleProfile& profile = *profileByCode("SMS");
    const QByteArray csv = collectionCsvBytes(collectionCsvRows(profile, entries));
    QVERIFY(csv.startsWith("\xEF\xBB\xBF" "Console,Title,Publisher,Note,Condition,Entry\r\n"));
    const Imported plan = importInto(profile, {}, csv);
    QVERIFY2(plan.ok, qPrintable(plan.error));
    QCOMPARE(plan.entries, entries);
    QCOMPARE(plan.skipped, 0);
    const Imported again = importInto(profile, entries, csv);
    QCOMPARE(again.entries, QStringList());
    QCOMPARE(again.alreadyInList, entries.size());
}

void TestCollectionCsv::formulaCellsNeutralised_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("cell"); // as the exported file holds it
    QTest::newRow("=") << "=1+1" << QByteArray("'=1+1");
    QTest::newRow("+") << "+SUM(A1)" << QByteArray("'+SUM(A1)");
    QTest::newRow("-") << "-2+3" << QByteArray("'-2+3");
    QTest::newRow("@") << "@SUM(1)" << QByteArray("'@SUM(1)");
    QTest::newRow("a link") << "=HYPERLINK(\"http://x\",\"y\")" << QByteArray("\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\"");
    QTest::newRow("tab") << "\tcmd" << QByteArray("'\tcmd");
    QTest::newRow("an apostrophe of the user's own") << "'=2" << QByteArray("''=2");
    QTest::newRow("an apostrophe before text stays as it is") << "'Tis Sonic" << QByteArray("'Tis Sonic");
    QTest::newRow("a formula sign inside the text") << "Sonic = fast" << QByteArray("Sonic = fast");
}

// Opened in a spreadsheet, no cell runs as a formula; imported back, every title is exactly
// what the list held.
void TestCollectionCsv::formulaCellsNeutralised()
{
    QFETCH(QString, title);
    QFETCH(QByteArray, cell);
    const ConsoleProfile& profile = *profileByCode("GEN");
    const QStringList entries{b + title + " | Sega", b + "Sonic | =cmd | -note | @x"};
    const QByteArray csv = collectionCsvBytes(collectionCsvRows(profile, entries));
    const QList<QByteArray> lines = csv.split('\n');
    QVERIFY2(lines.at(1).startsWith("Genesis / 32x / CD," + cell + ","), lines.at(1).constData());
    QVERIFY2(lines.at(2).startsWith("Genesis / 32x / CD,Sonic,'=cmd,'-note | @x"), lines.at(2).constData());
    const Imported plan = importInto(profile, {}, csv);
    QVERIFY2(plan.ok, qPrintable(plan.error));
    QCOMPARE(plan.entries, entries);
}

// A cell changed in a spreadsheet is what the user wants: the row is made from the cells, not
// from the entry exported beside them.
void TestCollectionCsv::editedCellsWinOverTheEntry()
{
    const ConsoleProfile& profile = *profileByCode("SMS");
    const QByteArray csv = "Console,Title,Publisher,Note,Condition,Entry\r\n"
                           "Master System,Zillion,,,,Zillion\r\n"
                           "Master System,Zillion II,Sega,,Cart Only,Zillion\r\n";
    const Imported plan = importInto(profile, {}, csv);
    QVERIFY2(plan.ok, qPrintable(plan.error));
    QCOMPARE(plan.entries, (QStringList{"Zillion", b + "Zillion II | Sega | Cart Only"}));
}

QTEST_GUILESS_MAIN(TestCollectionCsv)
#include "tst_collectioncsv.moc"
