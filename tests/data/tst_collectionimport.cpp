// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CatalogueIndex.h"
#include "CollectionCsv.h"
#include "CollectionImport.h"
#include "ColumnRoles.h"
#include "ConditionWords.h"
#include "ConsoleNames.h"
#include "ConsoleProfile.h"
#include "ImportText.h"
#include "TextFile.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyvault;
using namespace tallyvault::test;

namespace {
const QString b = QString::fromUtf8("\u2022 ");

QByteArray fixtureBytes(const QString& name)
{
    return TestEnvironment::readBytes(TestEnvironment::fixture(QStringLiteral("import/") + name));
}

// "GEN|entry" for every entry the plan adds, console by console.
QStringList added(const CollectionImportPlan& plan)
{
    QStringList out;
    for (const ConsoleImport& c : plan.consoles)
        for (const QString& e : c.entries)
            out << c.code + QLatin1Char('|') + e;
    return out;
}

// "reason: 3, 5" for every group of skipped rows.
QStringList skipped(const CollectionImportPlan& plan)
{
    QStringList out;
    for (const SkipGroup& g : plan.skipped) {
        QStringList lines;
        for (const SkippedLine& l : g.lines)
            lines << QString::number(l.line);
        out << g.reason + QStringLiteral(": ") + lines.join(QStringLiteral(", "));
    }
    return out;
}

QString planText(const QByteArray& bytes)
{
    const ImportText t = decodeImportBytes(bytes);
    return t.ok ? t.text : QString();
}
} // namespace

class TestCollectionImport : public QObject {
    Q_OBJECT
private slots:
    void consoleNames_data();
    void consoleNames();
    void columnRoles_data();
    void columnRoles();
    void conditions_data();
    void conditions();
    void encodings_data();
    void encodings();
    void plan_data();
    void plan();
    void refusals_data();
    void refusals();
    void ownFilesComeBackExactly_data();
    void ownFilesComeBackExactly();
    void writeAddsToWhatTheFileHolds();
    void exportedListsComeBackExactly_data();
    void exportedListsComeBackExactly();
};

void TestCollectionImport::consoleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("place"); // "CODE/block/region", "other" or "unknown"

    const QStringList genesis {"Sega Genesis", "Genesis", "Mega Drive", "SEGA MEGA DRIVE", "md",
        "Sega - Mega Drive - Genesis", "Genesis / Mega Drive", "GEN"};
    for (const QString& n : genesis)
        QTest::newRow(qPrintable(n)) << n << "GEN/0/";
    for (const QString& n : {QStringLiteral("Sega 32X"), QStringLiteral("32x"), QStringLiteral("Sega 32-X")})
        QTest::newRow(qPrintable(n)) << n << "GEN/1/";
    for (const QString& n : {QStringLiteral("Sega CD"), QStringLiteral("Mega-CD"), QStringLiteral("SCD"),
             QStringLiteral("sega_cd")})
        QTest::newRow(qPrintable(n)) << n << "GEN/2/";
    QTest::newRow("our caption") << "Genesis / 32x / CD"
                                 << "GEN/-1/";
    for (const QString& n : {QStringLiteral("Sega Master System"), QStringLiteral("Master System"),
             QStringLiteral("SMS"), QStringLiteral("Mark III")})
        QTest::newRow(qPrintable(n)) << n << "SMS/-1/";
    for (const QString& n : {QStringLiteral("Sega Saturn"), QStringLiteral("saturn"), QStringLiteral("SAT")})
        QTest::newRow(qPrintable(n)) << n << "SAT/-1/";
    for (const QString& n :
        {QStringLiteral("Sega Dreamcast"), QStringLiteral("Dreamcast"), QStringLiteral("DC")})
        QTest::newRow(qPrintable(n)) << n << "DC/-1/";
    for (const QString& n :
        {QStringLiteral("Sega Game Gear"), QStringLiteral("Game Gear"), QStringLiteral("GG")})
        QTest::newRow(qPrintable(n)) << n << "GG/-1/";
    for (const QString& n : {QStringLiteral("Sega Pico"), QStringLiteral("Pico"), QStringLiteral("PICO")})
        QTest::newRow(qPrintable(n)) << n << "PICO/-1/";
    QTest::newRow("region in brackets") << "Sega Mega Drive (PAL)"
                                        << "GEN/0/PAL";
    QTest::newRow("region word first") << "Japanese Saturn"
                                       << "SAT/-1/Japan";
    QTest::newRow("NTSC-J") << "Saturn NTSC-J"
                            << "SAT/-1/Japan";
    QTest::newRow("US needs no note") << "Sega Genesis (USA)"
                                      << "GEN/0/";
    QTest::newRow("Europe, Mega-CD") << "Mega-CD Europe"
                                     << "GEN/2/Europe";
    QTest::newRow("another maker's") << "PS2"
                                     << "other";
    QTest::newRow("another maker's, long") << "Super Nintendo Entertainment System"
                                           << "other";
    QTest::newRow("SG-1000 is no tab of ours") << "Sega SG-1000"
                                               << "other";
    QTest::newRow("a region alone") << "PAL"
                                    << "unknown";
    QTest::newRow("nonsense") << "Sega Toaster"
                              << "unknown";
    QTest::newRow("empty") << ""
                           << "unknown";
}

