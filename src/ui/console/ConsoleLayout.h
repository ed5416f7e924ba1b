// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where everything on a console tab stands at the window's designed size, in one place.
// Rectangles are in the pixels of the designed 96-dpi layout, relative to the page they lie
// on; a larger desktop font scales them, and a larger window moves the edges of the parts
// that grow (see DesignedGeometry.h).
namespace tallyvault::consolelayout {

// The layout measures from the top of each tab strip, tab captions included; widgets lie on
// the strip's page, below its captions.
constexpr int mainCaptions = 24;
constexpr int innerCaptions = 21;

// --- the tab itself ---------------------------------------------------------------------------
// The header and box-art heights (and the box art's width) are the console's own.
constexpr QPoint header{8, 32 - mainCaptions};
constexpr int headerWidth = 372;
constexpr QPoint boxArt{382, 32 - mainCaptions};
constexpr QRect selectStrip{8, 136 - mainCaptions, 441, 169};
constexpr QRect editStrip{8, 312 - mainCaptions, 441, 153};
constexpr QRect listStrip{456, 32 - mainCaptions, 432, 415};
constexpr QRect printButton{456, 445 - mainCaptions, 217, 19};
constexpr QRect exportButton{672, 445 - mainCaptions, 217, 19};
constexpr QRect feedbackBar{8, 470 - mainCaptions, 881, 9};

// --- "Select Your Game" -----------------------------------------------------------------------
constexpr QRect picker{8, 24 - innerCaptions, 295, 21};
constexpr QRect noteBox{303, 24 - innerCaptions, 131, 21};
constexpr QRect selectHelp{8, 53 - innerCaptions, 286, 97};
constexpr QRect legend{304, 53 - innerCaptions, 96, 74};
// The five condition boxes, one under the other.
constexpr QRect firstCondition{415, 52 - innerCaptions, 17, 13};
constexpr int conditionStep = 16;
constexpr QRect addButton{8, 136 - innerCaptions, 424, 25};
// The select strip's one caption: this phrase, blanks, then "Optional Information" over the
// note box.
constexpr int captionGapBlanks = 71;

// --- "Custom Edit" and "Resources" ------------------------------------------------------------
constexpr QRect editHelp{8, 32 - innerCaptions, 429, 110};
// The five links, one under the other from here.
constexpr QPoint firstLink{8, 32 - innerCaptions};
constexpr int linkStep = 24;
// The backup buttons' column: every link caption keeps clear of it.
constexpr int backupColumn = 304;
// Beside the short home-page link: the link column has no free row, the backup column no room.
constexpr QRect boxArtCount{140, 57, 158, 18};
constexpr QRect createBackup{backupColumn, 32 - innerCaptions, 131, 25};
constexpr QRect restoreBackup{backupColumn, 64 - innerCaptions, 131, 25};
// Below "Restore Backup!", a small gap between each.
constexpr QRect importCsv{backupColumn, 72, 131, 22};
constexpr QRect olderBackups{backupColumn, 97, 131, 22};

// --- "Your Games" -----------------------------------------------------------------------------
constexpr QRect gamesView{5, 24 - innerCaptions, 421, 364};
constexpr QRect totalBox{5, 387 - innerCaptions, 140, 24};
constexpr QRect saveGames{146, 387 - innerCaptions, 279, 24};

// --- "Systems / Accessories" ------------------------------------------------------------------
constexpr QRect notesView{4, 24 - innerCaptions, 424, 361};
constexpr QRect saveNotes{4, 383 - innerCaptions, 424, 24};

// The find bar over either view, at its top right inside the scroll bar, and its buttons.
constexpr QSize findBar{272, 26};
constexpr QSize findBarButton{20, 20};

// --- "Fun Facts" ------------------------------------------------------------------------------
// Labels that size themselves to their text.
constexpr QPoint fact1{8, 19};
constexpr QPoint fact2{8, 67};
// The facts start 8 pixels in on a page of the 432-pixel list strip.
constexpr int factRoom = 416;
constexpr QRect consolePicture{8, 200, 410, 180};

// --- "Missing (N)" ----------------------------------------------------------------------------
// One line per catalogue block (named on the Genesis tab), the filter, then the missing games
// over the entries that own no game, down to the bottom of the page.
struct MissingLayout {
    QList<QRect> blockNames; // empty with a single block
    QList<QRect> ownedLines;
    QRect filter;
    QRect missingList;
    QRect notInCatalogueLabel;
    QRect notInCatalogueList;
};

constexpr int missingLeft = 5;
constexpr int missingRight = 421;
constexpr int missingLineHeight = 17;
constexpr int missingBottom = 388;

inline MissingLayout missingLayout(int blocks)
{
    MissingLayout m;
    int y = 4;
    for (int b = 0; b < blocks; ++b) {
        int x = missingLeft;
        if (blocks > 1) {
            m.blockNames.append(QRect(x, y, 60, missingLineHeight));
            x += 62;
        }
        m.ownedLines.append(QRect(x, y, missingRight - x, missingLineHeight));
        y += missingLineHeight;
    }
    y += 4;
    m.filter = QRect(missingLeft, y, missingRight - missingLeft, 22);
    y += 26;
    const int listsHeight = missingBottom - y - missingLineHeight - 4;
    m.missingList = QRect(missingLeft, y, missingRight - missingLeft, listsHeight * 2 / 3);
    y += listsHeight * 2 / 3 + 2;
    m.notInCatalogueLabel = QRect(missingLeft, y, missingRight - missingLeft, missingLineHeight);
    y += missingLineHeight + 2;
    m.notInCatalogueList = QRect(missingLeft, y, missingRight - missingLeft, missingBottom - y);
    return m;
}

} // namespace tallyvault::consolelayout
