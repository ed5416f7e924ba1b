// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FixedPictures.h"

#include "ConsoleDrawings.h"
#include "ConsoleStyles.h"
#include "Painting.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace tallyvault::art {

namespace {

    // The splash's progress bar colour; the title's glow picks it up.
    const QColor kBarBlue(0x13, 0x57, 0x9E);

    // Tally marks, four strokes and a bar across: the program's own emblem.
    void drawTallyEmblem(QPainter& p, const QRectF& r)
    {
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        QLinearGradient plate(r.topLeft(), r.bottomLeft());
        plate.setColorAt(0, QColor(0x2E, 0x7C, 0xD6));
        plate.setColorAt(1, QColor(0x0E, 0x3C, 0x78));
        p.setPen(QPen(QColor(0x0A, 0x1E, 0x3C), 2));
        p.setBrush(plate);
        p.drawRoundedRect(r, r.width() * 0.2, r.width() * 0.2);
        p.setPen(QPen(QColor(255, 255, 255, 60), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(3, 3, -3, -3), r.width() * 0.16, r.width() * 0.16);
        const qreal stroke = r.width() * 0.085;
        QPen pen(QColor(0xF4, 0xF7, 0xFB), stroke, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        for (int i = 0; i < 4; ++i) {
            const qreal x = r.left() + r.width() * (0.27 + i * 0.15);
            p.drawLine(QPointF(x, r.top() + r.height() * 0.24), QPointF(x, r.bottom() - r.height() * 0.24));
        }
        pen.setColor(QColor(0xFF, 0xC4, 0x2E));
        p.setPen(pen);
        p.drawLine(QPointF(r.left() + r.width() * 0.17, r.bottom() - r.height() * 0.3),
            QPointF(r.right() - r.width() * 0.17, r.top() + r.height() * 0.3));
        p.restore();
    }

    void diagonalPinstripes(QPainter& p, const QRectF& area, const QColor& colour, int step)
    {
        p.save();
        p.setClipRect(area);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(colour);
        for (int x = int(area.left()) - int(area.height()); x < area.right(); x += step)
            p.drawLine(QPointF(x, area.bottom()), QPointF(x + area.height(), area.top()));
        p.restore();
    }

    void bannerDecoration(QPainter& p, const ConsoleStyle& s, const QRectF& r)
    {
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        const qreal w = r.width();
        const qreal h = r.height();
        if (s.code == QLatin1String("SMS")) {
            p.setPen(QColor(255, 255, 255, 16));
            for (int x = 4; x < w; x += 8)
                p.drawLine(QPointF(x, 0), QPointF(x, h));
            for (int y = 4; y < h; y += 8)
                p.drawLine(QPointF(0, y), QPointF(w, y));
            p.fillRect(QRectF(0, h - 7, w, 4), s.accent);
            p.fillRect(QRectF(0, h - 3, w, 1), QColor(255, 255, 255, 90));
        } else if (s.code == QLatin1String("GEN")) {
            p.setPen(QColor(0, 0, 0, 60));
            for (int y = 0; y < h; y += 2)
                p.drawLine(QPointF(0, y), QPointF(w, y));
            for (int i = 0; i < 3; ++i) {
                const qreal x = w - 170 + i * 12;
                QPainterPath slash;
                slash.moveTo(x, h);
                slash.lineTo(x + 40, 0);
                slash.lineTo(x + 46, 0);
                slash.lineTo(x + 6, h);
                p.fillPath(slash, withAlpha(s.accent, 200 - i * 60));
            }
            p.fillRect(QRectF(0, h - 4, w, 2), s.accent);
            p.fillRect(QRectF(0, h - 2, w, 1), withAlpha(s.accent2, 160));
        } else if (s.code == QLatin1String("SAT")) {
            Rng rng(0x5A7);
            for (int i = 0; i < 60; ++i)
                p.fillRect(QRectF(rng.range(0.0, w), rng.range(0.0, h), 1, 1),
                    QColor(255, 255, 255, rng.range(40, 160)));
            const QPointF c(w - 70, h * 0.5);
            QRadialGradient glow(c, 80);
            glow.setColorAt(0, withAlpha(s.accent, 120));
            glow.setColorAt(1, withAlpha(s.accent, 0));
            p.fillRect(r, glow);
            p.setPen(QPen(withAlpha(s.accent2, 110), 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, 110, 26);
            p.fillRect(QRectF(0, h - 3, w, 3), s.accent);
        } else if (s.code == QLatin1String("DC")) {
            for (int i = 0; i < 4; ++i) {
                const qreal x = w - 190 + i * 16;
                QPainterPath stripe;
                stripe.moveTo(x, h);
                stripe.lineTo(x + 50, 0);
                stripe.lineTo(x + 58, 0);
                stripe.lineTo(x + 8, h);
                p.fillPath(stripe, withAlpha(s.accent, 200 - i * 45));
            }
            p.fillRect(QRectF(0, h - 4, w, 4), s.accent);
            p.fillRect(QRectF(0, h - 5, w, 1), withAlpha(s.accent2, 200));
        } else if (s.code == QLatin1String("GG")) {
            const QColor colours[] = { s.accent, s.accent2, QColor(0xE8, 0x45, 0x3C) };
            for (int i = 0; i < 3; ++i) {
                QPainterPath stripe;
                const qreal y = h - 8 - i * 6;
                stripe.moveTo(w * 0.35, y + 40);
                stripe.lineTo(w, y - 40);
                stripe.lineTo(w, y - 36);
                stripe.lineTo(w * 0.35, y + 44);
                p.fillPath(stripe, withAlpha(colours[i], 170));
            }
            p.fillRect(QRectF(0, h - 3, w, 3), s.accent);
        } else if (s.code == QLatin1String("PICO")) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 34));
            for (int y = 6, row = 0; y < h; y += 12, ++row)
                for (int x = (row % 2) ? 6 : 0; x < w; x += 12)
                    p.drawEllipse(QPointF(x, y), 2.4, 2.4);
            QPainterPath wave;
            wave.moveTo(0, h);
            wave.lineTo(0, h - 8);
            for (int x = 0; x <= w; x += 4)
                wave.lineTo(x, h - 8 - 3 * std::sin(x / 14.0));
            wave.lineTo(w, h);
            wave.closeSubpath();
            p.fillPath(wave, s.accent);
        }
        p.restore();
    }

} // namespace

