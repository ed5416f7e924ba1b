// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConsoleProfile.h"
#include "HighlightSpans.h"

#include <QTest>

using namespace tallyvault;

// A run written as "start:length:colour:bold", colour "-" for none.
static QStringList describe(const QString& text, const QString& code)
{
    QStringList out;
    for (const StyledRun& r : resolveStyles(text.size(), highlightSpans(text, profileByCode(code)->highlightRules)))
        out << QStringLiteral("%1:%2:%3:%4")
                   .arg(r.start)
                   .arg(r.length)
                   .arg(r.colour ? QString::number(*r.colour, 16) : QStringLiteral("-"))
                   .arg(r.bold ? 1 : 0);
    return out;
}

class TestHighlight : public QObject
{
    Q_OBJECT
private slots:
    void runs_data();
    void runs();
    void matchesNeverOverlap();
};

void TestHighlight::runs_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("runs");
    QTest::newRow("sealed word only") << "SMS" << "* Sealed *" << QStringList{"2:6:ff8000:1"};
    QTest::newRow("complete word only") << "SMS" << "* Complete *" << QStringList{"2:8:8000:1"};
    QTest::newRow("lower-case complete stays plain") << "SMS" << "complete" << QStringList{};
    QTest::newRow("note with Complete") << "GEN" << "Complete box" << QStringList{"0:8:8000:1"};
    QTest::newRow("double bar") << "GEN" << "a||b" << QStringList{"1:2:-:1"};
    QTest::newRow("Cart & Box plain on SMS") << "SMS" << "Cart & Box" << QStringList{};
    QTest::newRow("Cart & Case on SMS") << "SMS" << "Cart & Case" << QStringList{"0:11:ffff00:1"};
    QTest::newRow("Disc Only plain on a cart console") << "GG" << "Disc Only" << QStringList{};
    QTest::newRow("keyword broken by a line break") << "SAT" << "Disc\nOnly" << QStringList{};
    QTest::newRow("full entry")
        << "SAT" << "x | Disc Only"
        << QStringList{"2:1:-:1", "4:9:ff0000:1"};
    QTest::newRow("no keyword") << "DC" << "Shenmue" << QStringList{};
}

void TestHighlight::runs()
{
    QFETCH(QString, code);
    QFETCH(QString, text);
    QFETCH(QStringList, runs);
    QCOMPARE(describe(text, code), runs);
}

void TestHighlight::matchesNeverOverlap()
{
    std::array<HighlightRule, 6> rules{{{"aa", 0x111111u}, {"zz", 0x222222u}, {"zz", 0x222222u},
                                        {"zz", 0x222222u}, {"zz", std::nullopt}, {"zz", 0x222222u}}};
    const QList<HighlightSpan> spans = highlightSpans("aaaaa", rules);
    QCOMPARE(spans.size(), 2);
    QCOMPARE(spans[0].start, 0);
    QCOMPARE(spans[1].start, 2);
}

QTEST_GUILESS_MAIN(TestHighlight)
#include "tst_highlight.moc"
