// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CatalogueIndex.h"
#include "CollectionCsv.h"
#include "CollectionImport.h"
#include "CollectionState.h"
#include "ConsoleProfile.h"
#include "EntryFields.h"
#include "Ownership.h"
#include "PhonePage.h"

#include <QDateTime>
#include <QTest>

using namespace tallyvault;

namespace {
QString u(const char* s)
{
    return QString::fromUtf8(s);
}
} // namespace

// A game that is not in the catalogue, imported from a collector's file: its fields read back
// as the file gave them, in the export, the phone page and a second import.
class TestOwnEntries : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
};

void TestOwnEntries::roundTrip_data()
{
    QTest::addColumn<QString>("row");       // Title,Platform,Publisher,Notes,Condition
    QTest::addColumn<QString>("entry");     // as the list stores it
    QTest::addColumn<QString>("publisher"); // as the export reads it back
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("shown");     // the phone page's line
    QTest::newRow("a note, no publisher")
        << u("My Homebrew Cart,Genesis,,signed by the dev,CIB") << u("• My Homebrew Cart |  | signed by the dev | * Complete *")
        << QString() << u("signed by the dev")
        << u("<li>My Homebrew Cart <span class=\"c c3\">* Complete *</span> <span class=\"n\">signed by the dev</span></li>");
    QTest::newRow("a note, no condition")
        << u("My Homebrew Cart,Genesis,,signed by the dev,") << u("• My Homebrew Cart |  | signed by the dev")
        << QString() << u("signed by the dev")
        << u("<li>My Homebrew Cart <span class=\"n\">signed by the dev</span></li>");
    QTest::newRow("a publisher and a note")
        << u("My Homebrew Cart,Genesis,Garage Soft,signed,Loose") << u("• My Homebrew Cart | Garage Soft | signed | Cart Only")
        << u("Garage Soft") << u("signed")
        << u("<li>My Homebrew Cart | Garage Soft <span class=\"c c0\">Cart Only</span> <span class=\"n\">signed</span></li>");
    QTest::newRow("nothing but a condition")
        << u("My Homebrew Cart,Genesis,,,CIB") << u("• My Homebrew Cart | * Complete *") << QString() << QString()
        << u("<li>My Homebrew Cart <span class=\"c c3\">* Complete *</span></li>");
}

void TestOwnEntries::roundTrip()
{
    QFETCH(QString, row);
    QFETCH(QString, entry);
    QFETCH(QString, publisher);
    QFETCH(QString, note);
    QFETCH(QString, shown);
    const ConsoleProfile& genesis = *profileByCode(u("GEN"));
    const QString file = u("Title,Platform,Publisher,Notes,Condition\n") + row + u("\n");
    const CollectionImportPlan plan = planCollectionImport(file, {}, {});
    QVERIFY2(plan.ok, qPrintable(plan.error));
    QCOMPARE(plan.consoles.size(), 1);
    QCOMPARE(plan.consoles.at(0).entries, QStringList {entry});

    const EntryFields fields = parseEntry(entry, genesis);
    QCOMPARE(fields.title, u("My Homebrew Cart"));
    QCOMPARE(fields.publisher, publisher);
    QCOMPARE(fields.note, note);

    // The export's five cells give the entry back without an "Entry" column of its own.
    const QList<QStringList> rows = collectionCsvRows(genesis, {entry});
    QCOMPARE(rows.size(), 1);
    QVERIFY2(rows.at(0).value(5).isEmpty(), qPrintable(rows.at(0).value(5)));
    QCOMPARE(rows.at(0).value(2), publisher);
    QCOMPARE(rows.at(0).value(3), note);
    QCOMPARE(collectionCsvEntry(genesis, rows.at(0)), entry);
    // And the collector's file a second time adds nothing.
    QCOMPARE(planCollectionImport(file, {{u("GEN"), {entry}}}, {}).toAdd(), 0);

    CollectionState state;
    ConsoleState console;
    console.profile = &genesis;
    console.entries = {entry};
    console.owned = Ownership(CatalogueIndex::forConsole(u("GEN")), console.entries);
    state.consoles << console;
    const QString html = QString::fromUtf8(phonePageHtml(state, QDateTime(QDate(2026, 12, 13), QTime(12, 0))));
    QVERIFY2(html.contains(shown), qPrintable(html.mid(html.indexOf(u("<li>")), 300)));
}

QTEST_GUILESS_MAIN(TestOwnEntries)
#include "tst_ownentries.moc"
