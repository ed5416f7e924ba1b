// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Money.h"

#include <QTest>

using namespace tallyvault;

Q_DECLARE_METATYPE(PriceCell::State)

class TestMoney : public QObject
{
    Q_OBJECT
private slots:
    void parsePrice_data();
    void parsePrice();
    void formatMoney_data();
    void formatMoney();
    void sums_data();
    void sums();
};

void TestMoney::parsePrice_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("inPennies");
    QTest::addColumn<PriceCell::State>("state");
    QTest::addColumn<qlonglong>("cents");
    QTest::addColumn<QString>("currency");
    using S = PriceCell::State;
    const QString euro = QString(QChar(0x20AC));

    QTest::newRow("dollar sign") << "$12.34" << false << S::Price << 1234LL << "$";
    QTest::newRow("bare amount") << "12.34" << false << S::Price << 1234LL << "";
    QTest::newRow("decimal comma, euro after") << QString("12,34 " + euro) << false << S::Price << 1234LL << euro;
    QTest::newRow("no-break blank before the sign") << QString("12,34") + QChar(0x00A0) + euro << false << S::Price << 1234LL << euro;
    QTest::newRow("thousands comma") << "$1,234.56" << false << S::Price << 123456LL << "$";
    QTest::newRow("thousands dot, decimal comma") << QString("1.234,56 " + euro) << false << S::Price << 123456LL << euro;
    QTest::newRow("thousands only") << "1,234" << false << S::Price << 123400LL << "";
    QTest::newRow("millions") << "$1,234,567" << false << S::Price << 123456700LL << "$";
    QTest::newRow("one decimal") << "12.5" << false << S::Price << 1250LL << "";
    QTest::newRow("whole dollars") << "$7" << false << S::Price << 700LL << "$";
    QTest::newRow("cents only") << "$.99" << false << S::Price << 99LL << "$";
    QTest::newRow("zero") << "$0.00" << false << S::Price << 0LL << "$";
    QTest::newRow("blanks around") << "  $ 3.10 " << false << S::Price << 310LL << "$";
    QTest::newRow("code before") << "USD 12" << false << S::Price << 1200LL << "$";
    QTest::newRow("other code after") << "12.00 CHF" << false << S::Price << 1200LL << "CHF";
    QTest::newRow("pound") << QString(QChar(0x00A3) + QString("4.99")) << false << S::Price << 499LL << QString(QChar(0x00A3));
    QTest::newRow("pennies") << "1234" << true << S::Price << 1234LL << "";
    QTest::newRow("pennies, big") << "250000" << true << S::Price << 250000LL << "";
    // Cells that say there is no price.
    QTest::newRow("empty") << "" << false << S::Empty << 0LL << "";
    QTest::newRow("blank") << "   " << false << S::Empty << 0LL << "";
    QTest::newRow("dash") << "-" << false << S::Empty << 0LL << "";
    QTest::newRow("n/a") << "N/A" << false << S::Empty << 0LL << "";
    // Text that is no price.
    QTest::newRow("words") << "call us" << false << S::Unreadable << 0LL << "";
    QTest::newRow("negative") << "-5.00" << false << S::Unreadable << 0LL << "";
    QTest::newRow("three decimals after a zero") << "0.125" << false << S::Unreadable << 0LL << "";
    QTest::newRow("bad grouping") << "1,23,456" << false << S::Unreadable << 0LL << "";
    QTest::newRow("two signs") << "$12.34 USD" << false << S::Unreadable << 0LL << "";
    QTest::newRow("two decimal signs") << "1.234.56,7,8" << false << S::Unreadable << 0LL << "";
    QTest::newRow("unknown sign") << "12.34 dollars" << false << S::Unreadable << 0LL << "";
    QTest::newRow("too large") << "99999999999999999999" << false << S::Unreadable << 0LL << "";
    QTest::newRow("pennies with a decimal point") << "12.34" << true << S::Unreadable << 0LL << "";
    // A lone separator before three digits groups thousands only where the currency groups with it.
    QTest::newRow("dollars, three decimals") << "$12.345" << false << S::Ambiguous << 0LL << "";
    QTest::newRow("no sign, three decimals") << "12.345" << false << S::Ambiguous << 0LL << "";
    QTest::newRow("euro, three decimals") << QString("12,345 " + euro) << false << S::Ambiguous << 0LL << "";
    QTest::newRow("euro, thousands dot") << QString("1.234 " + euro) << false << S::Price << 123400LL << euro;
    QTest::newRow("dollars, thousands comma") << "$12,345" << false << S::Price << 1234500LL << "$";
}

void TestMoney::parsePrice()
{
    QFETCH(QString, cell);
    QFETCH(bool, inPennies);
    QFETCH(PriceCell::State, state);
    QFETCH(qlonglong, cents);
    QFETCH(QString, currency);
    const PriceCell p = tallyvault::parsePrice(cell, inPennies);
    QCOMPARE(p.state, state);
    if (state == PriceCell::State::Price) {
        QCOMPARE(p.cents, cents);
        QCOMPARE(p.currency, currency);
    }
}

void TestMoney::formatMoney_data()
{
    QTest::addColumn<qlonglong>("cents");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("text");
    QTest::newRow("dollars") << 1234LL << "$" << "$12.34";
    QTest::newRow("no currency is dollars") << 5LL << "" << "$0.05";
    QTest::newRow("large, no rounding") << 123456789012LL << "$" << "$1234567890.12";
    QTest::newRow("euro") << 1234LL << QString(QChar(0x20AC)) << QString("12,34 " + QString(QChar(0x20AC)));
    QTest::newRow("code") << 100LL << "CHF" << "1.00 CHF";
    QTest::newRow("negative") << -250LL << "$" << "-$2.50";
}

void TestMoney::formatMoney()
{
    QFETCH(qlonglong, cents);
    QFETCH(QString, currency);
    QFETCH(QString, text);
    QCOMPARE(tallyvault::formatMoney(cents, currency), text);
}

void TestMoney::sums_data()
{
    QTest::addColumn<qlonglong>("a");
    QTest::addColumn<qlonglong>("b");
    QTest::addColumn<QString>("shown");
    const qlonglong top = 999999999999999LL; // the largest price a guide may hold
    QTest::newRow("small") << 1234LL << 66LL << "$13.00";
    QTest::newRow("large, exact") << top << top << "$19999999999999.98";
    QTest::newRow("just below the most") << maxCents - 1 << 1LL << "more than $92233720368547758.07";
    QTest::newRow("past the most") << maxCents - top << 2 * top << "more than $92233720368547758.07";
    QTest::newRow("at the most, more added") << maxCents << top << "more than $92233720368547758.07";
}

// A sum never wraps round to a negative amount: it stops at the most it holds and says so.
void TestMoney::sums()
{
    QFETCH(qlonglong, a);
    QFETCH(qlonglong, b);
    QFETCH(QString, shown);
    const Cents sum = addCents(a, b);
    QVERIFY(sum >= a && sum >= b);
    QCOMPARE(formatTotal(sum, "$"), shown);
}

QTEST_GUILESS_MAIN(TestMoney)
#include "tst_money.moc"
