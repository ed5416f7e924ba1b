// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "The same game" is one rule for adding from the picker and for importing: the add asks
// "You already have … Add another copy?" exactly when the import would count the row as
// already in the list.
#include "CatalogueIndex.h"
#include "CollectionImport.h"
#include "GameKey.h"
#include "Ownership.h"

#include <QTest>

using namespace tallyvault;

namespace {
const QString b = QString::fromUtf8("\u2022 ");
} // namespace

class TestSameGame : public QObject
{
    Q_OBJECT
private slots:
    void addAndImportAgree_data();
    void addAndImportAgree();
};

void TestSameGame::addAndImportAgree_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("entry"); // added from the picker, or a row of an imported list file
    QTest::addColumn<int>("same");      // the list entry that is the same game; -1: none

    const QStringList sms {b + "Alex Kidd in Shinobi World | Sega | boxed", b + "Zillion | Sega"};
    QTest::newRow("the same text") << "SMS" << sms << b + "Zillion | Sega" << 1;
    QTest::newRow("the same catalogue game, another note and condition")
        << "SMS" << sms << b + "Alex Kidd in Shinobi World | Sega | loose | Cart Only" << 0;
    QTest::newRow("typed without the bullet, in capitals") << "SMS" << sms << "ZILLION | mint" << 1;
    QTest::newRow("a longer name is another game") << "SMS" << sms << b + "Zillion 2: Tri-Formation | Sega" << -1;
    QTest::newRow("the note is not the game") << "SMS" << sms << b + "boxed" << -1;

    const QStringList gen {b + "Mortal Kombat II | Acclaim | Cart Only", b + "My Homebrew | made it"};
    QTest::newRow("spelt otherwise, the same catalogue row") << "GEN" << gen << b + "Mortal Kombat 2 | Acclaim" << 0;
    QTest::newRow("the same title on the 32X is another game")
        << "GEN" << gen << b + "32x Mortal Kombat II | Acclaim | 1995" << -1;
    QTest::newRow("a game of the user's own, blind to case, accents and blanks")
        << "GEN" << gen << b + QString::fromUtf8("my  homébrew | boxed") << 1;
    QTest::newRow("the start of a title of the user's own is another game")
        << "GEN" << gen << b + "My Home | made it" << -1;
    QTest::newRow("a longer title of the user's own is another game")
        << "GEN" << gen << b + "My Homebrew Deluxe | made it" << -1;
    QTest::newRow("an empty list") << "GEN" << QStringList {} << b + "Mortal Kombat II | Acclaim" << -1;
}

void TestSameGame::addAndImportAgree()
{
    QFETCH(QString, code);
    QFETCH(QStringList, list);
    QFETCH(QString, entry);
    QFETCH(int, same);

    const CatalogueIndex& catalogue = CatalogueIndex::forConsole(code);
    QCOMPARE(findSameGame(Ownership(catalogue, list), GameKey::of(catalogue, entry)), qsizetype(same));

    ImportOptions o;
    o.console = code;
    o.fileName = code + QStringLiteral(".txt");
    const CollectionImportPlan plan = planCollectionImport(entry + QStringLiteral("\r\n"), {{code, list}}, o);
    QVERIFY2(plan.ok, qPrintable(plan.error));
    QCOMPARE(plan.consoles.size(), 1);
    QCOMPARE(plan.consoles.at(0).alreadyInList, same >= 0 ? 1 : 0);
}

QTEST_GUILESS_MAIN(TestSameGame)
#include "tst_samegame.moc"
