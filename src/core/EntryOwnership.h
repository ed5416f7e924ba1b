#pragma once

#include "EntryFields.h"

#include <QStringList>

namespace tallyvault {

// Whether an entry stands for one of the catalogue's games: for now its title equals a
// catalogue row's title, ignoring case. Kept apart so one shared rule can take its place.
bool ownsCatalogueRow(const EntryFields& fields, const QStringList& catalogueTexts);

} // namespace tallyvault
