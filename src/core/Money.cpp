// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Money.h"

#include <QCoreApplication>
#include <QList>

namespace tallyvault {

namespace {
// Signs written before the amount with a decimal point; everything else follows it.
bool signGoesFirst(const QString& currency)
{
    return currency == QLatin1String("$") || currency == QString(QChar(0x00A3)) || currency == QString(QChar(0x00A5));
}

bool isBlank(QChar c)
{
    return c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F);
}

// "$" "€" "£" "¥", "US$" "C$" "A$" and such, or a three-letter code; empty for anything else.
QString currencyOf(QStringView text)
{
    static const QList<QChar> signs{QLatin1Char('$'), QChar(0x20AC), QChar(0x00A3), QChar(0x00A5)};
    if (text.isEmpty())
        return {};
    const QChar last = text.back();
    if (signs.contains(last)) {
        // A country prefix before the dollar sign ("US$", "CA$") names which dollar.
        const QStringView prefix = text.chopped(1);
        if (prefix.size() > 2)
            return {};
        for (QChar c : prefix)
            if (!c.isUpper())
                return {};
        return prefix.isEmpty() || prefix == u"US" ? QString(last) : text.toString();
    }
    if (text.size() == 3 && text.at(0).isUpper() && text.at(1).isUpper() && text.at(2).isUpper()) {
        if (text == u"USD")
            return QStringLiteral("$");
        if (text == u"EUR")
            return QString(QChar(0x20AC));
        if (text == u"GBP")
            return QString(QChar(0x00A3));
        if (text == u"JPY")
            return QString(QChar(0x00A5));
        return text.toString();
    }
    return {};
}

bool allDigits(QStringView s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Digits grouped by a thousands separator: "1", "12", "1,234", "12,345,678".
bool isGroupedWhole(QStringView s, QChar sep)
{
    const QList<QStringView> groups = s.split(sep);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QStringView g = groups.at(i);
        if (!allDigits(g) || g.isEmpty() || (i == 0 ? g.size() > 3 : g.size() != 3))
            return false;
    }
    return true;
}

constexpr qsizetype maxWholeDigits = 13; // far beyond any price, far below qint64's limit

std::optional<Cents> wholeCents(QStringView whole, QStringView fraction)
{
    QString digits;
    for (QChar c : whole)
        if (c.isDigit())
            digits.append(c);
    if (digits.isEmpty() || digits.size() > maxWholeDigits || fraction.size() > 2 || !allDigits(fraction))
        return std::nullopt;
    Cents cents = digits.toLongLong() * 100;
    if (fraction.size() == 1)
        cents += fraction.toString().toLongLong() * 10;
    else if (fraction.size() == 2)
        cents += fraction.toString().toLongLong();
    return cents;
}

// The amount without its currency: "12.34", "1,234.56", "1.234,56", "12,5", "1 234". A lone
// separator before three digits is a thousands separator only where the currency groups with
// it ("$1,234", "1.234 €"); "$12.345" could be twelve dollars or twelve thousand: *ambiguous.
std::optional<Cents> amountCents(QStringView number, const QString& currency, bool* ambiguous)
{
    if (number.isEmpty())
        return std::nullopt;
    const qsizetype lastDot = number.lastIndexOf(QLatin1Char('.'));
    const qsizetype lastComma = number.lastIndexOf(QLatin1Char(','));
    if (lastDot < 0 && lastComma < 0)
        return allDigits(number) ? wholeCents(number, {}) : std::nullopt;
    // Both used: the later one is the decimal sign, the other groups thousands.
    if (lastDot >= 0 && lastComma >= 0) {
        const qsizetype decimal = std::max(lastDot, lastComma);
        const QChar group = decimal == lastDot ? QLatin1Char(',') : QLatin1Char('.');
        const QStringView whole = number.left(decimal);
        if (!isGroupedWhole(whole, group))
            return std::nullopt;
        return wholeCents(whole, number.mid(decimal + 1));
    }
    const QChar sep = lastDot >= 0 ? QLatin1Char('.') : QLatin1Char(',');
    const qsizetype at = std::max(lastDot, lastComma);
    if (number.count(sep) > 1)
        return isGroupedWhole(number, sep) ? wholeCents(number, {}) : std::nullopt;
    const QStringView whole = number.left(at);
    const QStringView after = number.mid(at + 1);
    // One separator and three digits after it groups thousands ("1,234"); one or two digits
    // after it are cents ("12,34", "12.5").
    if (after.size() == 3) {
        if (!isGroupedWhole(number, sep) || whole == u"0")
            return std::nullopt;
        const bool euro = currency == QString(QChar(0x20AC));
        if (sep == (euro ? QLatin1Char(',') : QLatin1Char('.'))) {
            *ambiguous = true;
            return std::nullopt;
        }
        return wholeCents(number, {});
    }
    if (!allDigits(whole))
        return std::nullopt;
    return wholeCents(whole.isEmpty() ? QStringView(u"0") : whole, after); // ".99"
}

bool saysNoPrice(QStringView text)
{
    static const QStringList none{QStringLiteral("-"), QStringLiteral("--"), QString(QChar(0x2013)),
                                  QString(QChar(0x2014)), QStringLiteral("n/a"), QStringLiteral("na"),
                                  QStringLiteral("none")};
    return none.contains(text.toString().toLower());
}
} // namespace

