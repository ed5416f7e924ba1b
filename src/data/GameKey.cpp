// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameKey.h"

#include "CatalogueIndex.h"
#include "NewEntry.h"
#include "Ownership.h"
#include "TextFold.h"

namespace tallyvault {

GameKey GameKey::of(const CatalogueIndex& catalogue, QStringView entry)
{
    return of(catalogue.owningRow(entry), entry);
}

GameKey GameKey::of(qsizetype row, QStringView entry)
{
    GameKey key;
    key.m_row = row;
    if (row < 0)
        key.m_title = matchKey(gameNameView(entry));
    return key;
}

qsizetype findSameGame(const Ownership& owned, const GameKey& key)
{
    if (key.m_row >= 0 && owned.copies(key.m_row) == 0)
        return -1;
    const QStringList& entries = owned.entries();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const qsizetype row = owned.rowOfEntry(i);
        // Rows compare at once; a title is folded only for an entry that owns no row.
        const bool same = key.m_row >= 0 ? row == key.m_row
                                         : row < 0 && hasMatchKey(gameNameView(entries.at(i)), key.m_title);
        if (same)
            return i;
    }
    return -1;
}

} // namespace tallyvault
