// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ownership.h"

#include "GameCatalogue.h"
#include "TextFold.h"
#include "TitleMatcher.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace tallyvault {

Ownership::Ownership(const CatalogueIndex& catalogue, const QStringList& entries)
    : Ownership(catalogue, entries, Ownership())
{
}

Ownership::Ownership(const CatalogueIndex& catalogue, const QStringList& entries, const Ownership& previous)
    : m_catalogue(&catalogue)
    , m_entries(entries)
{
    // The very list matched before (an add checks the list its tab matched last): nothing changed.
    if (previous.m_catalogue == &catalogue && previous.m_entries.constData() == entries.constData()
        && previous.m_entries.size() == entries.size()) {
        *this = previous;
        return;
    }
    // The entries both lists share at their start and at their end keep the rows they owned.
    const QStringList& before = previous.m_catalogue == &catalogue ? previous.m_entries : QStringList();
    const qsizetype shorter = std::min(entries.size(), before.size());
    qsizetype head = 0;
    while (head < shorter && entries.at(head) == before.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head
           && entries.at(entries.size() - 1 - tail) == before.at(before.size() - 1 - tail))
        ++tail;

    m_copies.resize(catalogue.rowCount());
    m_rowOfEntry.resize(entries.size());
    m_ownedPerBlock.resize(catalogue.blocks().size());
    m_gamesPerBlock.resize(catalogue.blocks().size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        qsizetype row;
        if (i < head)
            row = previous.m_rowOfEntry.at(i);
        else if (i >= entries.size() - tail)
            row = previous.m_rowOfEntry.at(i - entries.size() + before.size());
        else
            row = catalogue.owningRow(entries.at(i));
        m_rowOfEntry[i] = row;
        if (row >= 0)
            ++m_copies[row];
        else if (!CatalogueIndex::body(entries.at(i)).isEmpty())
            m_notInCatalogue.append(i);
    }
    for (qsizetype row = 0; row < catalogue.rowCount(); ++row) {
        const int block = catalogue.blockOf(row);
        if (block < 0)
            continue;
        ++m_gamesPerBlock[block];
        if (m_copies.at(row) > 0) {
            ++m_ownedPerBlock[block];
            ++m_owned;
        }
    }
}

const EntrySearchIndex* Ownership::searchIndex() const
{
    if (!m_catalogue)
        return nullptr;
    if (!m_searchIndex)
        m_searchIndex = std::make_shared<const EntrySearchIndex>(*m_catalogue, m_entries, m_rowOfEntry);
    return m_searchIndex.get();
}

qsizetype Ownership::missingCount() const
{
    return m_catalogue ? m_catalogue->gameCount() - m_owned : 0;
}

QList<qsizetype> Ownership::missingRows() const
{
    QList<qsizetype> rows;
    if (!m_catalogue)
        return rows;
    for (qsizetype row : m_catalogue->gamesInOrder())
        if (m_copies.at(row) == 0)
            rows.append(row);
    return rows;
}

