// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Painting.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tallyvault::art {

std::uint64_t Rng::next()
{
    // splitmix64: tiny, fast and good enough for scattering stars.
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Rng::unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

int Rng::range(int low, int high)
{
    if (high <= low)
        return low;
    return low + int(next() % std::uint64_t(high - low + 1));
}

double Rng::range(double low, double high) { return low + (high - low) * unit(); }

QColor mix(const QColor& a, const QColor& b, qreal t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
        float(a.greenF() + (b.greenF() - a.greenF()) * t), float(a.blueF() + (b.blueF() - a.blueF()) * t),
        float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QPainterPath textPath(
    const QString& text, const QFont& font, const QRectF& box, Qt::Alignment alignment, qreal letterSpacing)
{
    QFont f = font;
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    const QFontMetricsF fm(f);
    const qreal width = fm.horizontalAdvance(text) - (letterSpacing > 0 ? letterSpacing : 0);
    qreal x = box.left();
    if (alignment & Qt::AlignHCenter)
        x = box.center().x() - width / 2;
    else if (alignment & Qt::AlignRight)
        x = box.right() - width;
    // Centre on the capitals rather than on ascent+descent: titles look lower otherwise.
    const qreal cap = fm.capHeight();
    qreal baseline = box.top() + fm.ascent();
    if (alignment & Qt::AlignVCenter)
        baseline = box.center().y() + cap / 2;
    else if (alignment & Qt::AlignBottom)
        baseline = box.bottom() - fm.descent();
    QPainterPath path;
    path.addText(QPointF(x, baseline), f, text);
    return path;
}

void drawPath(QPainter& p, const QPainterPath& path, const TextLook& look)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    if (look.glow.alpha() > 0 && look.glowRadius > 0) {
        // A few widening strokes of a faint colour read as a soft glow.
        const int steps = 5;
        for (int i = steps; i >= 1; --i) {
            QColor g = look.glow;
            g.setAlphaF(look.glow.alphaF() * 0.22f);
            p.strokePath(
                path, QPen(g, look.glowRadius * 2 * i / steps, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
    }
    if (look.shadow.alpha() > 0) {
        const QPainterPath shadow = path.translated(look.shadowOffset);
        if (look.outlineWidth > 0)
            p.strokePath(
                shadow, QPen(look.shadow, look.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.fillPath(shadow, look.shadow);
    }
    if (look.outlineWidth > 0 && look.outline.alpha() > 0)
        p.strokePath(path, QPen(look.outline, look.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, look.fill);
    p.restore();
}

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

namespace {
    bool isOpaque(const QImage& image)
    {
        if (!image.hasAlphaChannel())
            return true;
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            for (int x = 0; x < argb.width(); ++x)
                if (qAlpha(line[x]) != 255)
                    return false;
        }
        return true;
    }
} // namespace

QByteArray encodePng(const QImage& image, bool quick)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // Qt's scale runs 0..100. At 20 a title card shrinks to about a quarter, nearly as far
    // as the default goes, in half the time; that matters for two thousand of them.
    if (quick)
        writer.setCompression(20);
    // Opaque pictures are stored without an alpha channel.
    const QImage stored = isOpaque(image) ? image.convertToFormat(QImage::Format_RGB32) : image;
    if (!writer.write(stored))
        return {};
    return bytes;
}

QByteArray encodeJpeg(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setOptimizedWrite(true);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        return {};
    return bytes;
}

void steppedGradient(QImage& image, const QRect& area, const QList<QColor>& stops, int bands)
{
    if (stops.isEmpty() || bands <= 0 || area.isEmpty())
        return;
    QPainter p(&image);
    for (int i = 0; i < bands; ++i) {
        const qreal t = bands == 1 ? 0 : qreal(i) / (bands - 1);
        const qreal pos = t * (stops.size() - 1);
        const int k = std::min(int(pos), int(stops.size()) - 2);
        const QColor c = stops.size() == 1 ? stops.first() : mix(stops[k], stops[k + 1], pos - k);
        const int y0 = area.top() + area.height() * i / bands;
        const int y1 = area.top() + area.height() * (i + 1) / bands;
        p.fillRect(QRect(area.left(), y0, area.width(), y1 - y0), c);
    }
}

QImage scaledPixels(const QImage& small, int factor)
{
    return small.scaled(
        small.width() * factor, small.height() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace tallyvault::art