PriceCell parsePrice(QStringView cell, bool inPennies)
{
    PriceCell out;
    QString s;
    for (QChar c : cell)
        if (!isBlank(c))
            s.append(c);
    if (s.isEmpty() || saysNoPrice(s))
        return out;
    out.state = PriceCell::State::Unreadable;

    // The amount is the run from the first digit to the last; around it only a currency.
    qsizetype first = 0;
    while (first < s.size() && !s.at(first).isDigit() && s.at(first) != QLatin1Char('.')
           && s.at(first) != QLatin1Char(','))
        ++first;
    qsizetype last = s.size();
    while (last > first && !s.at(last - 1).isDigit())
        --last;
    if (first >= last)
        return out;
    const QStringView before = QStringView(s).left(first);
    const QStringView after = QStringView(s).mid(last);
    if (!before.isEmpty() && !after.isEmpty())
        return out;
    const QStringView sign = before.isEmpty() ? after : before;
    if (!sign.isEmpty()) {
        out.currency = currencyOf(sign);
        if (out.currency.isEmpty())
            return out;
    }
    const QStringView number = QStringView(s).mid(first, last - first);
    std::optional<Cents> cents;
    bool ambiguous = false;
    if (inPennies)
        cents = allDigits(number) && number.size() <= maxWholeDigits + 2 ? std::optional<Cents>(number.toLongLong())
                                                                         : std::nullopt;
    else
        cents = amountCents(number, out.currency, &ambiguous);
    if (ambiguous)
        out.state = PriceCell::State::Ambiguous;
    if (!cents)
        return out;
    out.state = PriceCell::State::Price;
    out.cents = *cents;
    return out;
}

Cents addCents(Cents a, Cents b)
{
    Cents sum = 0;
    if (qAddOverflow(a, b, &sum))
        return b > 0 ? maxCents : std::numeric_limits<Cents>::min() + 1;
    return sum;
}

QString formatTotal(Cents cents, const QString& currency)
{
    if (cents == maxCents)
        return QCoreApplication::translate("Money", "more than %1").arg(formatMoney(cents, currency));
    return formatMoney(cents, currency);
}

QString formatMoney(Cents cents, const QString& currency)
{
    const QString sign = currency.isEmpty() ? QStringLiteral("$") : currency;
    const bool first = signGoesFirst(sign);
    const Cents magnitude = cents < 0 ? -cents : cents;
    const QChar decimal = sign == QString(QChar(0x20AC)) ? QLatin1Char(',') : QLatin1Char('.');
    const QString amount = QStringLiteral("%1%2%3")
                               .arg(magnitude / 100)
                               .arg(decimal)
                               .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    const QString minus = cents < 0 ? QStringLiteral("-") : QString();
    return first ? minus + sign + amount : minus + amount + QLatin1Char(' ') + sign;
}

} // namespace tallyvault
