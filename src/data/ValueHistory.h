// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CatalogueRegions.h"
#include "Money.h"
#include "TextFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace tallyvault {

struct CollectionState;

// What the collection was worth by one price guide: one console (and, for a collector of more
// than the US releases, one region of it) on the guide's date.
struct ValueHistoryRow {
    QString date;    // the guide's, yyyy-MM-dd
    QString console; // code
    QString region;  // empty: the whole console; else a region word ("Europe")
    Cents owned = 0;      // the games owned, valued by their conditions
    Cents toComplete = 0; // the loose prices of the games not owned
    qsizetype priced = 0; // owned copies the guide priced
    QString currency;     // the guide's

    bool operator==(const ValueHistoryRow&) const = default;
};

struct ValueHistoryRead {
    bool ok = false;
    bool exists = false;
    QString error;
    QList<ValueHistoryRow> rows; // as the file holds them
};

// value-history.csv in the data folder: UTF-8, a header, one record a row, amounts in cents.
QString valueHistoryFilePath();
QByteArray valueHistoryBytes(const QList<ValueHistoryRow>& rows);
ValueHistoryRead parseValueHistory(const QByteArray& bytes);
ValueHistoryRead readValueHistory();

// The kept rows with a guide's rows added: rows of a date the added ones have are replaced (the
// same guide loaded twice is one day), the rest kept; sorted by date, an older guide loaded
// after a newer one going before it.
QList<ValueHistoryRow> mergeValueHistory(const QList<ValueHistoryRow>& kept, const QList<ValueHistoryRow>& added);

// One row per console of the state, valued by its price table on `date`, and with more regions
// than the US chosen, one per console and region as well. Consoles whose list cannot be read
// have none.
QList<ValueHistoryRow> valueHistoryRows(const CollectionState& state, const QString& date, RegionSet regions);

// After a guide is kept as prices.csv: the lists in the data folder valued by it, added to the
// history, written whole or not at all. A history that cannot be read is not replaced.
WriteResult recordValueHistory();

} // namespace tallyvault
