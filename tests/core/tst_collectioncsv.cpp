#include "CollectionCsv.h"
#include "ConsoleProfile.h"
#include "Csv.h"
#include "EntryFields.h"
#include "CatalogueIndex.h"
#include "GameCatalogue.h"
#include "TestEnvironment.h"

#include <QTest>

using namespace tallyvault;

namespace {
const QString b = QString::fromUtf8("\u2022 ");

using tallyvault::test::cp1252;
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
    void planImport_data();
    void planImport();
    void unusableFiles_data();
    void unusableFiles();
    void everyEntryRoundTrips_data();
    void everyEntryRoundTrips();
    void formulaCellsNeutralised_data();
    void formulaCellsNeutralised();
    void editedCellsWinOverTheEntry();
    void mixedCharacterSetsWarned();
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
    const ImportPlan plan = planCsvImport(profile, {}, csv);
    QVERIFY2(plan.ok, qPrintable(plan.error));
    QCOMPARE(plan.entries, entries);
    QCOMPARE(plan.alreadyInList, 0);
    QVERIFY2(plan.skipped.isEmpty(), qPrintable(plan.summary()));

    // Imported again, every row is already there.
    const ImportPlan again = planCsvImport(profile, entries, csv);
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

void TestCollectionCsv::planImport_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QString>("summary");

    QTest::newRow("columns by name in any case and order, semicolons, Windows-1252")
        << cp1252(QString::fromUtf8("condition;NOTE;title;Publisher\r\ncomplete;caf\u00e9;Wonder Boy;Sega\r\n;;Shinobi;\r\n"))
        << QStringList{}
        << QStringList{b + QString::fromUtf8("Wonder Boy | Sega | caf\u00e9 | * Complete *"), b + "Shinobi"}
        << "Add 2 games (0 already in your list, 0 rows skipped)";
    QTest::newRow("title alone; already in the list counted")
        << QByteArray("Title\nShinobi\nOutRun\n") << QStringList{b + "Shinobi"} << QStringList{b + "OutRun"}
        << "Add 1 game (1 already in your list, 0 rows skipped)";
    QTest::newRow("bad rows skipped by line, the rest added")
        << QByteArray("Console,Title,Condition,Publisher\r\n"
                      "Master System,Good,cart only,Sega\r\n"
                      ",,Cart Only,\r\n"
                      "SMS,Mint one,Mint,\r\n"
                      "Saturn,Panzer,,\r\n"
                      "\"multi\r\nline\",x,,\r\n"
                      ",Extra,,,surplus\r\n"
                      ",\xe6\x97\xa5\xe6\x9c\xac,,\r\n"
                      "sms,\"Two\nlines\",,\r\n")
        << QStringList{}
        << QStringList{b + "Good | Sega | Cart Only", b + "Two lines"}
        << "Add 2 games (0 already in your list, 6 rows skipped: line 3 has no title; line 4 has a condition "
           "this console does not have (\"Mint\"); line 5 is for another console (Saturn); line 6 is for another "
           "console (multi line); line 8 has more fields than the header; line 9 holds \""
               + QString::fromUtf8("\u65e5") + "\", which the list cannot store)";
}

void TestCollectionCsv::planImport()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, added);
    QFETCH(QString, summary);
    const ImportPlan plan = planCsvImport(*profileByCode("SMS"), existing, csv);
    QVERIFY2(plan.ok, qPrintable(plan.error));
    QCOMPARE(plan.entries, added);
    QCOMPARE(plan.summary(), summary);
}

void TestCollectionCsv::unusableFiles_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("empty") << QByteArray() << "empty";
    QTest::newRow("no Title column") << QByteArray("Name,Publisher\r\nShinobi,Sega\r\n") << "\"Title\" column";
    QTest::newRow("unclosed quote: nothing half-imported") << QByteArray("Title\r\nShinobi\r\n\"OutRun\r\n") << "Line 3";
}

void TestCollectionCsv::unusableFiles()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, mentions);
    const ImportPlan plan = planCsvImport(*profileByCode("SMS"), {}, csv);
    QVERIFY(!plan.ok);
    QVERIFY(plan.entries.isEmpty());
    QVERIFY2(plan.error.contains(mentions), qPrintable(plan.error));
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
    const ImportPlan plan = planCsvImport(profile, {}, csv);
    QVERIFY2(plan.ok, qPrintable(plan.error));
    QCOMPARE(plan.entries, entries);
    QVERIFY2(plan.skipped.isEmpty(), qPrintable(plan.summary()));
    const ImportPlan again = planCsvImport(profile, entries, csv);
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
    const ImportPlan plan = planCsvImport(profile, {}, csv);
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
    const ImportPlan plan = planCsvImport(profile, {}, csv);
    QVERIFY2(plan.ok, qPrintable(plan.error));
    QCOMPARE(plan.entries, (QStringList{"Zillion", b + "Zillion II | Sega | Cart Only"}));
}

// Rows pasted together from a UTF-8 and a Windows-1252 file: each line read as what it is, and
// the summary says which lines were UTF-8.
void TestCollectionCsv::mixedCharacterSetsWarned()
{
    const QByteArray csv = "Title,Publisher\r\nPok\xc3\xa9mon Snap,Nintendo\r\nCaf\xe9 Racer,Sega\r\n";
    const ImportPlan plan = planCsvImport(*profileByCode("DC"), {}, csv);
    QVERIFY2(plan.ok, qPrintable(plan.error));
    QCOMPARE(plan.entries, (QStringList{b + QString::fromUtf8("Pok\u00e9mon Snap | Nintendo"),
                                        b + QString::fromUtf8("Caf\u00e9 Racer | Sega")}));
    QVERIFY2(plan.summary().endsWith("these lines were read as UTF-8 and the rest as Windows-1252: 2. Check the "
                                     "accented letters of what is added."),
             qPrintable(plan.summary()));
    // A file all in one character set says nothing of the kind.
    QVERIFY(planCsvImport(*profileByCode("DC"), {}, "Title\r\nCaf\xe9\r\n").warning.isEmpty());
    QVERIFY(planCsvImport(*profileByCode("DC"), {}, "Title\r\nCaf\xc3\xa9\r\n").warning.isEmpty());
}

QTEST_GUILESS_MAIN(TestCollectionCsv)
#include "tst_collectioncsv.moc"
