// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"

#include <QList>

namespace tallyvault {

// Text contrast as the accessibility guidelines measure it: the relative luminance of an sRGB
// colour, and the ratio (L1 + 0.05) / (L2 + 0.05) of the lighter colour's to the darker's,
// from 1 (the same) to 21 (black on white).
double relativeLuminance(Rgb colour);
double contrastRatio(Rgb a, Rgb b);

// What body text needs against its background to be read with ease.
constexpr double readableContrast = 4.5;

// `colour` with its hue and saturation kept and its lightness moved, no further than it takes,
// until it stands apart from every colour in `against` by at least `ratio`. A colour that
// already does comes back as it is; where no lightness reaches the ratio, the one that comes
// closest. Used both ways: a designed text colour against the background it is drawn on, and a
// designed background against the text drawn on it.
Rgb withContrast(Rgb colour, const QList<Rgb>& against, double ratio = readableContrast);

// Black or white, whichever reads better on `background`.
Rgb plainTextOn(Rgb background);

// Hue in degrees (0 to 360), saturation and lightness (0 to 1), as the HSL model has them.
struct Hsl {
    double hue = 0;
    double saturation = 0;
    double lightness = 0;
};
Hsl toHsl(Rgb colour);
Rgb fromHsl(const Hsl& hsl);

} // namespace tallyvault