QImage drawSplash()
{
    const int w = 481;
    const int h = 261;
    const int calmTop = 198; // labels and the progress bar are laid over what lies below
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0x40, 0x40, 0x40));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);

    QLinearGradient upper(0, 0, 0, calmTop);
    upper.setColorAt(0, QColor(0x52, 0x52, 0x52));
    upper.setColorAt(1, QColor(0x38, 0x38, 0x38));
    p.fillRect(QRect(0, 0, w, calmTop), upper);
    diagonalPinstripes(p, QRectF(0, 0, w, calmTop), QColor(255, 255, 255, 9), 7);
    QRadialGradient glow(QPointF(w / 2.0, 84), 230);
    glow.setColorAt(0, withAlpha(kBarBlue, 150));
    glow.setColorAt(0.55, withAlpha(kBarBlue, 40));
    glow.setColorAt(1, withAlpha(kBarBlue, 0));
    p.fillRect(QRect(0, 0, w, calmTop), glow);

    // Emblem and title, centred together.
    const QString title = QStringLiteral("Tallyvault");
    QFont titleFont = sansFont(60, QFont::Black);
    titleFont.setPixelSize(fitPixelSize(title, titleFont, QSizeF(330, 80), Qt::AlignCenter, 60, 30));
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    const qreal titleWidth = QFontMetricsF(titleFont).horizontalAdvance(title);
    const qreal emblem = 62;
    const qreal gap = 14;
    const qreal left = (w - (emblem + gap + titleWidth)) / 2;
    drawTallyEmblem(p, QRectF(left, 50, emblem, emblem));
    const QPainterPath titlePath = textPath(title, titleFont,
        QRectF(left + emblem + gap, 50, titleWidth + 4, emblem), Qt::AlignLeft | Qt::AlignVCenter);
    QLinearGradient chrome(0, 50, 0, 50 + emblem);
    chrome.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    chrome.setColorAt(0.48, QColor(0xE4, 0xEC, 0xF6));
    chrome.setColorAt(0.52, QColor(0xB4, 0xC6, 0xDE));
    chrome.setColorAt(1, QColor(0xE8, 0xF0, 0xFA));
    TextLook look;
    look.fill = chrome;
    look.outline = QColor(0x0B, 0x23, 0x45);
    look.outlineWidth = 3;
    look.shadow = QColor(0, 0, 0, 150);
    look.shadowOffset = QPointF(3, 4);
    look.glow = QColor(0x4A, 0x9A, 0xFF, 160);
    look.glowRadius = 9;
    drawPath(p, titlePath, look);

    QFont sub = sansFont(15, QFont::DemiBold);
    const QPainterPath subPath = textPath(QStringLiteral("Sega collection tracker"), sub,
        QRectF(0, 122, w, 20), Qt::AlignHCenter | Qt::AlignVCenter, 2.2);
    TextLook subLook;
    subLook.fill = QColor(0xD2, 0xDD, 0xEA);
    subLook.shadow = QColor(0, 0, 0, 140);
    subLook.shadowOffset = QPointF(1, 1.5);
    drawPath(p, subPath, subLook);

    // One chip per console, in tab order and in the console's own colours.
    const auto& consoles = consoleStyles();
    const qreal chipW = 56;
    const qreal chipH = 24;
    const qreal chipGap = 9;
    const qreal rowWidth = consoles.size() * chipW + (consoles.size() - 1) * chipGap;
    qreal x = (w - rowWidth) / 2;
    QFont chipFont = sansFont(11, QFont::Bold);
    for (const ConsoleStyle& s : consoles) {
        const QRectF chip(x, 156, chipW, chipH);
        QLinearGradient g(chip.topLeft(), chip.bottomLeft());
        g.setColorAt(0, s.top);
        g.setColorAt(1, s.bottom);
        p.setPen(QPen(QColor(0, 0, 0, 160), 1));
        p.setBrush(g);
        p.drawRoundedRect(chip, 4, 4);
        p.save();
        QPainterPath clip;
        clip.addRoundedRect(chip, 4, 4);
        p.setClipPath(clip);
        p.fillRect(QRectF(chip.left(), chip.top(), chip.width(), 4), s.accent);
        p.restore();
        p.setFont(chipFont);
        p.setPen(s.text);
        p.drawText(chip.adjusted(0, 3, 0, 0), Qt::AlignCenter, s.code);
        x += chipW + chipGap;
    }

    // The calm strip: a rule in the bar's blue, then plain 0x404040.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, calmTop, w, 2), kBarBlue);
    p.fillRect(QRect(0, calmTop + 2, w, 1), QColor(0x2A, 0x2A, 0x2A));
    p.fillRect(QRect(0, calmTop + 3, w, h - calmTop - 3), QColor(0x40, 0x40, 0x40));
    p.setPen(QColor(0x2A, 0x2A, 0x2A));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 1, h - 1);
    return image;
}

