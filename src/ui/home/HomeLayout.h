// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

// Where everything on the home tab stands at the window's designed size, in one place, in
// the pixels of the designed 96-dpi layout (see DesignedGeometry.h for larger fonts and
// windows). The background picture fills the whole tab.
namespace tallyvault::homelayout {

// The tool row: one strip of small controls at the top of the tab. Left edges and widths
// fit the window's designed width; where two would overlap by a few pixels, the left one
// gives way.
constexpr int rowTop = 2;
constexpr int rowHeight = 22;
constexpr QRect toolRow(int left, int width)
{
    return {left, rowTop, width, rowHeight};
}
constexpr QRect loopButton = toolRow(1, 28);
constexpr QRect jukebox = toolRow(29, 155);
constexpr QRect volumeDown = toolRow(184, 32);
constexpr QRect mute = toolRow(216, 49);
constexpr QRect stop = toolRow(265, 52);
constexpr QRect volumeUp = toolRow(317, 35);
constexpr QRect strip = toolRow(352, 191);
constexpr QRect homeButton = toolRow(543, 160);
constexpr QRect clock = toolRow(704, 186);
// The thin rule under the row, across the tab.
constexpr QRect rule{0, rowTop + rowHeight + 2, 900, 1};

// The whole collection in and out: a column of buttons at the bottom right, the import above
// the designed three.
constexpr QRect importCollection{700, 338, 180, 24};
constexpr QRect exportAll{700, 366, 180, 24};
constexpr QRect backUpEverything{700, 394, 180, 24};
constexpr QRect restoreEverything{700, 422, 180, 24};

// Above the import in the same column: the program's settings, the price guide's button and
// the phone page's; over them the collection's value, shown once a guide is loaded.
constexpr QRect collectionValue{700, 212, 180, 38};
constexpr QRect settingsButton{700, 254, 180, 24};
constexpr QRect loadPriceGuide{700, 282, 180, 24};
constexpr QRect saveForPhone{700, 310, 180, 24};
// Over them all, the collection's figures in pictures.
constexpr QRect statistics{700, 184, 180, 24};

// "Search all consoles": the field at the bottom left, its results above it, as tall as
// their lines need up to the top of that room.
constexpr QRect searchField{16, 366, 420, 24};
constexpr int resultsTop = 150;
constexpr int resultsBottom = 364;

} // namespace tallyvault::homelayout
