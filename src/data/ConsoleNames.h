// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace tallyvault {

// Where a platform name from another tool's file puts a row: one of our six consoles and, on
// the Genesis, a block of its catalogue (1: 32X, 2: Sega CD; -1: the title's own prefix says).
// A region word in the name ("Mega Drive (PAL)", "Saturn JP") keeps the row on its console and
// is given back for its note. code empty: a platform that is not one of ours.
struct ConsolePlace {
    QString code;
    int block = -1;
    QString region;
};

// Case, blank and punctuation blind: "Sega Genesis", "Mega-CD", "SCD", our tab captions and
// codes. std::nullopt for a name nobody here knows.
std::optional<ConsolePlace> consolePlace(QStringView platformName);

// A region cell as it goes into a note ("pal" -> "PAL", "jp" -> "Japan"); empty for the US,
// whose releases the catalogue holds anyway; std::nullopt when the words name no region.
std::optional<QString> regionName(QStringView words);

} // namespace tallyvault
