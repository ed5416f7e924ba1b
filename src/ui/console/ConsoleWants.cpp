// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConsoleWants.h"

#include "CatalogueIndex.h"
#include "WantList.h"
#include "WantedGames.h"

#include <algorithm>

namespace tallyvault {

ConsoleWants::ConsoleWants(const ConsoleProfile& profile, QObject* parent)
    : QObject(parent)
    , m_profile(profile)
{
    setObjectName(QStringLiteral("ConsoleWants"));
}

bool ConsoleWants::isWanted(qsizetype row) const
{
    return std::binary_search(m_rows.cbegin(), m_rows.cend(), row);
}

void ConsoleWants::update(const QStringList& texts)
{
    QList<qsizetype> rows;
    const CatalogueIndex& catalogue = CatalogueIndex::forConsole(m_profile.code);
    for (qsizetype row : wantedRows(catalogue, texts))
        if (!m_owned || m_owned->copies(row) == 0)
            rows.append(row);
    if (rows != m_rows) {
        m_rows = rows;
        emit changed();
    }
}

void ConsoleWants::follow(const Ownership& owned)
{
    m_owned = &owned;
    // A game bought since leaves the file too; should that write fail, the page still leaves
    // it out, and the next change of the list tries again.
    dropOwnedWants(m_profile, owned);
    const WantListRead read = readWantList(m_profile);
    const QString error = read.ok ? QString() : read.error;
    const bool errorChanged = error != m_error;
    m_error = error;
    update(read.texts);
    if (errorChanged)
        emit changed();
}

WriteResult ConsoleWants::setWanted(qsizetype row, bool wanted)
{
    const WantListRead read = readWantList(m_profile);
    if (!read.ok)
        return {false, read.error};
    const CatalogueIndex& catalogue = CatalogueIndex::forConsole(m_profile.code);
    if (row < 0 || row >= catalogue.rowCount() || !catalogue.isGame(row))
        return WriteResult::success();
    QStringList texts = read.texts;
    // Any spelling that names the row goes: a hand-edited line counts as the game too.
    texts.removeIf([&](const QString& t) { return catalogue.owningRow(t) == row; });
    if (wanted)
        texts.append(catalogue.text(row));
    const WriteResult written = writeWantList(m_profile, texts);
    if (written.ok)
        update(texts);
    return written;
}

} // namespace tallyvault
