// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Box-art stand-ins: a title card for a catalogue row whose box nobody has a picture of, and
// the "no art" placeholder of each console folder. Drawn by the program when first shown.

#include <QImage>
#include <QString>

namespace tallyvault::art {

struct CardStyle;

struct TitleCard {
    QString path; // the row's art file, e.g. "Box-Art/gen/Zoop (USA).png"
    QString title;
    QString band; // "32X", "SEGA CD", or the console's own line
    QString publisher;
    QString year;
    const CardStyle* style = nullptr;
};

// Splits a catalogue text such as "• 32x Doom | ID Software | 1994" into the card's lines.
// consoleCode decides the Saturn rule: its second column is "publisher/genre".
void fillCardText(TitleCard& card, const QString& catalogueText, const QString& consoleCode);

QImage drawTitleCard(const TitleCard& card);
QImage drawPlaceholder(const CardStyle& style);

} // namespace tallyvault::art
