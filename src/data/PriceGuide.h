// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PriceTable.h"
#include "TextFile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tallyvault {

// How much of one console's catalogue a guide prices.
struct ConsolePricing {
    QString code;
    qsizetype priced = 0; // catalogue games with at least one price
    qsizetype games = 0;  // catalogue games in all
};

// A price guide as collectors download it (a CSV with the columns console-name, product-name,
// loose-price, cib-price, new-price, and where present box-only-price, manual-only-price,
// graded-price; names judged as an import judges them), related to the catalogues.
struct PriceGuideLoad {
    bool ok = false;
    QString error; // the guide cannot be used: why, with the columns it has
    PriceTable table;
    qsizetype rows = 0;             // rows read, the header not counted
    qsizetype matched = 0;          // rows that price a catalogue game
    qsizetype unmatched = 0;        // rows of our consoles that name no game, or two alike
    qsizetype otherConsoles = 0;    // rows of other platforms or other regions' releases
    qsizetype duplicates = 0;       // rows naming a game an earlier row priced already
    qsizetype unreadablePrices = 0; // price cells that hold no readable price (skipped)
    qsizetype ambiguousPrices = 0;  // prices that read two ways, "$12.345" (skipped)
    QString ambiguousExample;       // the first of them
    qsizetype otherCurrencyPrices = 0; // prices in a currency other than the guide's (skipped)
    QString otherCurrency;          // the first such currency
    QList<ConsolePricing> consoles; // the six, tab order

    // "Priced 54 of 114 catalogue games" for one console.
    static QString pricedLine(const ConsolePricing& console);
    // What the guide held beyond the priced games, one sentence each (nothing when all fit).
    QStringList notes() const;
};

// Relates a guide's text to the catalogues; date (yyyy-MM-dd) is the guide's. A guide with no
// title, console or price column is refused naming the columns it has; so is one that prices
// no catalogue game (loading it would only throw the old prices away).
PriceGuideLoad readPriceGuide(const QByteArray& bytes, const QString& date);

// The same from a file; the guide's date is the first yyyy-MM-dd in its name, else the day the
// file was last changed.
PriceGuideLoad readPriceGuideFile(const QString& path);

// Puts a guide in place of the one kept in the data folder, whole, all or nothing.
WriteResult keepPriceGuide(const PriceGuideLoad& guide);

} // namespace tallyvault
