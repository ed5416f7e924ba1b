// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CollectionState.h"

#include "GameCatalogue.h"

#include "CatalogueIndex.h"
#include "CollectionStore.h"
#include "WantList.h"
#include "WantedGames.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace tallyvault {

bool ConsoleState::isWanted(qsizetype row) const
{
    return std::binary_search(wantedRows.cbegin(), wantedRows.cend(), row);
}

CollectionValue CollectionState::total() const
{
    CollectionValue sum;
    for (const ConsoleState& c : consoles)
        sum += c.value;
    return sum;
}

QStringList CollectionState::errors() const
{
    QStringList out;
    for (const ConsoleState& c : consoles) {
        if (!c.listError.isEmpty())
            out << c.listError;
        if (!c.wantError.isEmpty())
            out << c.wantError;
    }
    if (!pricesError.isEmpty())
        out << pricesError;
    return out;
}

ConsoleState readConsoleState(const ConsoleProfile& profile, const PriceTable& prices)
{
    ConsoleState c;
    c.profile = &profile;
    // A list not made yet holds no games; the program creates it empty at its next start.
    const QString path = collectionFilePath(profile);
    const QFileInfo info(path);
    const ReadResult list = info.exists() || info.isSymLink() ? readTextFile(path) : ReadResult{true, {}, {}};
    if (!list.ok) {
        c.listError = list.error;
        return c;
    }
    c.entries = splitEntries(list.text);
    const CatalogueIndex& catalogue = CatalogueIndex::forConsole(profile.code);
    c.owned = Ownership(catalogue, c.entries);
    const WantListRead wants = readWantList(profile);
    if (wants.ok) {
        c.wantTexts = wants.texts;
        for (qsizetype row : wantedRows(catalogue, wants.texts))
            if (c.owned.copies(row) == 0)
                c.wantedRows.append(row);
    } else {
        c.wantError = wants.error;
    }
    c.value = valueCollection(profile, c.entries, c.owned, prices);
    return c;
}

CollectionState readCollectionState()
{
    CollectionState state;
    const PriceTableRead prices = readPriceTable();
    if (prices.ok) {
        state.prices = prices.table;
        state.hasGuide = prices.exists;
    } else {
        state.pricesError = prices.error;
    }
    for (const ConsoleProfile& p : consoleProfiles())
        state.consoles.append(readConsoleState(p, state.prices));
    return state;
}

QStringList summaryLines(const CollectionState& state)
{
    QStringList lines;
    for (const ConsoleState& c : state.consoles) {
        const QString code = c.profile->code;
        if (!c.listError.isEmpty()) {
            lines << QStringLiteral("%1 ").arg(code, -4) + c.listError;
            continue;
        }
        const qsizetype games = c.owned.catalogue() ? c.owned.catalogue()->gameCount() : 0;
        const qsizetype owned = c.owned.ownedGames();
        QStringList parts;
        parts << QCoreApplication::translate("Summary", "owned %1 of %2 (%3%)")
                     .arg(owned)
                     .arg(games)
                     .arg(games > 0 ? owned * 100 / games : 0);
        if (state.hasGuide)
            parts << QCoreApplication::translate("Summary", "value %1 (%2 of %3 priced)")
                         .arg(formatTotal(c.value.value, state.prices.currency))
                         .arg(c.value.priced)
                         .arg(c.value.valued);
        parts << QCoreApplication::translate("Summary", "%1 wanted").arg(c.wantedRows.size());
        // Collecting more than the US releases: each region's own completion first.
        const RegionSet regions = chosenRegions();
        if (c.owned.catalogue() && regions != RegionSet::of(Region::USA)) {
            for (const RegionCount& r : regionCounts(c.owned, GameCatalogue::forConsole(code), regions))
                lines << QCoreApplication::translate("Summary", "%1 %2 owned %3 of %4 (%5%)")
                             .arg(code, regionWord(r.region))
                             .arg(r.owned)
                             .arg(r.games)
                             .arg(r.games > 0 ? r.owned * 100 / r.games : 0);
        }
        lines << QStringLiteral("%1 ").arg(code, -4) + parts.join(QStringLiteral(", "));
    }
    return lines;
}

} // namespace tallyvault
