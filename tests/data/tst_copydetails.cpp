// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CollectionImport.h"
#include "ConsoleProfile.h"
#include "CopyDetails.h"
#include "ImportText.h"

#include <QTest>

using namespace tallyvault;
using Field = CopyDetails::Field;

namespace {
const QString b = QString::fromUtf8("\u2022 ");

// "paid=$12.00; bought=2020-03-01; rest=Good": what a note's details read as, field by field.
QString described(const CopyDetails& d)
{
    QStringList out;
    const QList<std::pair<Field, const char*>> names {{Field::Paid, "paid"}, {Field::Bought, "bought"},
        {Field::Where, "where"}, {Field::Box, "box"}, {Field::Manual, "manual"}, {Field::Inserts, "inserts"},
        {Field::Region, "region"}, {Field::Edition, "edition"}};
    for (const auto& [field, name] : names)
        if (const QString v = d.value(field); !v.isEmpty())
            out << QString::fromLatin1(name) + QLatin1Char('=') + v;
    if (const QString r = d.rest(); !r.isEmpty())
        out << QStringLiteral("rest=") + r;
    return out.join(QStringLiteral("; "));
}
} // namespace

class TestCopyDetails : public QObject {
    Q_OBJECT
private slots:
    void notesReadAndWrittenBack_data();
    void notesReadAndWrittenBack();
    void meanings();
    void editsKeepTheRest_data();
    void editsKeepTheRest();
    void importWritesTheWords();
    void entryAroundItsNote_data();
    void entryAroundItsNote();
};

void TestCopyDetails::notesReadAndWrittenBack_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("details");
    QTest::addColumn<bool>("hasDetails");

    QTest::newRow("empty") << "" << "" << false;
    QTest::newRow("plain note") << "scratched" << "rest=scratched" << false;
    QTest::newRow("note with a comma, no details") << "made it, myself" << "rest=made it, myself" << false;
    QTest::newRow("odd spacing kept") << " a ,b,  c " << "rest=a ,b,  c" << false;
    QTest::newRow("empty items kept") << "a,,b," << "rest=a,,b," << false;
    QTest::newRow("what the import writes")
        << "Good, PAL, Limited Edition, box: torn, manual: yes, paid $12.00, bought 2020-03-01"
        << "paid=$12.00; bought=2020-03-01; box=torn; manual=yes; region=PAL; edition=Limited Edition; rest=Good"
        << true;
    QTest::newRow("every field, any order")
        << "bought at Funcoland, inserts: poster, edition: Rev A, Japan, paid 40, bought 3/1/2020"
        << "paid=40; bought=3/1/2020; where=Funcoland; inserts=poster; region=Japan; edition=Rev A" << true;
    QTest::newRow("the list's bars between the note's fields")
        << "1995 | paid 40" << "paid=40; rest=1995" << true;
    QTest::newRow("keywords in any case") << "PAID $5, Bought 2019" << "paid=$5; bought=2019" << true;
    QTest::newRow("an edition by its words") << "PAL, Classics, Fair" << "region=PAL; edition=Classics; rest=Fair"
                                             << true;
    QTest::newRow("the second of a kind is note text")
        << "paid $5, paid $7, PAL, Japan" << "paid=$5; region=PAL; rest=paid $7, Japan" << true;
    QTest::newRow("no price, no date, no place: note text")
        << "paid a lot, bought 2020-13-01, bought yesterday, bought at , box:"
        << "rest=paid a lot, bought 2020-13-01, bought yesterday, bought at , box:" << false;
    QTest::newRow("a region word inside words is no region")
        << "Japan import with a torn box" << "rest=Japan import with a torn box" << false;
    QTest::newRow("a US copy names its region too") << "USA" << "region=USA" << true;
    QTest::newRow("a comma inside a price") << "paid $1,200.00, PAL" << "paid=$1,200.00; region=PAL" << true;
    QTest::newRow("a comma after a number still parts")
        << "1995, paid 40,Japan" << "paid=40; region=Japan; rest=1995" << true;
}

// A note read and written back is the note byte for byte, whatever it holds.
void TestCopyDetails::notesReadAndWrittenBack()
{
    QFETCH(QString, note);
    QFETCH(QString, details);
    QFETCH(bool, hasDetails);
    const CopyDetails d = CopyDetails::parse(note);
    QCOMPARE(described(d), details);
    QCOMPARE(d.hasDetails(), hasDetails);
    QCOMPARE(d.text(), note);
}

void TestCopyDetails::meanings()
{
    const CopyDetails d = CopyDetails::parse(u"paid 12,34 \u20ac, bought 2020-03-01, NTSC-J");
    QCOMPARE(d.paidCents(), std::optional<Cents>(1234));
    QCOMPARE(d.paidCurrency(), QString::fromUtf8("\u20ac"));
    QCOMPARE(d.boughtDate(), QDate(2020, 3, 1));
    QCOMPARE(d.boughtYear(), 2020);
    QCOMPARE(d.region(), std::optional<Region>(Region::Japan));

    const CopyDetails us = CopyDetails::parse(u"bought 3/1/2020");
    QCOMPARE(us.boughtDate(), QDate(2020, 3, 1)); // month first
    const CopyDetails year = CopyDetails::parse(u"bought 1992");
    QCOMPARE(year.boughtYear(), 1992);
    QVERIFY(!year.boughtDate().isValid());
    const CopyDetails none = CopyDetails::parse(u"Mint");
    QVERIFY(!none.paidCents());
    QCOMPARE(none.boughtYear(), 0);
    QVERIFY(!none.region());
}

