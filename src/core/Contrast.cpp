// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace tallyvault {

namespace {

double channel(Rgb colour, int shift)
{
    return double((colour >> shift) & 0xFF) / 255.0;
}

double linear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Rgb pack(double r, double g, double b)
{
    const auto byte = [](double c) { return Rgb(std::lround(std::clamp(c, 0.0, 1.0) * 255.0)); };
    return (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

double worstRatio(Rgb colour, const QList<Rgb>& against)
{
    double worst = 21;
    for (Rgb other : against)
        worst = std::min(worst, contrastRatio(colour, other));
    return worst;
}

} // namespace

double relativeLuminance(Rgb colour)
{
    return 0.2126 * linear(channel(colour, 16)) + 0.7152 * linear(channel(colour, 8))
        + 0.0722 * linear(channel(colour, 0));
}

double contrastRatio(Rgb a, Rgb b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Hsl toHsl(Rgb colour)
{
    const double r = channel(colour, 16);
    const double g = channel(colour, 8);
    const double b = channel(colour, 0);
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    Hsl hsl;
    hsl.lightness = (high + low) / 2;
    const double spread = high - low;
    if (spread <= 0)
        return hsl;
    hsl.saturation = spread / (1 - std::abs(2 * hsl.lightness - 1));
    double hue = 0;
    if (high == r)
        hue = std::fmod((g - b) / spread, 6.0);
    else if (high == g)
        hue = (b - r) / spread + 2;
    else
        hue = (r - g) / spread + 4;
    hsl.hue = hue * 60 < 0 ? hue * 60 + 360 : hue * 60;
    return hsl;
}

Rgb fromHsl(const Hsl& hsl)
{
    const double l = std::clamp(hsl.lightness, 0.0, 1.0);
    const double chroma = (1 - std::abs(2 * l - 1)) * std::clamp(hsl.saturation, 0.0, 1.0);
    const double h = std::fmod(hsl.hue, 360.0) / 60;
    const double x = chroma * (1 - std::abs(std::fmod(h, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    if (h < 1)
        r = chroma, g = x;
    else if (h < 2)
        r = x, g = chroma;
    else if (h < 3)
        g = chroma, b = x;
    else if (h < 4)
        g = x, b = chroma;
    else if (h < 5)
        r = x, b = chroma;
    else
        r = chroma, b = x;
    const double m = l - chroma / 2;
    return pack(r + m, g + m, b + m);
}

Rgb withContrast(Rgb colour, const QList<Rgb>& against, double ratio)
{
    if (against.isEmpty() || worstRatio(colour, against) >= ratio)
        return colour;
    const Hsl start = toHsl(colour);
    const auto at = [&start](double lightness) { return fromHsl({start.hue, start.saturation, lightness}); };

    // Towards white and towards black: along either way the contrast with each background
    // falls, if at all, and then only rises, so the lightnesses that reach the ratio are one
    // stretch at the far end, and halving finds where it begins.
    Rgb best = colour;
    double bestDistance = 2;
    Rgb closest = colour;
    double closestRatio = worstRatio(colour, against);
    for (const double end : {1.0, 0.0}) {
        const double endRatio = worstRatio(at(end), against);
        if (endRatio < ratio) {
            if (endRatio > closestRatio) {
                closest = at(end);
                closestRatio = endRatio;
            }
            continue;
        }
        double fails = start.lightness;
        double reaches = end;
        for (int step = 0; step < 40; ++step) {
            const double middle = (fails + reaches) / 2;
            (worstRatio(at(middle), against) >= ratio ? reaches : fails) = middle;
        }
        if (std::abs(reaches - start.lightness) < bestDistance) {
            bestDistance = std::abs(reaches - start.lightness);
            best = at(reaches);
        }
    }
    return bestDistance <= 1 ? best : closest;
}

Rgb plainTextOn(Rgb background)
{
    return contrastRatio(background, 0x000000) >= contrastRatio(background, 0xFFFFFF) ? 0x000000 : 0xFFFFFF;
}

} // namespace tallyvault