void TestCollectionImport::consoleNames()
{
    QFETCH(QString, name);
    QFETCH(QString, place);
    const std::optional<ConsolePlace> p = consolePlace(name);
    const QString got = !p  ? QStringLiteral("unknown")
        : p->code.isEmpty() ? QStringLiteral("other")
                            : QStringLiteral("%1/%2/%3").arg(p->code).arg(p->block).arg(p->region);
    QCOMPARE(got, place);
}

void TestCollectionImport::columnRoles_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("role");
    const auto row = [](const char* h, ColumnRole r) { QTest::newRow(h) << QString::fromUtf8(h) << int(r); };
    for (const char* h : {"Title", "Name", "Game", "Game Name", "Product Name", "product-name", "GAME_TITLE"})
        row(h, ColumnRole::Title);
    for (const char* h : {"Console", "Platform", "System", "console-name"})
        row(h, ColumnRole::Console);
    row("Publisher", ColumnRole::Publisher);
    row("Notes", ColumnRole::Notes);
    row("completeness", ColumnRole::Condition);
    row("Condition", ColumnRole::Condition);
    row("Completion", ColumnRole::None); // how far it was played
    row("status", ColumnRole::Status);
    row("purchase_price", ColumnRole::PricePaid);
    row("Date Purchased", ColumnRole::PurchaseDate);
    row("region", ColumnRole::Region);
    row("edition", ColumnRole::Edition);
    row("Original Box", ColumnRole::HasBox);
    row("Manual", ColumnRole::HasManual);
    row("loose-price", ColumnRole::LoosePrice);
    row("cib-price", ColumnRole::CibPrice);
    row("new-price", ColumnRole::NewPrice);
    row("box-only-price", ColumnRole::BoxOnlyPrice);
    row("manual-only-price", ColumnRole::ManualOnlyPrice);
    row("graded-price", ColumnRole::GradedPrice);
    row("Rank", ColumnRole::None);
    row("NA_Sales", ColumnRole::None);
}

void TestCollectionImport::columnRoles()
{
    QFETCH(QString, header);
    QFETCH(int, role);
    QCOMPARE(int(columnRole(header)), role);
}

void TestCollectionImport::conditions_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("label");
    const auto row = [](const char* code, const char* words, const char* label) {
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(code), QLatin1String(words))))
            << QString::fromLatin1(code) << QString::fromUtf8(words) << QString::fromUtf8(label);
    };
    for (const char* w : {"Loose", "cart only", "Cartridge Only", "game only", "no box, no manual"})
        row("GEN", w, "Cart Only");
    row("SAT", "disc only", "Disc Only");
    row("SAT", "Loose", "Disc Only");
    for (const char* w : {"with manual", "Cart + Manual", "loose w/ manual"})
        row("SMS", w, "Cart & Manual");
    for (const char* w : {"with box", "cart and box", "Boxed, no manual", "CIB no manual"})
        row("GEN", w, "Cart & Box");
    row("DC", "in case", "Disc & Case");
    for (const char* w : {"CIB", "C.I.B.", "complete", "Complete in box", "box and manual", "* Complete *"})
        row("GG", w, "* Complete *");
    for (const char* w : {"new", "Sealed", "NIB", "factory sealed", "brand new"})
        row("PICO", w, "* Sealed *");
    row("SMS", "Cart & Case", "Cart & Case");
    for (const char* w : {"Good", "Mint", "like new", "box only", "incomplete", "Graded 9.4", ""})
        row("GEN", w, "");
}

