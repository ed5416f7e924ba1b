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

const QList<CardStyle>& cardStyles()
{
    static const QList<CardStyle> styles = {
        { "sms", "MASTER SYSTEM", { 74, 99 }, c(0x1E1E1E), c(0x000000), c(0xD8141E), c(0xFFFFFF), c(0xFFFFFF),
            c(0xFFFFFF), c(0xC8C8C8), Pattern::Grid, false },
        { "gen", "GENESIS", { 73, 96 }, c(0x262626), c(0x060606), c(0xC8102E), c(0xFFFFFF), c(0xA7B0BA),
            c(0xFFFFFF), c(0xC4C9CE), Pattern::Scanlines, false },
        { "gen/32x", "32X", { 73, 96 }, c(0x2A2A2A), c(0x080808), c(0xF2C417), c(0x1A1A1A), c(0xD21F26),
            c(0xFFFFFF), c(0xD8D8D8), Pattern::CornerStripes, false },
        { "gen/cd", "SEGA CD", { 73, 96 }, c(0x1D2740), c(0x070A12), c(0x2A6FD6), c(0xFFFFFF), c(0xBFC7D2),
            c(0xFFFFFF), c(0xC3CCDA), Pattern::Rays, true },
        { "sat", "SATURN", { 73, 101 }, c(0x303746), c(0x0B0E14), c(0x3B6FD8), c(0xFFFFFF), c(0x0A0A0A),
            c(0xFFFFFF), c(0xB9C6DA), Pattern::SideBar, true },
        { "dc", "DREAMCAST", { 73, 72 }, c(0xFFFFFF), c(0xDDE0E5), c(0xF26B1D), c(0xFFFFFF), c(0xF26B1D),
            c(0x1E1E1E), c(0x4A4F57), Pattern::CornerStripes, true },
        { "gg", "GAME GEAR", { 69, 98 }, c(0x20202A), c(0x050507), c(0x1E9BD7), c(0xFFFFFF), c(0xF4B400),
            c(0xFFFFFF), c(0xC8CCD6), Pattern::ColourStripe, false },
        { "pico", "PICO", { 73, 94 }, c(0x4A9BEE), c(0x1C5BB0), c(0xFFD23F), c(0x1C3F80), c(0xFFFFFF),
            c(0xFFFFFF), c(0xE6F0FF), Pattern::Dots, false },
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

const ConsoleStyle* consoleStyle(const QString& code)
{
    for (const ConsoleStyle& s : consoleStyles())
        if (s.code == code)
            return &s;
    return nullptr;
}

} // namespace tallyvault::art