QImage drawHeader(const ConsoleStyle& s)
{
    const int w = 372;
    const int h = s.bannerHeight;
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QLinearGradient bg(0, 0, w * 0.2, h);
    bg.setColorAt(0, s.top);
    bg.setColorAt(1, s.bottom);
    p.fillRect(image.rect(), bg);
    bannerDecoration(p, s, QRectF(0, 0, w, h));

    const QSize pictureSize(int(std::min(140.0, (h - 10) * 2.0)), h - 10);
    const QImage console = drawConsole(s.code, pictureSize, false);
    p.drawImage(QPointF(w - pictureSize.width() - 6, 3), console);

    const qreal textLeft = 14;
    const qreal textWidth = w - textLeft - pictureSize.width() - 14;
    QFont nameFont = sansFont(30, QFont::Bold);
    nameFont.setPixelSize(fitPixelSize(s.name, nameFont, QSizeF(textWidth, h * 0.45), Qt::AlignLeft, 30, 13));
    const QFontMetricsF nameMetrics(nameFont);
    const QFont tagFont = sansFont(h < 80 ? 9 : 10, QFont::DemiBold);
    const QFontMetricsF tagMetrics(tagFont);
    const qreal blockHeight = nameMetrics.capHeight() + 10 + tagMetrics.capHeight();
    const qreal nameBaseline = (h - 4 - blockHeight) / 2 + nameMetrics.capHeight();

    QPainterPath name;
    name.addText(QPointF(textLeft, nameBaseline), nameFont, s.name);
    const bool light = s.top.lightness() > 160;
    TextLook look;
    QLinearGradient nameFill(0, nameBaseline - nameMetrics.capHeight(), 0, nameBaseline);
    nameFill.setColorAt(0, light ? s.text.lighter(160) : QColor(0xFF, 0xFF, 0xFF));
    nameFill.setColorAt(1, light ? s.text : mix(s.text, s.accent2, 0.35));
    look.fill = nameFill;
    look.shadow = light ? QColor(0, 0, 0, 50) : QColor(0, 0, 0, 170);
    look.shadowOffset = QPointF(1.5, 2);
    look.outline = light ? QColor(255, 255, 255, 0) : QColor(0, 0, 0, 150);
    look.outlineWidth = light ? 0 : 1.5;
    drawPath(p, name, look);

    const qreal ruleY = nameBaseline + 5;
    p.fillRect(QRectF(textLeft, ruleY, 42, 3), s.accent);
    QFont fittedTag = tagFont;
    fittedTag.setPixelSize(
        fitPixelSize(s.tagline, tagFont, QSizeF(textWidth, 20), Qt::AlignLeft, tagFont.pixelSize(), 7));
    p.setFont(fittedTag);
    p.setPen(light ? s.accent2 : mix(s.accent2, QColor(Qt::white), 0.6));
    const QString tagline = QFontMetricsF(fittedTag).elidedText(s.tagline, Qt::ElideRight, textWidth);
    p.drawText(QPointF(textLeft, ruleY + 5 + tagMetrics.capHeight()), tagline);

    p.setPen(light ? QColor(0xA0, 0xA5, 0xAE) : QColor(0, 0, 0));
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawRect(0, 0, w - 1, h - 1);
    return image;
}