void TestCollectionImport::conditions()
{
    QFETCH(QString, code);
    QFETCH(QString, words);
    QFETCH(QString, label);
    QCOMPARE(conditionLabelFor(words, *profileByCode(code)), label);
}

void TestCollectionImport::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title"); // of the first row, as read
    QTest::addColumn<QString>("warning"); // a part of it; empty: none
    const QString pokemon = QString::fromUtf8("Pok\u00e9mon");
    QTest::newRow("UTF-8") << QByteArray("Title\r\nPok\xc3\xa9mon\r\n") << pokemon << "";
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xef\xbb\xbfTitle\r\nPok\xc3\xa9mon\r\n") << pokemon << "";
    QTest::newRow("Windows-1252") << QByteArray("Title\r\nPok\xe9mon \x80\r\n")
                                  << pokemon + QString::fromUtf8(" \u20ac") << "";
    const QString utf16 = QStringLiteral("Title\r\n") + pokemon + QStringLiteral("\r\n");
    QByteArray le("\xff\xfe");
    QByteArray be("\xfe\xff");
    for (const QChar c : utf16) {
        le.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
        be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    }
    QTest::newRow("UTF-16 LE with BOM") << le << pokemon << "";
    QTest::newRow("UTF-16 BE with BOM") << be << pokemon << "";
    QTest::newRow("mixed: each line in its own")
        << QByteArray("Title\r\nPok\xc3\xa9mon\r\nCaf\xe9\r\n") << pokemon << "lines 3 are Windows-1252";
}

void TestCollectionImport::encodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QFETCH(QString, warning);
    const ImportText text = decodeImportBytes(bytes);
    QVERIFY2(text.ok, qPrintable(text.error));
    QCOMPARE(text.warning.isEmpty(), warning.isEmpty());
    QVERIFY2(text.warning.contains(warning), qPrintable(text.warning));
    ImportOptions o;
    o.console = QStringLiteral("GEN");
    const CollectionImportPlan plan = planCollectionImport(text.text, {}, o);
    QVERIFY2(plan.ok, qPrintable(plan.error));
    QVERIFY(!plan.consoles.isEmpty());
    QCOMPARE(plan.consoles.at(0).entries.value(0), b + title);
    if (!warning.isEmpty())
        QCOMPARE(plan.consoles.at(0).entries.value(1), b + QString::fromUtf8("Caf\u00e9"));
}

