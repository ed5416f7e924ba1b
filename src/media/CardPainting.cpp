// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CardPainting.h"

#include <QFontMetricsF>
#include <QRectF>
#include <QStringList>

#include <algorithm>

namespace tallyvault::art {

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

namespace {
    QFont makeFont(const QStringList& families, QFont::StyleHint hint, int pixelSize, int weight)
    {
        QFont f;
        f.setFamilies(families);
        f.setStyleHint(hint, QFont::PreferAntialias);
        // Pixel sizes, not points: a picture must not depend on the dots per inch of the machine.
        f.setPixelSize(std::max(1, pixelSize));
        f.setWeight(QFont::Weight(weight));
        f.setHintingPreference(QFont::PreferVerticalHinting);
        return f;
    }
} // namespace

QFont sansFont(int pixelSize, int weight)
{
    return makeFont({ QStringLiteral("DejaVu Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                        QStringLiteral("Liberation Sans") },
        QFont::SansSerif, pixelSize, weight);
}

QFont condensedFont(int pixelSize, int weight)
{
    return makeFont({ QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Arial Narrow"),
                        QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans"),
                        QStringLiteral("Arial") },
        QFont::SansSerif, pixelSize, weight);
}

int fitPixelSize(const QString& text, QFont font, const QSizeF& box, int flags, int maxPx, int minPx)
{
    for (int px = int(maxPx); px >= int(minPx); --px) {
        font.setPixelSize(px);
        const QRectF r = QFontMetricsF(font).boundingRect(QRectF(QPointF(0, 0), box), flags, text);
        if (r.width() <= box.width() + 0.01 && r.height() <= box.height() + 0.01)
            return px;
    }
    return minPx;
}

} // namespace tallyvault::art
