// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConsoleStyles.h"

namespace tallyvault::art {

namespace {
    QColor c(unsigned int rgb) { return QColor::fromRgb(QRgb(0xFF000000u | rgb)); }
} // namespace

const QList<ConsoleStyle>& consoleStyles()
{
    // Legend colours are the condition boxes' fill colours (already as RGB), so each
    // legend square matches the box beside it on the console tab.
    static const QList<ConsoleStyle> styles = {
        { "SMS", "Master System", "US release 1986", 99, c(0x1A1A1A), c(0x000000), c(0xD8141E), c(0xF2F2F2),
            c(0xFFFFFF), { "Cart Only", "Cart & Manual", "Cart & Case", "Complete", "Sealed" },
            { 0xFF0000, 0x0000FF, 0xFFFF00, 0x008000, 0xFF8000 }, "sms" },
        { "GEN", "Genesis / 32X / Sega CD", "US release 1989 \u00B7 CD 1992 \u00B7 32X 1994", 96, c(0x222222),
            c(0x050505), c(0xC8102E), c(0xA7B0BA), c(0xFFFFFF),
            { "Cart Only", "Cart & Manual", "Cart & Box", "Complete", "Sealed" },
            { 0xFF0000, 0x0000C0, 0xFFFF00, 0x008000, 0xFF8000 }, "gen" },
        { "SAT", "Saturn", "US release 1995", 101, c(0x2A3140), c(0x0B0E14), c(0x3B6FD8), c(0x9FB4D6),
            c(0xFFFFFF), { "Disc Only", "Disc & Manual", "Disc & Case", "Complete", "Sealed" },
            { 0xFF0000, 0x0000C0, 0xFFFF00, 0x008000, 0xF48F3E }, "sat" },
        { "DC", "Dreamcast", "US release 1999", 72, c(0xFFFFFF), c(0xD9DCE1), c(0xF26B1D), c(0x1B5FAA),
            c(0x1E1E1E), { "Disc Only", "Disc & Manual", "Disc & Case", "Complete", "Sealed" },
            { 0xFF0000, 0x0000C0, 0xFFFF00, 0x008000, 0xFF8000 }, "dc" },
        { "GG", "Game Gear", "US release 1991", 98, c(0x1C1C24), c(0x050507), c(0x1E9BD7), c(0xF4B400),
            c(0xFFFFFF), { "Cart Only", "Cart & Manual", "Cart & Box", "Complete", "Sealed" },
            { 0xFF0000, 0x0000C0, 0xFFFF00, 0x008000, 0xF48F3E }, "gg" },
        { "PICO", "Pico", "US release 1994", 94, c(0x3D8FE6), c(0x1C5BB0), c(0xFFD23F), c(0xF25C9A),
            c(0xFFFFFF), { "Cart Only", "Cart & Manual", "Cart & Box", "Complete", "Sealed" },
            { 0xFF0000, 0x0000C0, 0xFFFF00, 0x008000, 0xF48F3E }, "pico" },
    };
    return styles;
}

const ConsoleStyle* consoleStyle(const QString& code)
{
    for (const ConsoleStyle& s : consoleStyles())
        if (s.code == code)
            return &s;
    return nullptr;
}

} // namespace tallyvault::art
