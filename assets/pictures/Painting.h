// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small drawing helpers shared by every picture the generator makes.

#include "CardPainting.h"

#include <QBrush>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <cstdint>

class QPainter;

namespace tallyvault::art {

// Deterministic random numbers: the same build always draws the same pictures, on every
// platform (the standard distributions are not portable, so this does its own scaling).
class Rng {
public:
    explicit Rng(std::uint64_t seed)
        : m_state(seed)
    {
    }
    std::uint64_t next();
    double unit(); // [0, 1)
    int range(int low, int high); // [low, high]
    double range(double low, double high);
    bool chance(double p) { return unit() < p; }

private:
    std::uint64_t m_state;
};

QColor mix(const QColor& a, const QColor& b, qreal t);

// A one-line text as a path, placed in the box by the alignment.
QPainterPath textPath(const QString& text, const QFont& font, const QRectF& box, Qt::Alignment alignment,
    qreal letterSpacing = 0);

struct TextLook {
    QBrush fill = Qt::white;
    QColor outline = Qt::transparent;
    qreal outlineWidth = 0;
    QColor shadow = Qt::transparent;
    QPointF shadowOffset = { 0, 0 };
    QColor glow = Qt::transparent;
    qreal glowRadius = 0;
};
void drawPath(QPainter& p, const QPainterPath& path, const TextLook& look);

QImage transparentImage(int width, int height);
QByteArray encodePng(const QImage& image, bool quick = false);
QByteArray encodeJpeg(const QImage& image, int quality);

// Pixel-art helpers for pictures drawn small and scaled up without smoothing.
void steppedGradient(QImage& image, const QRect& area, const QList<QColor>& stops, int bands);
QImage scaledPixels(const QImage& small, int factor);

} // namespace tallyvault::art
