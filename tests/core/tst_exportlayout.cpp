// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConsoleProfile.h"
#include "ExportLayout.h"

#include <QTest>

using namespace tallyvault;

class TestExportLayout : public QObject
{
    Q_OBJECT
private slots:
    void exportBytes_data();
    void exportBytes();
    void refusesCharactersOutsideWindows1252_data();
    void refusesCharactersOutsideWindows1252();
    void printedLines_data();
    void printedLines();
};

void TestExportLayout::exportBytes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("games");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("list with a final break: two empty lines before the notes")
        << "SMS" << "Alex Kidd in Miracle World\r\nWonder Boy\r\n" << "Light Phaser"
        << QByteArray("SMS Games Collection\r\nAlex Kidd in Miracle World\r\nWonder Boy\r\n\r\n\r\n"
                      "SMS Systems and Accessories\r\nLight Phaser\r\n");
    QTest::newRow("list without a final break: one empty line")
        << "SAT" << "Panzer Dragoon\r\nNiGHTS into Dreams..." << "3D Control Pad\r\n"
        << QByteArray("Saturn Games Collection\r\nPanzer Dragoon\r\nNiGHTS into Dreams...\r\n\r\n"
                      "Saturn Systems and Accessories\r\n3D Control Pad\r\n\r\n");
    QTest::newRow("empty list and notes")
        << "DC" << "" << ""
        << QByteArray("DC Games Collection\r\n\r\n\r\nDC Systems and Accessories\r\n\r\n");
    QTest::newRow("Game Gear saves its heading with one blank")
        << "GG" << "Columns\r\n" << ""
        << QByteArray("GG Games Collection\r\nColumns\r\n\r\n\r\nGG Systems and Accessories\r\n\r\n");
    QTest::newRow("Windows-1252 bytes")
        << "GEN" << QString::fromUtf8("\u2022 Sonic the Hedgehog | Sega | * Complete *\r\n")
        << QString::fromUtf8("Manette \u00e0 six boutons")
        << QByteArray("Genesis / 32x / Sega CD Games Collection\r\n"
                      "\x95 Sonic the Hedgehog | Sega | * Complete *\r\n\r\n\r\n"
                      "Genesis / 32x / Sega CD Systems and Accessories\r\n"
                      "Manette \xe0 six boutons\r\n");
    QTest::newRow("Pico headings")
        << "PICO" << "a\r\n" << "b"
        << QByteArray("PICO Games Collection\r\na\r\n\r\n\r\nPICO Systems and Accessories\r\nb\r\n");
}

void TestExportLayout::exportBytes()
{
    QFETCH(QString, code);
    QFETCH(QString, games);
    QFETCH(QString, notes);
    QFETCH(QByteArray, bytes);
    const ExportBytes file = tallyvault::exportBytes(*profileByCode(code), games, notes);
    QVERIFY2(file.ok, qPrintable(file.error));
    QCOMPARE(file.bytes, bytes);
}

void TestExportLayout::refusesCharactersOutsideWindows1252_data()
{
    QTest::addColumn<QString>("games");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("where");

    QTest::newRow("in the games, line 2")
        << QString::fromUtf8("Columns\r\n\u65e5\u672c\r\n") << "" << QString::fromUtf8("\u65e5")
        << "on line 2 of the games list";
    QTest::newRow("in the notes, line 3, outside the BMP")
        << "Columns\r\n" << QString::fromUtf8("a\r\nb\r\nTV Tuner \U0001F3AE")
        << QString::fromUtf8("\U0001F3AE")
        << "on line 3 of the systems and accessories notes";
}

void TestExportLayout::refusesCharactersOutsideWindows1252()
{
    QFETCH(QString, games);
    QFETCH(QString, notes);
    QFETCH(QString, character);
    QFETCH(QString, where);
    const ExportBytes file = tallyvault::exportBytes(*profileByCode("GG"), games, notes);
    QVERIFY(!file.ok);
    QVERIFY(file.bytes.isEmpty());
    QVERIFY2(file.error.contains(QLatin1Char('"') + character + QLatin1Char('"')), qPrintable(file.error));
    QVERIFY2(file.error.contains(where), qPrintable(file.error));
}

void TestExportLayout::printedLines_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("entries then notes")
        << "SMS" << QStringList{"Alex Kidd in Miracle World", "Wonder Boy"}
        << "Light Phaser\r\nMaster System II\r\n"
        << QStringList{"SMS Games List", "Alex Kidd in Miracle World", "Wonder Boy", "",
                       "SMS Systems and Accessories", "Light Phaser", "Master System II"};
    QTest::newRow("empty list and notes")
        << "DC" << QStringList() << "" << QStringList{"DC Games List", "", "DC Systems and Accessories"};
    QTest::newRow("Game Gear prints two blanks")
        << "GG" << QStringList{"Columns"} << "TV Tuner"
        << QStringList{"GG  Games List", "Columns", "", "GG Systems and Accessories", "TV Tuner"};
    QTest::newRow("blank entries and notes lines stay")
        << "SAT" << QStringList{"", "Panzer Dragoon"} << "\r\n3D Control Pad\r\n\r\n"
        << QStringList{"Saturn Games List", "", "Panzer Dragoon", "", "Saturn Systems and Accessories", "",
                       "3D Control Pad", ""};
    QTest::newRow("every kind of break starts a line")
        << "GEN" << QStringList{"a\nb"} << "c\rd\ne"
        << QStringList{"Genesis / 32x / Sega CD Games List", "a", "b", "",
                       "Genesis / 32x / Sega CD Systems and Accessories", "c", "d", "e"};
}

void TestExportLayout::printedLines()
{
    QFETCH(QString, code);
    QFETCH(QStringList, entries);
    QFETCH(QString, notes);
    QFETCH(QStringList, lines);
    QCOMPARE(tallyvault::printedLines(*profileByCode(code), entries, notes), lines);
}

QTEST_GUILESS_MAIN(TestExportLayout)
#include "tst_exportlayout.moc"