void TestCollectionImport::plan_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("console"); // a console tab's import; empty: the home tab's
    QTest::addColumn<ExistingLists>("existing");
    QTest::addColumn<bool>("furtherCopies");
    QTest::addColumn<QStringList>("lines"); // as the command line prints them
    QTest::addColumn<QStringList>("entries"); // "CODE|entry"
    QTest::addColumn<QStringList>("skipped"); // "reason: lines"

    const QByteArray app = fixtureBytes(QStringLiteral("collector-app.csv"));
    const QStringList appSkipped {"not owned (wishlist): 6", "another platform (SNES): 10, 11",
        "another platform (Xbox): 12", "has no title: 15"};
    QTest::newRow("a collection app's export, every console")
        << app << "" << ExistingLists {} << false
        << QStringList {"SMS  1 added (1 matched to the catalogue), 0 already in your list",
               "GEN  6 added (5 matched to the catalogue), 0 already in your list",
               "DC   1 added (1 matched to the catalogue), 0 already in your list",
               "GG   1 added (1 matched to the catalogue), 0 already in your list"}
        << QStringList {"SMS|" + b + "Wonder Boy | Sega | Japan, Mint | Cart & Manual",
               "GEN|" + b + "Streets of Rage 2 | Sega | Good, paid 12.50 | * Complete *",
               "GEN|" + b + "Sonic The Hedgehog | Sega | PAL, Classics, Fair | Cart Only",
               "GEN|" + b + "32x Knuckles' Chaotix | Sega | 1995 | paid 40 | * Complete *",
               "GEN|" + b + "Sega CD Sonic CD | Sega | scratched | Cart Only",
               "GEN|" + b + "My Homebrew |  | made it, myself", // no publisher: the note keeps its place
               "GEN|" + b + "Sonic The Hedgehog | Sega | * Complete *",
               "DC|" + b + "Shenmue | Sega | * Sealed *", "GG|" + b + "Columns | * Complete *"}
        << appSkipped;

    const ExistingLists owned {{QStringLiteral("GEN"),
        {b + "Sonic The Hedgehog | Sega | Cart Only", b + "my homebrew", b + "Beyond Oasis | Sega"}}};
    QTest::newRow("games the list holds are counted, not added; two rows are two copies")
        << app << "GEN" << owned << false
        << QStringList {"GEN  4 added (4 matched to the catalogue), 2 already in your list"}
        << QStringList {"GEN|" + b + "Streets of Rage 2 | Sega | Good, paid 12.50 | * Complete *",
               "GEN|" + b + "32x Knuckles' Chaotix | Sega | 1995 | paid 40 | * Complete *",
               "GEN|" + b + "Sega CD Sonic CD | Sega | scratched | Cart Only",
               "GEN|" + b + "Sonic The Hedgehog | Sega | * Complete *"}
        << QStringList {"already in your Genesis / 32x / CD list: 3, 13", "another console (Sega Saturn): 6",
               "another console (Dreamcast): 7", "another console (Game Gear): 8",
               "another console (Master System): 9", "another platform (SNES): 10, 11",
               "another platform (Xbox): 12", "has no title: 15"};
    QTest::newRow("as further copies")
        << app << "GEN" << owned << true
        << QStringList {"GEN  6 added (5 matched to the catalogue), 0 already in your list"}
        << QStringList {"GEN|" + b + "Streets of Rage 2 | Sega | Good, paid 12.50 | * Complete *",
               "GEN|" + b + "Sonic The Hedgehog | Sega | PAL, Classics, Fair | Cart Only",
               "GEN|" + b + "32x Knuckles' Chaotix | Sega | 1995 | paid 40 | * Complete *",
               "GEN|" + b + "Sega CD Sonic CD | Sega | scratched | Cart Only",
               "GEN|" + b + "My Homebrew |  | made it, myself", // no publisher: the note keeps its place
               "GEN|" + b + "Sonic The Hedgehog | Sega | * Complete *"}
        << QStringList {"another console (Sega Saturn): 6", "another console (Dreamcast): 7",
               "another console (Game Gear): 8", "another console (Master System): 9",
               "another platform (SNES): 10, 11", "another platform (Xbox): 12", "has no title: 15"};

    QTest::newRow("semicolons, Windows-1252, box and manual columns, placeholders")
        << fixtureBytes(QStringLiteral("personal-cp1252.csv")) << "" << ExistingLists {} << false
        << QStringList {"SMS  1 added (1 matched to the catalogue), 0 already in your list",
               "GEN  3 added (2 matched to the catalogue), 0 already in your list",
               "GG   1 added (1 matched to the catalogue), 0 already in your list"}
        << QStringList {"SMS|" + b + QString::fromUtf8("Shinobi | Sega | caf\u00e9 copy | Cart Only"),
               "GEN|" + b + "Beyond Oasis | Sega | Cart & Box",
               "GEN|" + b + "Streets of Rage | Sega | * Complete *",
               "GEN|" + b + QString::fromUtf8("Pok\u00e9mon Hack"),
               "GG|" + b + "Sonic Blast | box: maybe | Cart Only"}
        << QStringList {};

    QTest::newRow("tab-separated, a console tab takes rows that name none")
        << QByteArray(
               "Name\tSystem\tCondition\nShinobi\t\tloose\nAlex Kidd in Shinobi World\tSMS\tMint condition\n"
               "Sonic\tGenesis\t\n")
        << "SMS" << ExistingLists {} << false
        << QStringList {"SMS  2 added (2 matched to the catalogue), 0 already in your list"}
        << QStringList {"SMS|" + b + "Shinobi | Sega | Cart Only",
               "SMS|" + b + "Alex Kidd in Shinobi World | Sega | Mint condition"}
        << QStringList {"another console (Genesis): 4"};

    QTest::newRow("the program's own list file, by its name")
        << QByteArray("\x95 Shinobi | Sega | Cart Only\r\n\r\n\x95 Shinobi | Sega\r\n\x95 Homebrew | Me\r\n")
        << "" << ExistingLists {{QStringLiteral("SMS"), {b + "Shinobi | Sega | * Sealed *"}}} << false
        << QStringList {"SMS  2 added (1 matched to the catalogue), 1 already in your list"}
        << QStringList {"SMS|" + b + "Shinobi | Sega", "SMS|" + b + "Homebrew | Me"}
        << QStringList {"already in your Master System list: 1"};

    QTest::newRow("titles spelt otherwise own their catalogue rows")
        << QByteArray(
               "Title,Platform,Publisher\r\nCastlevania Bloodlines,Sega Genesis,Konami Digital "
               "Entertainment\r\n"
               "Streets of Rage II,Genesis,\r\nMortal Kombat 2,Genesis,\r\nKnuckles Chaotix,Sega 32X,\r\n"
               "Sonic the Hedgehog (USA),MD,\r\nPhantasy Star 2 (Japan),Mega Drive,\r\n")
        << "" << ExistingLists {} << false
        << QStringList {"GEN  6 added (6 matched to the catalogue), 0 already in your list"}
        << QStringList {"GEN|" + b + "Castlevania: Bloodlines | Konami",
               "GEN|" + b + "Streets of Rage 2 | Sega", "GEN|" + b + "Mortal Kombat II | Acclaim",
               "GEN|" + b + "32x Knuckles' Chaotix | Sega | 1995", "GEN|" + b + "Sonic The Hedgehog | Sega",
               "GEN|" + b + "Phantasy Star II | Sega | Japan"}
        << QStringList {};

    QTest::newRow("text a list cannot store skips only its row")
        << QByteArray("Title,Platform\r\nShinobi,SMS\r\n\xe6\x97\xa5\xe6\x9c\xac,SMS\r\n") << ""
        << ExistingLists {} << false
        << QStringList {"SMS  1 added (1 matched to the catalogue), 0 already in your list"}
        << QStringList {"SMS|" + b + "Shinobi | Sega"}
        << QStringList {QString::fromUtf8("holds \"\u65E5\", a character the list cannot store: 3")};
}

