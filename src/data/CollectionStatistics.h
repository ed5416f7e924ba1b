// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CatalogueRegions.h"
#include "Money.h"
#include "Ownership.h"
#include "ValueHistory.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>

namespace tallyvault {

struct CollectionState;

// The figures of one console.
struct ConsoleStatistics {
    QString code;
    QString caption;
    qsizetype owned = 0; // catalogue games with at least one copy
    qsizetype games = 0; // catalogue games in all
    qsizetype copies = 0; // entries of the list (blank lines left out)
    QList<RegionCount> regions; // each chosen region's part, when more than the US are chosen
    Cents value = 0;     // owned copies by the guide
    qsizetype priced = 0;
    qsizetype valued = 0;
    Cents toComplete = 0;
    QString listError;   // the list could not be read: the rest is not known

    qsizetype missing() const { return games - owned; }
};

// One copy the guide puts a value on.
struct ValuedCopy {
    QString console; // code
    QString game;    // the entry's game part, without the bullet
    QString condition; // the entry's condition label, empty when none
    Cents value = 0;
};

// How many copies are in each condition, by meaning across the consoles' own labels.
enum class ConditionGroup { Loose, WithManual, WithBox, Complete, Sealed, None };
constexpr int conditionGroupCount = 6;

// What the statistics page, `tallyvault --stats` and the phone page show: one computation.
struct CollectionStatistics {
    QList<ConsoleStatistics> consoles; // tab order
    bool hasGuide = false;
    QString currency; // the guide's, else the one the prices paid were given in, else "$"

    qsizetype owned = 0, games = 0, copies = 0;
    Cents value = 0;
    qsizetype priced = 0, valued = 0;
    Cents toComplete = 0;

    // What was paid, from the copies' "paid …" words: in the guide's currency when copies were
    // paid in it, else in the one most copies were paid in; the others are counted apart.
    Cents paid = 0;
    qsizetype paidCopies = 0;
    qsizetype paidInOtherCurrencies = 0; // copies whose price paid is in another currency (left out)
    Cents paidCopiesValue = 0;           // what those copies are worth now by the guide
    qsizetype paidCopiesPriced = 0;

    QMap<int, qsizetype> boughtPerYear; // from the "bought …" words
    std::array<qsizetype, conditionGroupCount> conditions {};
    QList<ValuedCopy> mostValuable; // at most ten, the most valuable first

    // The whole collection's value by each guide loaded, oldest first (date, value, to complete).
    struct Point {
        QString date;
        Cents value = 0;
        Cents toComplete = 0;
    };
    QList<Point> valueOverTime;
};

CollectionStatistics collectionStatistics(const CollectionState& state, const QList<ValueHistoryRow>& history);

// The name of a condition group ("loose", "with manual", …) in the running language.
QString conditionGroupName(ConditionGroup group);
// "1%": what part of the games is owned, rounded down so that 100% means all.
QString percentOwned(qsizetype owned, qsizetype games);

// One fact a line as "<fact>: <value>", for scripts: "paid: $57.50", "bought in 2024: 3".
QStringList statisticsLines(const CollectionStatistics& stats);

} // namespace tallyvault
