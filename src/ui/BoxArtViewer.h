#pragma once

#include "ConsoleProfile.h"

#include <QPixmap>

namespace tallyvault {

// The picture for a catalogue row of a console, ready for its box-art picture box; a
// missing or unreadable file gives the console's placeholder.
QPixmap boxArtPicture(const ConsoleProfile& profile, int row);
// What the box shows until the first pick.
QPixmap previewPlaceholder(const ConsoleProfile& profile);

} // namespace tallyvault