void TestCollectionImport::plan()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, console);
    QFETCH(ExistingLists, existing);
    QFETCH(bool, furtherCopies);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, skipped);
    ImportOptions o;
    o.console = console;
    o.furtherCopies = furtherCopies;
    o.fileName = QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("list file"))
        ? QStringLiteral("SMSbackup.txt")
        : QStringLiteral("export.csv");
    const CollectionImportPlan plan = planCollectionImport(planText(file), existing, o);
    QVERIFY2(plan.ok, qPrintable(plan.error));
    QCOMPARE(plan.consoleLines(true), lines);
    QCOMPARE(added(plan), entries);
    QCOMPARE(::skipped(plan), skipped);
    // Every row is accounted for: added, or skipped with its reason.
    QCOMPARE(plan.toAdd() + plan.skippedCount(), plan.rows);
}

void TestCollectionImport::refusals_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("console");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("broken quote names its line") << QByteArray("Title,Platform\r\nA,SMS\r\n\"B,SMS\r\n") << ""
                                                 << "Line 3";
    QTest::newRow("NUL bytes") << QByteArray("Title\r\nA\0B\r\n", 12) << ""
                               << "not a text file";
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << ""
                            << "not a text file";
    QTest::newRow("no title column, the columns named")
        << QByteArray("Rank;Platform;Year\r\n1;GEN;1991\r\n") << ""
        << "The columns found: Rank, Platform, Year.";
    QTest::newRow("no console column on the home tab")
        << QByteArray("Title,Publisher\r\nShinobi,Sega\r\n") << ""
        << "names the console";
    QTest::newRow("another console's list file") << QByteArray("\x95 Shenmue | Sega\r\n") << "SMS"
                                                 << "Dreamcast list";
    QTest::newRow("empty") << QByteArray() << "SMS"
                           << "empty";
}

