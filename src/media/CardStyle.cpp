// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardStyle.h"

namespace tallyvault::art {

namespace {
    QColor c(unsigned int rgb) { return QColor::fromRgb(QRgb(0xFF000000u | rgb)); }
} // namespace

const QList<CardStyle>& cardStyles()
{
    static const QList<CardStyle> styles = {
        { QStringLiteral("sms"), QStringLiteral("MASTER SYSTEM"), { 74, 99 }, c(0x1E1E1E), c(0x000000),
            c(0xD8141E), c(0xFFFFFF), c(0xFFFFFF), c(0xFFFFFF), c(0xC8C8C8), Pattern::Grid, false },
        { QStringLiteral("gen"), QStringLiteral("GENESIS"), { 73, 96 }, c(0x262626), c(0x060606), c(0xC8102E),
            c(0xFFFFFF), c(0xA7B0BA), c(0xFFFFFF), c(0xC4C9CE), Pattern::Scanlines, false },
        { QStringLiteral("gen/32x"), QStringLiteral("32X"), { 73, 96 }, c(0x2A2A2A), c(0x080808), c(0xF2C417),
            c(0x1A1A1A), c(0xD21F26), c(0xFFFFFF), c(0xD8D8D8), Pattern::CornerStripes, false },
        { QStringLiteral("gen/cd"), QStringLiteral("SEGA CD"), { 73, 96 }, c(0x1D2740), c(0x070A12), c(0x2A6FD6),
            c(0xFFFFFF), c(0xBFC7D2), c(0xFFFFFF), c(0xC3CCDA), Pattern::Rays, true },
        { QStringLiteral("sat"), QStringLiteral("SATURN"), { 73, 101 }, c(0x303746), c(0x0B0E14), c(0x3B6FD8),
            c(0xFFFFFF), c(0x0A0A0A), c(0xFFFFFF), c(0xB9C6DA), Pattern::SideBar, true },
        { QStringLiteral("dc"), QStringLiteral("DREAMCAST"), { 73, 72 }, c(0xFFFFFF), c(0xDDE0E5), c(0xF26B1D),
            c(0xFFFFFF), c(0xF26B1D), c(0x1E1E1E), c(0x4A4F57), Pattern::CornerStripes, true },
        { QStringLiteral("gg"), QStringLiteral("GAME GEAR"), { 69, 98 }, c(0x20202A), c(0x050507), c(0x1E9BD7),
            c(0xFFFFFF), c(0xF4B400), c(0xFFFFFF), c(0xC8CCD6), Pattern::ColourStripe, false },
        { QStringLiteral("pico"), QStringLiteral("PICO"), { 73, 94 }, c(0x4A9BEE), c(0x1C5BB0), c(0xFFD23F),
            c(0x1C3F80), c(0xFFFFFF), c(0xFFFFFF), c(0xE6F0FF), Pattern::Dots, false },
    };
    return styles;
}

const CardStyle* cardStyleForFolder(const QString& folder)
{
    for (const CardStyle& s : cardStyles())
        if (s.folder.compare(folder, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

} // namespace tallyvault::art