QImage drawLegend(const ConsoleStyle& s)
{
    const int w = 96;
    const int h = 74;
    QImage image = transparentImage(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // The condition boxes beside the legend sit 16 px apart; row i is centred on its box.
    const qreal squareSize = 10;
    const qreal textLeft = squareSize + 5;
    QFont font = sansFont(10, QFont::DemiBold);
    int px = 10;
    for (const QString& label : s.legendLabels)
        px = std::min(px, fitPixelSize(label, font, QSizeF(w - textLeft - 1, 14), Qt::AlignLeft, 10, 7));
    font.setPixelSize(px);
    p.setFont(font);
    const QFontMetricsF fm(font);
    for (int i = 0; i < 5; ++i) {
        const qreal centre = 5.5 + 16 * i;
        const QRectF square(1, centre - squareSize / 2, squareSize, squareSize);
        const QColor colour = QColor::fromRgb(s.legendColours[size_t(i)]);
        p.setPen(QPen(colour.darker(170), 1));
        p.setBrush(colour);
        p.drawRect(square.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setPen(QColor(0x1E, 0x1E, 0x1E));
        p.drawText(QPointF(textLeft, centre + fm.capHeight() / 2), s.legendLabels[size_t(i)]);
    }
    return image;
}

QImage drawDonate()
{
    const int w = 120;
    const int h = 40;
    QImage image = transparentImage(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF pill(1.5, 1.5, w - 3, h - 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(pill.translated(0, 1.5), 17, 17);
    QLinearGradient gold(0, pill.top(), 0, pill.bottom());
    gold.setColorAt(0, QColor(0xFF, 0xE0, 0x8A));
    gold.setColorAt(0.5, QColor(0xFF, 0xC4, 0x3A));
    gold.setColorAt(1, QColor(0xF0, 0x9A, 0x12));
    p.setPen(QPen(QColor(0xB8, 0x72, 0x04), 1.2));
    p.setBrush(gold);
    p.drawRoundedRect(pill, 17, 17);
    p.setPen(QPen(QColor(255, 255, 255, 140), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(pill.adjusted(2, 2, -2, -2), 15, 15);

    // A heart on the left.
    const QPointF c(22, pill.center().y() + 1);
    QPainterPath heart;
    heart.moveTo(c.x(), c.y() + 7);
    heart.cubicTo(c.x() - 11, c.y() - 1, c.x() - 6, c.y() - 10, c.x(), c.y() - 4);
    heart.cubicTo(c.x() + 6, c.y() - 10, c.x() + 11, c.y() - 1, c.x(), c.y() + 7);
    p.fillPath(heart, QColor(0xE0, 0x2B, 0x3C));
    p.strokePath(heart, QPen(QColor(0x8A, 0x12, 0x1E), 1));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QPointF(c.x() - 4, c.y() - 3.5), 2.2, 1.6);

    QFont font = sansFont(17, QFont::Bold);
    const QPainterPath text = textPath(QStringLiteral("Donate"), font,
        QRectF(36, pill.top(), w - 44, pill.height()), Qt::AlignHCenter | Qt::AlignVCenter);
    TextLook look;
    look.fill = QColor(0x14, 0x2E, 0x52);
    look.shadow = QColor(255, 255, 255, 130);
    look.shadowOffset = QPointF(0, 1);
    drawPath(p, text, look);
    return image;
}

QImage drawPreview(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QLinearGradient bg(0, 0, 0, size.height());
    bg.setColorAt(0, QColor(0xF4, 0xF4, 0xF4));
    bg.setColorAt(1, QColor(0xDC, 0xDC, 0xDC));
    p.fillRect(image.rect(), bg);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    p.setPen(QPen(QColor(0xA8, 0xA8, 0xA8), 1, Qt::DashLine));
    p.drawRect(3, 3, size.width() - 7, size.height() - 7);
    const QString text = QStringLiteral("box art preview window");
    const QRectF box(6, 6, size.width() - 12, size.height() - 12);
    QFont font = sansFont(11, QFont::DemiBold);
    font.setPixelSize(fitPixelSize(text, font, box.size(), Qt::AlignCenter | Qt::TextWordWrap, 11, 7));
    p.setFont(font);
    p.setPen(QColor(0x5A, 0x5A, 0x5A));
    p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
    return image;
}

} // namespace tallyvault::art
