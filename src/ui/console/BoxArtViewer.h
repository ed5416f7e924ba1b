#pragma once

#include "ConsoleProfile.h"

#include <QPixmap>

namespace tallyvault {

// The picture for a catalogue row of a console, ready for its box-art picture box: the first of
// BoxArtLookup's candidates that decodes (a text stub or a broken file is passed over). A picture larger
// than the box is scaled down to fit, keeping its proportions; one that fits keeps its size.
// Never fails: with not even a placeholder on disk the result is an empty pixmap.
QPixmap boxArtPicture(const ConsoleProfile& profile, int row);
// What the box shows until the first pick.
QPixmap previewPlaceholder(const ConsoleProfile& profile);

} // namespace tallyvault
