// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CatalogueRegions.h"
#include "ConsoleProfile.h"

#include <QPixmap>

namespace tallyvault {

// The picture for a catalogue row of a console, ready for its box-art picture box: the first of
// BoxArtLookup's candidates that decodes (a text stub or a broken file is passed over). A picture larger
// than the box is scaled down to fit, keeping its proportions; one that fits keeps its size.
// Never fails: with not even a placeholder on disk the result is an empty pixmap.
QPixmap boxArtPicture(const ConsoleProfile& profile, int row);
// The same for one copy of the row's release from `region`: that region's own box when the sets
// have it, else the row's box, and then `stoodIn` (when given) says whose box shows instead.
QPixmap boxArtPicture(const ConsoleProfile& profile, int row, Region region, QString* stoodIn);
// What the box shows until the first pick.
QPixmap previewPlaceholder(const ConsoleProfile& profile);

} // namespace tallyvault
