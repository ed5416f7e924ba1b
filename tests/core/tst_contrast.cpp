// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every colour the window draws from its design, against the light and dark backgrounds it
// meets: the adjusted colour reads at 4.5:1 or better, keeps its hue, and moves no further
// than it must.
#include "Contrast.h"

#include <QTest>

#include <cmath>

using namespace tallyvault;

Q_DECLARE_METATYPE(tallyvault::Rgb)

namespace {

QString hex(Rgb colour)
{
    return QStringLiteral("#%1").arg(colour, 6, 16, QLatin1Char('0'));
}

double hueDistance(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360 - d);
}

// The designed colours, by what they colour.
const struct {
    const char* what;
    Rgb colour;
} designed[] = {
    {"condition red", 0xFF0000},
    {"condition blue", 0x0000FF},
    {"condition yellow", 0xFFFF00},
    {"condition green", 0x008000},
    {"condition orange", 0xFF8000},
    {"search owned", 0x006400},
    {"search missing", 0x960000},
    {"search more", 0x808080},
    {"already owned", 0x006E00},
    {"frame caption and total", 0x13579E},
    {"field grey", 0xC0C0C0},
    {"tool-row grey", 0xB0B0B0},
    {"search heading", 0xE4E4E4},
};

// Backgrounds the colours are drawn on: a light and a dark desktop's views and windows.
const struct {
    const char* what;
    Rgb colour;
} backgrounds[] = {
    {"white view", 0xFFFFFF},
    {"light window", 0xEFEFEF},
    {"grey field", 0xC0C0C0},
    {"light find mark", 0xD9D9D9},
    {"black", 0x000000},
    {"dark view", 0x1B1E20},
    {"dark window", 0x353535},
    {"dark find mark", 0x474747},
};

} // namespace

class TestContrast : public QObject
{
    Q_OBJECT
private slots:
    void ratio_data();
    void ratio();
    void readableAgainstEveryBackground_data();
    void readableAgainstEveryBackground();
    void readableAgainstSeveralAtOnce();
    void hslRoundTrip();
    void plainText();
};

void TestContrast::ratio_data()
{
    QTest::addColumn<Rgb>("a");
    QTest::addColumn<Rgb>("b");
    QTest::addColumn<double>("expected");
    // Figures as the guidelines' own examples and common checkers give them.
    QTest::newRow("black on white") << Rgb(0x000000) << Rgb(0xFFFFFF) << 21.0;
    QTest::newRow("same colour") << Rgb(0x808080) << Rgb(0x808080) << 1.0;
    QTest::newRow("yellow on white") << Rgb(0xFFFF00) << Rgb(0xFFFFFF) << 1.07;
    QTest::newRow("orange on white") << Rgb(0xFF8000) << Rgb(0xFFFFFF) << 2.52;
    QTest::newRow("grey 767676 on white") << Rgb(0x767676) << Rgb(0xFFFFFF) << 4.54;
    QTest::newRow("white on C0C0C0") << Rgb(0xFFFFFF) << Rgb(0xC0C0C0) << 1.82;
    QTest::newRow("order does not matter") << Rgb(0xFFFFFF) << Rgb(0x0000FF) << 8.59;
}

void TestContrast::ratio()
{
    QFETCH(Rgb, a);
    QFETCH(Rgb, b);
    QFETCH(double, expected);
    QVERIFY2(std::abs(contrastRatio(a, b) - expected) < 0.01, qPrintable(QString::number(contrastRatio(a, b))));
}

void TestContrast::readableAgainstEveryBackground_data()
{
    QTest::addColumn<Rgb>("colour");
    QTest::addColumn<Rgb>("background");
    for (const auto& c : designed)
        for (const auto& b : backgrounds)
            QTest::addRow("%s on %s", c.what, b.what) << c.colour << b.colour;
}

void TestContrast::readableAgainstEveryBackground()
{
    QFETCH(Rgb, colour);
    QFETCH(Rgb, background);
    const Rgb drawn = withContrast(colour, {background});
    const QString seen = QStringLiteral("%1 became %2 (%3:1)").arg(hex(colour), hex(drawn)).arg(contrastRatio(drawn, background));
    QVERIFY2(contrastRatio(drawn, background) >= readableContrast, qPrintable(seen));
    // What reads already is drawn as designed.
    if (contrastRatio(colour, background) >= readableContrast)
        QCOMPARE(hex(drawn), hex(colour));
    // The hue stays; only the lightness moves (a grey stays a grey).
    const Hsl before = toHsl(colour);
    const Hsl after = toHsl(drawn);
    if (before.saturation > 0 && after.lightness > 0.05 && after.lightness < 0.95)
        QVERIFY2(hueDistance(before.hue, after.hue) <= 3, qPrintable(seen));
    if (before.saturation == 0)
        QCOMPARE(after.saturation, 0.0);
    // No further than it must: no lightness nearer the designed one reads as well (a scan in
    // steps of 1/512, allowing for one step of 8-bit rounding).
    double nearest = 2;
    for (int i = 0; i <= 512; ++i) {
        const double l = i / 512.0;
        if (contrastRatio(fromHsl({before.hue, before.saturation, l}), background) >= readableContrast)
            nearest = std::min(nearest, std::abs(l - before.lightness));
    }
    QVERIFY2(std::abs(after.lightness - before.lightness) <= nearest + 1 / 255.0, qPrintable(seen));
}

void TestContrast::readableAgainstSeveralAtOnce()
{
    // A condition word on a view that shades its find matches: readable on both.
    const Rgb red = withContrast(0xFF0000, {0xFFFFFF, 0xD9D9D9});
    QVERIFY(contrastRatio(red, 0xFFFFFF) >= readableContrast);
    QVERIFY(contrastRatio(red, 0xD9D9D9) >= readableContrast);
    // Where nothing reaches the ratio, the closest there is: between two mid-greys, black.
    QCOMPARE(hex(withContrast(0x777777, {0x707070, 0x7E7E7E})), hex(0x000000));
    QCOMPARE(hex(withContrast(0x808080, {0x6A6A6A, 0x909090})), hex(0x000000));
}

void TestContrast::hslRoundTrip()
{
    for (Rgb c : {0xFF0000u, 0x13579Eu, 0xFF8000u, 0xC0C0C0u, 0x000000u, 0xFFFFFFu, 0x006E00u, 0xF48F3Eu})
        QCOMPARE(hex(fromHsl(toHsl(c))), hex(c));
    const Hsl yellow = toHsl(0xFFFF00);
    QCOMPARE(yellow.hue, 60.0);
    QCOMPARE(yellow.saturation, 1.0);
    QCOMPARE(yellow.lightness, 0.5);
}

void TestContrast::plainText()
{
    QCOMPARE(plainTextOn(0xFFFFFF), Rgb(0x000000));
    QCOMPARE(plainTextOn(0x00C000), Rgb(0x000000)); // the "Saved!!" green
    QCOMPARE(plainTextOn(0x13579E), Rgb(0xFFFFFF));
    QCOMPARE(plainTextOn(0x1B1E20), Rgb(0xFFFFFF));
}

QTEST_GUILESS_MAIN(TestContrast)
#include "tst_contrast.moc"