void TestCollectionImport::refusals()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, console);
    QFETCH(QString, mentions);
    const ImportText text = decodeImportBytes(file);
    QString error = text.error;
    if (text.ok) {
        ImportOptions o;
        o.console = console;
        o.fileName = file.startsWith('\x95') ? QStringLiteral("DC.txt") : QStringLiteral("in.csv");
        const CollectionImportPlan plan = planCollectionImport(text.text, {}, o);
        QVERIFY(!plan.ok);
        QVERIFY(plan.consoles.isEmpty());
        error = plan.error;
    }
    QVERIFY2(error.contains(mentions), qPrintable(error));
}

void TestCollectionImport::ownFilesComeBackExactly_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("the program's spreadsheet, blanks and empty fields kept")
        << QByteArray("\xef\xbb\xbf"
                      "Console,Title,Publisher,Note,Condition\r\n"
                      "Genesis / 32x / CD,32x BC Racers,Front Street,1995,Cart & Box\r\n"
                      "Dreamcast,No publisher,,but a note,\r\n"
                      "Game Gear,\" spaced ; title \",Sega;Sunsoft,\"\tnote\t\",\r\n"
                      "Dreamcast,,Sega,only a publisher,\r\n")
        << QStringList {"GEN|" + b + "32x BC Racers | Front Street | 1995 | Cart & Box",
               "DC|" + b + "No publisher |  | but a note", "DC|" + b + " | Sega | only a publisher",
               "GG|" + b + " spaced ; title  | Sega;Sunsoft | \tnote\t"};
}

// The program's own spreadsheet goes back in entry for entry; into the list it came from it
// adds nothing.
void TestCollectionImport::ownFilesComeBackExactly()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, entries);
    const QString text = planText(file);
    const CollectionImportPlan plan = planCollectionImport(text, {}, {});
    QVERIFY2(plan.ok, qPrintable(plan.error));
    QCOMPARE(added(plan), entries);
    ExistingLists lists;
    for (const QString& e : entries)
        lists[e.section(QLatin1Char('|'), 0, 0)] << e.section(QLatin1Char('|'), 1);
    const CollectionImportPlan again = planCollectionImport(text, lists, {});
    QCOMPARE(again.toAdd(), 0);
    QCOMPARE(again.skippedCount(), entries.size());
}

// Between the plan and the write another program added a line: it stays, and the import's
// entries are sorted in beside it.
void TestCollectionImport::writeAddsToWhatTheFileHolds()
{
    TestEnvironment env;
    QTemporaryDir out;
    const QString csv = out.filePath(QStringLiteral("in.csv"));
    TestEnvironment::writeBytes(csv, "Title,Platform\r\nShinobi,SMS\r\nShenmue,Dreamcast\r\n");
    TestEnvironment::writeBytes(env.path(QStringLiteral("SMS.txt")), "\x95 Zillion | Sega\r\n");
    const CollectionImportPlan plan = planCollectionImportFile(csv, {});
    QVERIFY2(plan.ok, qPrintable(plan.error));
    TestEnvironment::writeBytes(
        env.path(QStringLiteral("SMS.txt")), "\x95 Zillion | Sega\r\n\x95 Alex Kidd | Sega\r\n");
    const ImportWriteResult written = writeCollectionImport(plan);
    QVERIFY2(written.ok, qPrintable(written.error));
    QCOMPARE(written.written, QStringList({"SMS", "DC"}));
    QCOMPARE(TestEnvironment::readBytes(env.path(QStringLiteral("SMS.txt"))),
        QByteArray("\x95 Alex Kidd | Sega\r\n\x95 Shinobi | Sega\r\n\x95 Zillion | Sega\r\n"));
    QCOMPARE(TestEnvironment::readBytes(env.path(QStringLiteral("DC.txt"))),
        QByteArray("\x95 Shenmue | Sega\r\n"));
    // Planned again, the same file adds nothing.
    QCOMPARE(planCollectionImportFile(csv, {}).toAdd(), 0);
}

