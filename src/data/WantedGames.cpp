// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WantedGames.h"

#include "CollectionStore.h"
#include "WantList.h"

#include <algorithm>

namespace tallyvault {

QList<qsizetype> wantedRows(const CatalogueIndex& catalogue, const QStringList& texts)
{
    QList<qsizetype> rows;
    for (const QString& t : texts) {
        const qsizetype row = catalogue.owningRow(t);
        if (row >= 0)
            rows.append(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

QStringList wantsNotOwned(const QStringList& texts, const CatalogueIndex& catalogue, const Ownership& owned)
{
    QStringList kept;
    for (const QString& t : texts) {
        const qsizetype row = catalogue.owningRow(t);
        if (row < 0 || owned.copies(row) == 0)
            kept.append(t);
    }
    return kept;
}

WriteResult dropOwnedWants(const ConsoleProfile& profile, const Ownership& owned, bool* changed)
{
    if (changed)
        *changed = false;
    if (!owned.catalogue())
        return WriteResult::success();
    const WantListRead wants = readWantList(profile);
    if (!wants.ok)
        return WriteResult::success(); // said when the want list is shown; nothing to drop
    const QStringList kept = wantsNotOwned(wants.texts, *owned.catalogue(), owned);
    if (kept.size() == wants.texts.size())
        return WriteResult::success();
    const WriteResult r = writeWantList(profile, kept);
    if (r.ok && changed)
        *changed = true;
    return r;
}

WriteResult dropOwnedWantsOfLists(const QStringList& codes)
{
    WriteResult result = WriteResult::success();
    for (const QString& code : codes) {
        const ConsoleProfile* profile = profileByCode(code);
        if (!profile)
            continue;
        const ReadResult list = readTextFile(collectionFilePath(*profile));
        if (!list.ok)
            continue; // nothing is known of what it owns
        const WriteResult r =
            dropOwnedWants(*profile, Ownership(CatalogueIndex::forConsole(code), splitEntries(list.text)));
        if (!r.ok && result.ok)
            result = r;
    }
    return result;
}

} // namespace tallyvault
