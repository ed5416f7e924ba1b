// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConsoleProfile.h"

#include <QTest>

using namespace tallyvault;

class TestProfiles : public QObject
{
    Q_OBJECT
private slots:
    void tabOrderAndLookup();
    void fileNames_data();
    void fileNames();
    void conditions_data();
    void conditions();
    void boxTwoColour_data();
    void boxTwoColour();
    void highlightRulesUseBareWords();
    void elementNamesAreUnique();
};

void TestProfiles::tabOrderAndLookup()
{
    QStringList codes;
    for (const ConsoleProfile& p : consoleProfiles())
        codes << p.code;
    QCOMPARE(codes, QStringList({"SMS", "GEN", "SAT", "DC", "GG", "PICO"}));
    for (int tab = 1; tab <= 6; ++tab) {
        const ConsoleProfile* p = profileByTab(tab);
        QVERIFY(p);
        QCOMPARE(profileByCode(p->code), p);
    }
    QVERIFY(!profileByTab(0));
    QVERIFY(!profileByTab(7));
    QVERIFY(!profileByCode("NES"));
    QCOMPARE(profileByCode("GEN")->totalPrefix, QStringLiteral("Total Gen Games "));
    QCOMPARE(profileByCode("GEN")->tabCaption, QStringLiteral("Genesis / 32x / CD"));
}

void TestProfiles::fileNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("DC") << "DC" << QStringList{"DC.txt", "DCstuff.txt", "DCbackup.txt", "DCstuffbackup.txt"};
    QTest::newRow("PICO") << "PICO" << QStringList{"PICO.txt", "PICOstuff.txt", "PICObackup.txt", "PICOstuffbackup.txt"};
}

void TestProfiles::fileNames()
{
    QFETCH(QString, code);
    QFETCH(QStringList, names);
    const ConsoleProfile* p = profileByCode(code);
    QCOMPARE((QStringList{p->collectionFileName(), p->accessoriesFileName(), p->collectionBackupFileName(),
                          p->accessoriesBackupFileName()}),
             names);
}

void TestProfiles::conditions_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("labels");
    const QStringList tail{"* Complete *", "* Sealed *"};
    QTest::newRow("SMS") << "SMS" << (QStringList{"Cart Only", "Cart & Manual", "Cart & Case"} + tail);
    QTest::newRow("GEN") << "GEN" << (QStringList{"Cart Only", "Cart & Manual", "Cart & Box"} + tail);
    QTest::newRow("SAT") << "SAT" << (QStringList{"Disc Only", "Disc & Manual", "Disc & Case"} + tail);
    QTest::newRow("DC") << "DC" << (QStringList{"Disc Only", "Disc & Manual", "Disc & Case"} + tail);
    QTest::newRow("GG") << "GG" << (QStringList{"Cart Only", "Cart & Manual", "Cart & Box"} + tail);
    QTest::newRow("PICO") << "PICO" << (QStringList{"Cart Only", "Cart & Manual", "Cart & Box"} + tail);
}

void TestProfiles::conditions()
{
    QFETCH(QString, code);
    QFETCH(QStringList, labels);
    const ConsoleProfile* p = profileByCode(code);
    QCOMPARE(QStringList(p->conditionLabels.begin(), p->conditionLabels.end()), labels);
}

void TestProfiles::boxTwoColour_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<quint32>("box2");
    QTest::addColumn<quint32>("box5");
    // 0xRRGGBB: blue on the Master System, dark blue elsewhere; light orange on SAT, GG, PICO.
    QTest::newRow("SMS") << "SMS" << 0x0000FFu << 0xFF8000u;
    QTest::newRow("GEN") << "GEN" << 0x0000C0u << 0xFF8000u;
    QTest::newRow("SAT") << "SAT" << 0x0000C0u << 0xF48F3Eu;
    QTest::newRow("DC") << "DC" << 0x0000C0u << 0xFF8000u;
    QTest::newRow("GG") << "GG" << 0x0000C0u << 0xF48F3Eu;
    QTest::newRow("PICO") << "PICO" << 0x0000C0u << 0xF48F3Eu;
}

void TestProfiles::boxTwoColour()
{
    QFETCH(QString, code);
    QFETCH(quint32, box2);
    QFETCH(quint32, box5);
    const ConsoleProfile* p = profileByCode(code);
    QCOMPARE(p->conditionBoxColours[1], box2);
    QCOMPARE(p->conditionBoxColours[4], box5);
    // The keyword colour for condition 2 is blue everywhere.
    QCOMPARE(*p->highlightRules[1].colour, 0x0000FFu);
}

void TestProfiles::highlightRulesUseBareWords()
{
    const ConsoleProfile* p = profileByCode("SMS");
    QStringList keywords;
    for (const HighlightRule& r : p->highlightRules)
        keywords << r.keyword;
    QCOMPARE(keywords, QStringList({"Cart Only", "Cart & Manual", "Cart & Case", "Complete", "|", "Sealed"}));
    QVERIFY(!p->highlightRules[4].colour.has_value());
    QCOMPARE(*p->highlightRules[0].colour, 0xFF0000u);
    QCOMPARE(*p->highlightRules[2].colour, 0xFFFF00u);
    QCOMPARE(*p->highlightRules[3].colour, 0x008000u);
    QCOMPARE(*p->highlightRules[5].colour, 0xFF8000u);
}

void TestProfiles::elementNamesAreUnique()
{
    QSet<QString> seen;
    for (const ConsoleProfile& p : consoleProfiles()) {
        const ConsoleElements& e = p.elements;
        QStringList names{e.picker, e.noteBox, e.addButton, e.collectionList, e.collectionView, e.totalBox,
                          e.saveGamesButton, e.accessoriesBox, e.saveAccessoriesButton, e.createBackupButton,
                          e.restoreBackupToggle, e.printButton, e.exportButton, e.boxArt, e.feedbackBar, e.header,
                          e.fact1Label, e.fact2Label, e.releaseField, e.currentTimeField};
        names += QStringList(e.conditionBoxes.begin(), e.conditionBoxes.end());
        for (const QString& n : names) {
            QVERIFY2(!n.isEmpty(), qPrintable(p.code));
            QVERIFY2(!seen.contains(n), qPrintable(n));
            seen.insert(n);
        }
    }
}

QTEST_GUILESS_MAIN(TestProfiles)
#include "tst_profiles.moc"
