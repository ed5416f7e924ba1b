// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small drawing helpers shared by the title cards and the pictures the build draws.

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>

namespace tallyvault::art {

QColor withAlpha(QColor c, int alpha);

// Sans-serif at a pixel size; DejaVu is what Linux systems carry, the rest are fallbacks.
QFont sansFont(int pixelSize, int weight = QFont::Normal);
QFont condensedFont(int pixelSize, int weight = QFont::Normal);

// The largest whole pixel size (maxPx down to minPx) at which the text fits
// the box with the given flags; minPx when nothing fits.
int fitPixelSize(const QString& text, QFont font, const QSizeF& box, int flags, int maxPx, int minPx);

} // namespace tallyvault::art
