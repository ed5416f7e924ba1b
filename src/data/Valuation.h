// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"
#include "Money.h"
#include "Ownership.h"
#include "PriceTable.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tallyvault {

// Which of the console's five condition labels an entry ends with: 0..4, -1 for none.
int conditionIndex(QStringView entry, const ConsoleProfile& profile);

// What a copy in that condition is worth by the guide: none or the first label (cart or disc
// alone) → loose; with manual → loose plus the manual alone where the guide has it, else
// loose; with box or case → loose plus the box alone where the guide has both, else CIB;
// complete → CIB; sealed → new. A price the guide lacks is not guessed: none.
std::optional<Cents> conditionValue(int condition, const GamePrices& prices);

struct CollectionValue {
    Cents value = 0;          // of the entries that own a catalogue game and are priced
    qsizetype priced = 0;     // those entries
    qsizetype valued = 0;     // entries that own a catalogue game (each copy counts)
    Cents toComplete = 0;     // loose prices of the games not owned
    qsizetype missingPriced = 0;
    qsizetype missing = 0;

    CollectionValue& operator+=(const CollectionValue& other);
};

CollectionValue valueCollection(const ConsoleProfile& profile, const QStringList& entries, const Ownership& owned,
                                const PriceTable& prices);

// "Value of your games: $12.34 (3 of 4 priced)" and "To complete: $56.78", followed by
// "(12 unpriced)" when missing games the guide has no price for are left out of it.
QString valueLine(const CollectionValue& value, const QString& currency);
QString toCompleteLine(const CollectionValue& value, const QString& currency);

} // namespace tallyvault
