// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <limits>

namespace tallyvault {

// Money is counted in whole cents (pennies): sums of prices stay exact, which floating point
// would not keep them.
using Cents = qint64;

// The most a sum holds. A sum that would pass it stays there instead of wrapping round to a
// negative amount; it is shown as "more than" that.
constexpr Cents maxCents = std::numeric_limits<Cents>::max();
Cents addCents(Cents a, Cents b);

struct PriceCell {
    enum class State {
        Empty,      // no price: a blank cell, or a dash or "n/a" that says so
        Price,      // cents holds it
        Unreadable, // text that is no price
        Ambiguous,  // a price that reads two ways: "$12.345" (twelve dollars, or twelve thousand?)
    };
    State state = State::Empty;
    Cents cents = 0;
    QString currency; // the sign the cell carried ("$", "€", "£", "¥", or a code like "CHF")
};

// Reads a price as guides and spreadsheets write it: "$12.34", "12.34", "12,34 €", "1,234.56",
// "1.234,56 €", "USD 12", "12.5". With inPennies the cell holds whole pennies ("1234").
PriceCell parsePrice(QStringView cell, bool inPennies = false);

// "$12.34", "£0.99", "12,34 €", "12.34 CHF"; an empty currency is taken as "$".
QString formatMoney(Cents cents, const QString& currency);
// The same for a sum: one held at maxCents reads "more than $92233720368547758.07".
QString formatTotal(Cents cents, const QString& currency);

} // namespace tallyvault
