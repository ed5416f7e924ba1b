// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CatalogueIndex.h"
#include "ConsoleProfile.h"
#include "Ownership.h"
#include "TextFile.h"

#include <QList>
#include <QStringList>

namespace tallyvault {

// The catalogue rows a want list names, in catalogue order, each once: a text names the row
// it would own as a list entry (the row's own text names that row). Texts that name no row
// are the user's own and name none.
QList<qsizetype> wantedRows(const CatalogueIndex& catalogue, const QStringList& texts);

// The want list without the games the list now owns: a wanted game that is bought leaves it.
QStringList wantsNotOwned(const QStringList& texts, const CatalogueIndex& catalogue, const Ownership& owned);

// Reads the console's want list and, when the list owns some of its games, writes it back
// without them. `changed` says whether it was written. A want list that cannot be read is
// left as it is (ok, unchanged).
WriteResult dropOwnedWants(const ConsoleProfile& profile, const Ownership& owned, bool* changed = nullptr);

// The same after lists were written elsewhere (an import from the command line): each named
// console's list is read from the data folder. The first failure is returned; the rest still run.
WriteResult dropOwnedWantsOfLists(const QStringList& codes);

} // namespace tallyvault
