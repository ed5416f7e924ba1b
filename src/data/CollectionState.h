// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"
#include "Ownership.h"
#include "PriceTable.h"
#include "Valuation.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tallyvault {

// One console as its files hold it: the games list, what it owns of the catalogue, the want
// list and, with a price guide, the values.
struct ConsoleState {
    const ConsoleProfile* profile = nullptr;
    QStringList entries;  // the list's lines as stored
    QString listError;    // the list could not be read: nothing else is known of it
    Ownership owned;
    QStringList wantTexts;
    QList<qsizetype> wantedRows; // wanted and not owned, in catalogue order
    QString wantError;
    CollectionValue value;

    bool isWanted(qsizetype row) const;
};

struct CollectionState {
    QList<ConsoleState> consoles; // tab order
    PriceTable prices;
    bool hasGuide = false; // a price guide is loaded
    QString pricesError;   // prices.csv could not be read

    CollectionValue total() const;
    QStringList errors() const; // every file that could not be read, one sentence each
};

// One console from the data folder, valued with `prices`.
ConsoleState readConsoleState(const ConsoleProfile& profile, const PriceTable& prices);
// Every console and the price guide from the data folder, read afresh.
CollectionState readCollectionState();

// "GEN  owned 12 of 906 (1%), value $84.50 (10 of 12 priced), 3 wanted": one line per console,
// the code in a column of its own as the command line's other reports have it, the value only
// with a guide loaded. A list that cannot be read says so on its line.
QStringList summaryLines(const CollectionState& state);

} // namespace tallyvault
