// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

namespace tallyvault {

// The program's own box-art stand-ins, drawn when first shown and kept in the user's cache
// folder (BoxArtLookup::cardFolder), so the package ships no pictures of them.
class TitleCardCache
{
public:
    // The picture of a card file the lookup named for row `row` of console `consoleCode`: read
    // back when drawn before, else drawn now and kept. A card that cannot be kept (no cache
    // folder, a full disk) is still drawn and shown. Null when the path names no card.
    static QImage picture(const QString& cardFile, const QString& consoleCode, int row);
};

} // namespace tallyvault