void TestCopyDetails::editsKeepTheRest_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("written");

    QTest::newRow("added to an empty note") << "" << int(Field::Paid) << "$12.00" << "paid $12.00";
    QTest::newRow("added after the note") << "Mint" << int(Field::Bought) << "2024-05-02"
                                          << "Mint, bought 2024-05-02";
    QTest::newRow("changed in place") << "Mint,  paid $5 , PAL" << int(Field::Paid) << "$7.50"
                                      << "Mint,  paid $7.50 , PAL";
    QTest::newRow("taken out") << "Mint, paid $5, PAL" << int(Field::Paid) << "" << "Mint, PAL";
    QTest::newRow("the first taken out") << "paid $5, PAL" << int(Field::Paid) << "" << "PAL";
    QTest::newRow("an edition without its word") << "" << int(Field::Edition) << "Rev A" << "edition: Rev A";
    QTest::newRow("an edition by its word") << "" << int(Field::Edition) << "Platinum Hits" << "Platinum Hits";
    QTest::newRow("a region") << "Mint" << int(Field::Region) << "Europe" << "Mint, Europe";
    QTest::newRow("where") << "" << int(Field::Where) << "the flea market" << "bought at the flea market";
    QTest::newRow("box, manual, inserts") << "box: yes" << int(Field::Inserts) << "map" << "box: yes, inserts: map";
    QTest::newRow("the same value leaves the spelling") << "PAID $5" << int(Field::Paid) << "$5" << "PAID $5";
}

void TestCopyDetails::editsKeepTheRest()
{
    QFETCH(QString, note);
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, written);
    CopyDetails d = CopyDetails::parse(note);
    d.set(Field(field), value);
    QCOMPARE(d.text(), written);
    // What the edit wrote reads back as the value it was given.
    QCOMPARE(CopyDetails::parse(d.text()).value(Field(field)), value);
}

// The import's columns become the grammar's words, and read back as the same details.
void TestCopyDetails::importWritesTheWords()
{
    const QByteArray csv = "Title,Platform,Notes,Region,Edition,Box,Price Paid,Purchase Date\r\n"
                           "Streets of Rage 2,Genesis,Mint,PAL,Platinum,torn,$12.00,2020-03-01\r\n"
                           "Columns,Genesis,,,,,,\r\n";
    const CollectionImportPlan plan = planCollectionImport(decodeImportBytes(csv).text, {}, {});
    QVERIFY2(plan.ok, qPrintable(plan.error));
    QCOMPARE(plan.consoles.size(), 1);
    const QStringList entries = plan.consoles.first().entries;
    QCOMPARE(entries, (QStringList {
                          b + "Streets of Rage 2 | Sega | Mint, PAL, Platinum, box: torn, paid $12.00, "
                              "bought 2020-03-01",
                          b + "Columns | Sega"}));
    const CopyDetails d = CopyDetails::parse(QStringView(entries.first()).mid(entries.first().indexOf(u"Mint")));
    QCOMPARE(described(d),
             QStringLiteral("paid=$12.00; bought=2020-03-01; box=torn; region=PAL; edition=Platinum; rest=Mint"));
}

void TestCopyDetails::entryAroundItsNote_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("row"); // the catalogue row it owns, if any
    QTest::addColumn<QString>("parts"); // game / note / condition
    QTest::addColumn<QString>("withPaid"); // after "paid $3.00" is set

    QTest::newRow("catalogue game, no note") << b + "Columns | Sega | Cart Only" << b + "Columns | Sega"
                                             << b + "Columns | Sega /  / Cart Only"
                                             << b + "Columns | Sega | paid $3.00 | Cart Only";
    QTest::newRow("a row with a field of its own") << b + "32x Doom | ID Software | 1994 | Mint | * Complete *"
                                                   << b + "32x Doom | ID Software | 1994"
                                                   << b + "32x Doom | ID Software | 1994 / Mint / * Complete *"
                                                   << b + "32x Doom | ID Software | 1994 | Mint, paid $3.00 | * Complete *";
    QTest::newRow("own game, note with bars") << b + "My Homebrew | Me | 1995 | boxed" << ""
                                              << b + "My Homebrew | Me / 1995 | boxed / "
                                              << b + "My Homebrew | Me | 1995 | boxed, paid $3.00";
    QTest::newRow("title alone") << b + "Light Phaser" << "" << b + "Light Phaser /  / "
                                 << b + "Light Phaser | paid $3.00";
    QTest::newRow("title and condition") << b + "Flicky | Cart Only" << "" << b + "Flicky /  / Cart Only"
                                         << b + "Flicky | paid $3.00 | Cart Only";
}

// The note of an entry is found around the game's own fields and its condition, and put back
// where it was: the entry comes back whole, and a detail goes between game and condition.
void TestCopyDetails::entryAroundItsNote()
{
    QFETCH(QString, entry);
    QFETCH(QString, row);
    QFETCH(QString, parts);
    QFETCH(QString, withPaid);
    const ConsoleProfile& gen = *profileByCode(QStringLiteral("GEN"));
    EntryNote e = splitEntryNote(entry, gen, row);
    QCOMPARE(e.game + " / " + e.note + " / " + e.condition, parts);
    QCOMPARE(e.joined(), entry);
    CopyDetails d = CopyDetails::parse(e.note);
    d.set(Field::Paid, QStringLiteral("$3.00"));
    e.note = d.text();
    QCOMPARE(e.joined(), withPaid);
}

QTEST_GUILESS_MAIN(TestCopyDetails)
#include "tst_copydetails.moc"