void TestCollectionImport::exportedListsComeBackExactly_data()
{
    // "CODE|line" as the lists hold them.
    QTest::addColumn<QStringList>("lines");
    const QList<std::pair<const char*, QStringList>> cases{
        {"formula-like note", {"GEN|" + b + "Altered Beast | Sega | =HYPERLINK(\"https://example.org\",\"x\")"}},
        {"formula-like titles", {"GEN|" + b + "-Zero- the Kamikaze Squirrel | Sunsoft", "SMS|+1 | Me",
                                 "GG|@Home | Me | Cart Only"}},
        {"apostrophes of the user's own", {"DC|" + b + "'Til Dawn | Me", "DC|" + b + "'=x | Me"}},
        {"typed without the bullet", {"SMS|Zillion | Sega", "SMS|Light Phaser"}},
        {"double and trailing blanks", {"GEN|" + b + "Sonic  the Hedgehog | Sega", "GEN|" + b + "Columns | Sega ",
                                        "GEN|" + b + "Flicky |  Sega"}},
        {"no title", {"DC|" + b + "| NoTitle", "DC|" + b + " | Sega"}},
        {"an empty field at the end", {"GG|" + b + "Shinobi | Sega | "}},
        {"a catalogue game as typed", {"SAT|" + b + "Panzer Dragoon | Sega"}},
        {"copies", {"GEN|" + b + "Columns | Sega | Cart Only", "GEN|" + b + "Columns | Sega | Cart Only"}},
        {"per-copy details", {"GEN|" + b + "Streets of Rage 2 | Sega | Mint, PAL, Limited Edition, box: torn, "
                                           "paid $12.00, bought 2020-03-01, bought at Funcoland | * Complete *",
                              "SAT|" + b + "Panzer Dragoon | Sega | paid 40 | Japan",
                              "DC|" + b + "Shenmue | Sega | edition: Rev A,inserts: map ,  bought 2001"}},
    };
    QStringList all;
    for (const auto& [name, lines] : cases) {
        QTest::newRow(name) << lines;
        all << lines;
    }
    QTest::newRow("all of them at once") << all;
}

// "Export all consoles…" then the import of that file: into an empty folder every list comes
// back line for line, byte for byte; into the folder it came from it adds nothing.
void TestCollectionImport::exportedListsComeBackExactly()
{
    QFETCH(QStringList, lines);
    QMap<QString, QStringList> lists;
    for (const QString& l : lines)
        lists[l.section(QLatin1Char('|'), 0, 0)] << l.mid(l.indexOf(QLatin1Char('|')) + 1);
    QTemporaryDir out;
    const QString csv = out.filePath(QStringLiteral("Tallyvault collection.csv"));
    {
        TestEnvironment from;
        QList<QStringList> rows;
        for (const ConsoleProfile& p : consoleProfiles()) {
            const QStringList entries = lists.value(p.code);
            TestEnvironment::writeBytes(from.path(p.collectionFileName()),
                                        entries.isEmpty() ? QByteArray() : cp1252(entries.join("\r\n") + "\r\n"));
            const ReadResult list = readTextFile(from.path(p.collectionFileName()));
            QVERIFY(list.ok);
            rows += collectionCsvRows(p, splitEntries(list.text));
        }
        TestEnvironment::writeBytes(csv, collectionCsvBytes(rows));

        const CollectionImportPlan home = planCollectionImportFile(csv, {});
        QVERIFY2(home.ok, qPrintable(home.error));
        QCOMPARE(added(home), QStringList());
        QCOMPARE(home.skippedCount(), lines.size());
    }
    TestEnvironment elsewhere;
    QVERIFY(QDir().mkpath(elsewhere.dataFolder()));
    const CollectionImportPlan plan = planCollectionImportFile(csv, {});
    QVERIFY2(plan.ok, qPrintable(plan.error));
    QVERIFY2(plan.skipped.isEmpty(), qPrintable(skipped(plan).join("; ")));
    QVERIFY(writeCollectionImport(plan).ok);
    for (const ConsoleProfile& p : consoleProfiles()) {
        QList<QByteArray> got = TestEnvironment::readBytes(elsewhere.path(p.collectionFileName())).split('\n');
        got.removeAll(QByteArray());
        got.removeAll(QByteArray("<missing>"));
        QList<QByteArray> wanted;
        for (const QString& e : lists.value(p.code))
            wanted << cp1252(e) + '\r';
        std::sort(got.begin(), got.end());
        std::sort(wanted.begin(), wanted.end());
        QCOMPARE(got, wanted);
    }
}

QTEST_GUILESS_MAIN(TestCollectionImport)
#include "tst_collectionimport.moc"
