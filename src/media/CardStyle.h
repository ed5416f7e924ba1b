// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The look of the box-art title cards: one family per console, and one for each Genesis add-on.

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>

namespace tallyvault::art {

enum class Pattern { Grid, Scanlines, CornerStripes, SideBar, Rays, ColourStripe, Dots };

// One family of box-art cards: a console, or one of the Genesis add-ons.
struct CardStyle {
    QString folder; // below Box-Art, e.g. "gen/cd"
    QString band; // the system line printed across the top of the card
    QSize size; // the console's box-art picture box
    QColor top, bottom; // background gradient
    QColor accent; // band and rules
    QColor accentText; // text on the band
    QColor detail; // pattern colour
    QColor text, muted; // title, publisher/year
    Pattern pattern = Pattern::Grid;
    bool disc = false;
};

const QList<CardStyle>& cardStyles();
// The style of a Box-Art folder ("gen/cd", "sms"), case-blind; null when there is none.
const CardStyle* cardStyleForFolder(const QString& folder);

} // namespace tallyvault::art
