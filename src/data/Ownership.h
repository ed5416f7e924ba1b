// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CatalogueIndex.h"
#include "CatalogueRegions.h"
#include "EntrySearchIndex.h"

#include <QList>
#include <QStringList>

#include <limits>
#include <memory>

namespace tallyvault {

// What one list owns of its console's catalogue: built once per change of the list, each
// entry matched once, so that "which rows do I own, how many copies" is a lookup.
class Ownership
{
public:
    Ownership() = default;
    Ownership(const CatalogueIndex& catalogue, const QStringList& entries);
    // The same, reusing what `previous` matched: a list changed by an add or a small edit
    // keeps its unchanged start and end, and only the entries between are matched afresh.
    Ownership(const CatalogueIndex& catalogue, const QStringList& entries, const Ownership& previous);

    const CatalogueIndex* catalogue() const { return m_catalogue; }
    // Copies of a catalogue row in the list.
    int copies(qsizetype row) const { return m_copies.value(row); }
    // The row entry i owns, -1 when none.
    qsizetype rowOfEntry(qsizetype entry) const { return m_rowOfEntry.value(entry, -1); }

    // Distinct games owned and games in all, per block of the catalogue and overall.
    qsizetype ownedGames(int block) const { return m_ownedPerBlock.value(block); }
    qsizetype gamesInBlock(int block) const { return m_gamesPerBlock.value(block); }
    qsizetype ownedGames() const { return m_owned; }
    qsizetype missingCount() const;
    // The games not owned, sorted.
    QList<qsizetype> missingRows() const;
    // Entries that own no row (blank lines left out), in list order.
    const QList<qsizetype>& entriesNotInCatalogue() const { return m_notInCatalogue; }

    // The entries as matched, and ready for searching by their text: made on the first
    // search after a change, so that a change costs no more than the matching.
    const QStringList& entries() const { return m_entries; }
    const EntrySearchIndex* searchIndex() const;

private:
    const CatalogueIndex* m_catalogue = nullptr;
    QStringList m_entries;
    mutable std::shared_ptr<const EntrySearchIndex> m_searchIndex;
    QList<qsizetype> m_rowOfEntry;
    QList<int> m_copies;
    QList<qsizetype> m_ownedPerBlock;
    QList<qsizetype> m_gamesPerBlock;
    qsizetype m_owned = 0;
    QList<qsizetype> m_notInCatalogue;
};

// One console's part of a search over everything: the list's entries that the typed text
// finds (owned), then the catalogue games it does not own that the text finds (missing), at
// most `limit` of each kind listed; the counts are of all matches. Games are found by the
// title matcher, best first, over their whole row (a publisher's name finds its games); an
// entry by the game it owns, ranked as that game, or else by its own text holding every
// typed word (notes, conditions, games of the user's own), after them in list order.
struct SearchMatches {
    QList<qsizetype> entries;
    QList<qsizetype> missingRows;
    qsizetype entryCount = 0;
    qsizetype missingCount = 0;
    // How well the best of them answers the text (smaller is better), comparable between
    // consoles; a match by an entry's own text alone comes after every game's.
    quint64 bestQuality = std::numeric_limits<quint64>::max();
};
SearchMatches searchCollection(QStringView typed, const QStringList& entries, const Ownership& owned,
                               qsizetype limit);

class GameCatalogue;

// One region's part of a console: the catalogue games sold there, and how many of them the
// list holds a copy of from that region (a copy's region is the region word of its note, else
// its row's first region).
struct RegionCount {
    Region region = Region::USA;
    qsizetype owned = 0;
    qsizetype games = 0;
};
QList<RegionCount> regionCounts(const Ownership& owned, const GameCatalogue& catalogue, RegionSet regions);
// The games of one region the list holds no copy of from that region, in list order: a PAL
// collector's hunt list.
QList<qsizetype> missingInRegion(const Ownership& owned, const GameCatalogue& catalogue, Region region);

// "You own 12 of 114 catalogue games (10%)"; the percentage rounds down, so 100% means all.
QString ownedLine(qsizetype owned, qsizetype games);

} // namespace tallyvault