SearchMatches searchCollection(QStringView typed, const QStringList& entries, const Ownership& owned,
                               qsizetype limit)
{
    SearchMatches found;
    const QStringList words = searchWords(typed);
    if (words.isEmpty())
        return found;
    const CatalogueIndex* catalogue = owned.catalogue();
    QList<qsizetype> ranked;
    QList<qsizetype> placeOfRow; // a found row's place in the ranking, -1 for the others
    if (catalogue) {
        QList<quint64> quality;
        ranked = catalogue->matcher().findInText(typed, -1, &quality);
        placeOfRow.fill(-1, catalogue->rowCount());
        for (qsizetype i = 0; i < ranked.size(); ++i)
            placeOfRow[ranked.at(i)] = i;
        // Best first: the first row found answers best, owned or missing.
        if (!quality.isEmpty())
            found.bestQuality = quality.constFirst();
        for (qsizetype row : ranked) {
            if (owned.copies(row) > 0)
                continue;
            if (found.missingCount++ < limit)
                found.missingRows.append(row);
        }
    }
    // By their text: through the list's search index when it is of these entries, else each
    // folded as it is searched.
    const EntrySearchIndex* index = owned.searchIndex();
    const bool indexed = index && index->entryCount() == entries.size();
    const std::vector<char> holding = indexed ? index->entriesHolding(words) : std::vector<char>();
    QString folded;
    // The best `limit` entries by (place of their game, list position), kept in a heap
    // whose top is the worst kept: a short query finds most of a long list.
    using Hit = std::pair<qsizetype, qsizetype>;
    std::vector<Hit> best;
    const qsizetype byText = ranked.size();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const qsizetype row = owned.rowOfEntry(i);
        qsizetype place = row >= 0 && row < placeOfRow.size() ? placeOfRow.at(row) : -1;
        if (place < 0) {
            if (indexed) {
                if (!holding[size_t(i)])
                    continue;
            } else {
                foldTextInto(entries.at(i), folded);
                if (!EntrySearchIndex::holdsEveryWord(folded, words))
                    continue;
            }
            place = byText;
        }
        ++found.entryCount;
        if (place == byText)
            found.bestQuality = std::min(found.bestQuality, std::numeric_limits<quint64>::max() - 1);
        if (qsizetype(best.size()) < limit) {
            best.emplace_back(place, i);
            std::push_heap(best.begin(), best.end());
        } else if (limit > 0 && Hit(place, i) < best.front()) {
            std::pop_heap(best.begin(), best.end());
            best.back() = Hit(place, i);
            std::push_heap(best.begin(), best.end());
        }
    }
    std::sort_heap(best.begin(), best.end());
    for (const Hit& h : best)
        found.entries.append(h.second);
    return found;
}

namespace {
// Per catalogue row, the regions of the copies the list holds.
QList<RegionSet> heldRegions(const Ownership& owned, const GameCatalogue& catalogue)
{
    QList<RegionSet> held(owned.catalogue() ? owned.catalogue()->rowCount() : 0);
    const QStringList& entries = owned.entries();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const qsizetype row = owned.rowOfEntry(i);
        if (row < 0 || row >= held.size())
            continue;
        const std::optional<Region> r = copyRegion(entries.at(i));
        held[row].add(r ? *r : catalogue.regions(row).first());
    }
    return held;
}
} // namespace

QList<qsizetype> missingInRegion(const Ownership& owned, const GameCatalogue& catalogue, Region region)
{
    QList<qsizetype> rows;
    const CatalogueIndex* index = owned.catalogue();
    if (!index)
        return rows;
    const QList<RegionSet> held = heldRegions(owned, catalogue);
    for (qsizetype row : index->gamesInOrder())
        if (catalogue.regions(row).has(region) && !held.at(row).has(region))
            rows.append(row);
    return rows;
}

QList<RegionCount> regionCounts(const Ownership& owned, const GameCatalogue& catalogue, RegionSet regions)
{
    QList<RegionCount> counts;
    const CatalogueIndex* index = owned.catalogue();
    if (!index)
        return counts;
    const QList<RegionSet> held = heldRegions(owned, catalogue);
    for (Region region : regions.regions()) {
        RegionCount c;
        c.region = region;
        for (qsizetype row = 0; row < index->rowCount(); ++row) {
            if (!index->isGame(row) || !catalogue.regions(row).has(region))
                continue;
            ++c.games;
            if (held.at(row).has(region))
                ++c.owned;
        }
        counts.append(c);
    }
    return counts;
}

QString ownedLine(qsizetype owned, qsizetype games)
{
    const qsizetype percent = games > 0 ? owned * 100 / games : 0;
    return QCoreApplication::translate("Ownership", "You own %1 of %2 catalogue games (%3%)")
        .arg(owned)
        .arg(games)
        .arg(percent);
}

} // namespace tallyvault
