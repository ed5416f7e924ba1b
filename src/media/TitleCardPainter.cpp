// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TitleCardPainter.h"

#include "CardPainting.h"
#include "CardStyle.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace tallyvault::art {

namespace {

    // ---- the card's frame: background, pattern and the system band ------------------------

    constexpr int kBandHeight = 12;

    void drawPattern(QPainter& p, const CardStyle& s, const QRectF& area)
    {
        p.save();
        p.setClipRect(area);
        p.setRenderHint(QPainter::Antialiasing, false);
        const int w = int(area.width());
        const int h = int(area.bottom());
        const int top = int(area.top());
        switch (s.pattern) {
        case Pattern::Grid:
            p.setPen(withAlpha(s.detail, 26));
            for (int x = 3; x < w; x += 6)
                p.drawLine(x, top, x, h);
            for (int y = top + 3; y < h; y += 6)
                p.drawLine(0, y, w, y);
            break;
        case Pattern::Scanlines:
            p.setPen(QColor(0, 0, 0, 70));
            for (int y = top; y < h; y += 2)
                p.drawLine(0, y, w, y);
            p.fillRect(QRect(0, top, w, 2), withAlpha(s.detail, 90));
            break;
        case Pattern::CornerStripes: {
            // Kept to the top corner, where a centred title rarely reaches.
            p.setRenderHint(QPainter::Antialiasing, true);
            for (int i = 0; i < 3; ++i) {
                QPainterPath stripe;
                const qreal off = 7 + i * 6;
                stripe.moveTo(w - off, top);
                stripe.lineTo(w, top + off);
                stripe.lineTo(w, top + off + 3);
                stripe.lineTo(w - off - 3, top);
                stripe.closeSubpath();
                p.fillPath(stripe, withAlpha(s.detail, 190 - i * 55));
            }
            break;
        }
        case Pattern::Rays: {
            p.setRenderHint(QPainter::Antialiasing, true);
            const QPointF origin(w / 2.0, h + 10);
            for (int i = 0; i < 14; i += 2) {
                const qreal a0 = std::numbers::pi * (1.0 + i / 14.0);
                const qreal a1 = std::numbers::pi * (1.0 + (i + 1) / 14.0);
                QPainterPath ray;
                ray.moveTo(origin);
                ray.lineTo(origin + QPointF(std::cos(a0), std::sin(a0)) * 200);
                ray.lineTo(origin + QPointF(std::cos(a1), std::sin(a1)) * 200);
                ray.closeSubpath();
                p.fillPath(ray, withAlpha(s.detail, 22));
            }
            break;
        }
        case Pattern::SideBar:
            p.fillRect(QRect(0, top, 6, h - top), withAlpha(s.detail, 230));
            p.fillRect(QRect(6, top, 1, h - top), withAlpha(s.accent, 200));
            break;
        case Pattern::ColourStripe: {
            p.setRenderHint(QPainter::Antialiasing, true);
            const QColor colours[] = { s.accent, s.detail, QColor(0xE8, 0x45, 0x3C) };
            for (int i = 0; i < 3; ++i) {
                QPainterPath stripe;
                const qreal off = 8 + i * 4;
                stripe.moveTo(0, top + off);
                stripe.lineTo(off, top);
                stripe.lineTo(off + 3, top);
                stripe.lineTo(0, top + off + 3);
                stripe.closeSubpath();
                p.fillPath(stripe, withAlpha(colours[i], 210));
            }
            break;
        }
        case Pattern::Dots:
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(withAlpha(s.detail, 36));
            for (int y = top + 4, row = 0; y < h + 4; y += 8, ++row)
                for (int x = (row % 2) ? 4 : 0; x < w + 4; x += 8)
                    p.drawEllipse(QPointF(x, y), 1.8, 1.8);
            break;
        }
        p.restore();
    }

    // A faint cartridge or disc behind the title, so the card reads as box art at a glance.
    void drawMediaGhost(QPainter& p, const CardStyle& s, const QRectF& area, int alpha)
    {
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        const QColor ink = withAlpha(s.text, alpha);
        p.setPen(QPen(ink, 1.2));
        p.setBrush(Qt::NoBrush);
        const QPointF c = area.center();
        if (s.disc) {
            const qreal r = std::min(area.width(), area.height()) * 0.42;
            p.drawEllipse(c, r, r);
            p.drawEllipse(c, r * 0.28, r * 0.28);
            p.drawEllipse(c, r * 0.12, r * 0.12);
        } else {
            const qreal cw = std::min(area.width() * 0.7, area.height() * 0.6);
            const qreal ch = cw * 0.95;
            QPainterPath cart;
            const QRectF r(c.x() - cw / 2, c.y() - ch / 2, cw, ch);
            cart.moveTo(r.left(), r.top() + 3);
            cart.lineTo(r.left() + 3, r.top());
            cart.lineTo(r.right() - 3, r.top());
            cart.lineTo(r.right(), r.top() + 3);
            cart.lineTo(r.right(), r.bottom());
            cart.lineTo(r.left(), r.bottom());
            cart.closeSubpath();
            p.drawPath(cart);
            p.drawRect(r.adjusted(cw * 0.15, ch * 0.18, -cw * 0.15, -ch * 0.3));
            for (int i = 0; i < 5; ++i) {
                const qreal x = r.left() + cw * (0.2 + i * 0.15);
                p.drawLine(QPointF(x, r.bottom() - ch * 0.16), QPointF(x, r.bottom() - 1.5));
            }
        }
        p.restore();
    }

    QImage drawCardFrame(const CardStyle& s, const QString& band)
    {
        const int w = s.size.width();
        const int h = s.size.height();
        QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        QLinearGradient bg(0, 0, w * 0.3, h);
        bg.setColorAt(0, s.top);
        bg.setColorAt(1, s.bottom);
        p.fillRect(image.rect(), bg);
        drawPattern(p, s, QRectF(0, kBandHeight, w, h - kBandHeight));

        // A soft sheen across the upper half lifts the flat colours.
        QLinearGradient sheen(0, kBandHeight, 0, h * 0.6);
        sheen.setColorAt(0, QColor(255, 255, 255, 28));
        sheen.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(QRect(0, kBandHeight, w, h), sheen);

        QLinearGradient bandFill(0, 0, 0, kBandHeight);
        bandFill.setColorAt(0, s.accent.lighter(118));
        bandFill.setColorAt(1, s.accent.darker(112));
        p.fillRect(QRect(0, 0, w, kBandHeight), bandFill);
        p.fillRect(QRect(0, kBandHeight, w, 1), QColor(0, 0, 0, 90));

        QFont bandFont = condensedFont(8, QFont::Bold);
        bandFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
        const int px = fitPixelSize(band, bandFont, QSizeF(w - 6, kBandHeight), Qt::AlignCenter, 8, 6);
        bandFont.setPixelSize(px);
        p.setFont(bandFont);
        p.setPen(s.accentText);
        p.drawText(QRectF(0, 0, w, kBandHeight), Qt::AlignCenter, band);
        return image;
    }

    // Cards share a handful of frames (one per style and band); drawing each once saves most
    // of the work. Cards are drawn on several threads, hence the lock.
    QImage cardFrame(const CardStyle& s, const QString& band)
    {
        static QMutex mutex;
        static QHash<QString, QImage> frames;
        const QString key = s.folder + QLatin1Char('|') + band;
        {
            const QMutexLocker lock(&mutex);
            const auto it = frames.constFind(key);
            if (it != frames.constEnd())
                return *it;
        }
        const QImage frame = drawCardFrame(s, band);
        const QMutexLocker lock(&mutex);
        frames.insert(key, frame);
        return frame;
    }

    void drawBorder(QPainter& p, const CardStyle& s)
    {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(s.top.lightness() > 160 ? QColor(0x9A, 0x9E, 0xA6) : QColor(0, 0, 0, 200));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, s.size.width() - 1, s.size.height() - 1);
    }

    // Draws text word-wrapped into the box at the largest size that fits; a title that fits
    // nowhere is cut at the box's bottom (the card is a stand-in, not a record).
    void drawFittedText(QPainter& p, const QString& text, QFont font, const QRectF& box, int maxPx, int minPx,
        const QColor& colour, const QColor& shadow)
    {
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        const int px = fitPixelSize(text, font, box.size(), flags, maxPx, minPx);
        font.setPixelSize(px);
        int drawFlags = flags;
        const QRectF need = QFontMetricsF(font).boundingRect(QRectF(QPointF(0, 0), box.size()), flags, text);
        if (need.width() > box.width() + 0.01 || need.height() > box.height() + 0.01)
            drawFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere;
        p.save();
        p.setClipRect(box.adjusted(-1, -1, 1, 1));
        p.setFont(font);
        if (shadow.alpha() > 0) {
            p.setPen(shadow);
            p.drawText(box.translated(0.8, 0.8), drawFlags, text);
        }
        p.setPen(colour);
        p.drawText(box, drawFlags, text);
        p.restore();
    }

    QColor shadowFor(const CardStyle& s)
    {
        return s.text.lightness() > 128 ? QColor(0, 0, 0, 170) : QColor(255, 255, 255, 160);
    }

} // namespace

void fillCardText(TitleCard& card, const QString& catalogueText, const QString& consoleCode)
{
    QString text = catalogueText.trimmed();
    if (text.startsWith(QChar(0x2022)))
        text = text.mid(1).trimmed();
    const QStringList columns = text.split(QStringLiteral(" | "));
    QString title = columns.value(0).trimmed();
    // Add-on rows carry their system in front of the title; the band shows it instead.
    static const struct {
        QString prefix;
        QString band;
    } addOns[] = {
        { QStringLiteral("Sega CD 32x "), QStringLiteral("SEGA CD 32X") },
        { QStringLiteral("Sega CD "), QStringLiteral("SEGA CD") },
        { QStringLiteral("32x "), QStringLiteral("32X") },
    };
    for (const auto& addOn : addOns) {
        if (title.startsWith(addOn.prefix, Qt::CaseInsensitive)) {
            title = title.mid(addOn.prefix.size()).trimmed();
            card.band = addOn.band;
            break;
        }
    }
    if (title.isEmpty()) {
        // No usable title in the row: the art file's name, without its tags, will do.
        title = QFileInfo(card.path).completeBaseName();
        const int tags = title.indexOf(QStringLiteral(" ("));
        if (tags > 0)
            title.truncate(tags);
    }
    card.title = title;
    QString publisher = columns.value(1).trimmed();
    if (consoleCode == QLatin1String("SAT"))
        publisher = publisher.section(QLatin1Char('/'), 0, 0).trimmed(); // "publisher/genre"
    card.publisher = publisher;
    card.year = columns.value(2).trimmed();
    if (card.band.isEmpty() && card.style)
        card.band = card.style->band;
}

QImage drawTitleCard(const TitleCard& card)
{
    const CardStyle& s = *card.style;
    const int w = s.size.width();
    const int h = s.size.height();
    QImage image = cardFrame(s, card.band.isEmpty() ? s.band : card.band);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    // Footer from the bottom up: year, then up to two lines of publisher.
    const int margin = s.pattern == Pattern::SideBar ? 8 : 3;
    const QRectF inner(margin, kBandHeight + 2, w - margin - 3, h - kBandHeight - 4);
    qreal footerTop = h - 2;
    const QColor shadow = shadowFor(s);
    if (!card.year.isEmpty()) {
        QFont yearFont = condensedFont(7, QFont::Bold);
        const qreal lh = QFontMetricsF(yearFont).height();
        footerTop -= lh;
        p.setFont(yearFont);
        p.setPen(s.muted);
        p.drawText(QRectF(inner.left(), footerTop, inner.width(), lh), Qt::AlignCenter, card.year);
    }
    if (!card.publisher.isEmpty()) {
        const QFont pubFont = condensedFont(7);
        const QFontMetricsF fm(pubFont);
        const qreal maxHeight = fm.lineSpacing() * 2;
        const QRectF need = fm.boundingRect(
            QRectF(0, 0, inner.width(), 1000), Qt::AlignHCenter | Qt::TextWordWrap, card.publisher);
        const qreal ph = std::min(need.height(), maxHeight);
        footerTop -= ph + (card.year.isEmpty() ? 0 : 1);
        QString shown = card.publisher;
        if (need.height() > maxHeight + 0.5)
            shown = fm.elidedText(card.publisher, Qt::ElideRight, inner.width() * 2 - 4);
        p.save();
        p.setClipRect(QRectF(inner.left(), footerTop, inner.width(), ph));
        p.setFont(pubFont);
        p.setPen(s.muted);
        p.drawText(QRectF(inner.left(), footerTop, inner.width(), maxHeight),
            Qt::AlignHCenter | Qt::TextWordWrap, shown);
        p.restore();
    }
    if (footerTop < h - 2) {
        footerTop -= 2;
        p.fillRect(QRectF(inner.left() + 6, footerTop, inner.width() - 12, 1), withAlpha(s.accent, 220));
        footerTop -= 1;
    }

    const QRectF titleBox(inner.left(), inner.top(), inner.width(), footerTop - inner.top());
    drawMediaGhost(p, s, titleBox, 34);
    drawFittedText(p, card.title, condensedFont(10, QFont::Bold), titleBox, 10, 6, s.text, shadow);
    drawBorder(p, s);
    return image;
}

QImage drawPlaceholder(const CardStyle& s)
{
    QImage image = cardFrame(s, s.band);
    const int w = s.size.width();
    const int h = s.size.height();
    QPainter p(&image);
    const QRectF area(4, kBandHeight + 4, w - 8, h - kBandHeight - 8);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(withAlpha(s.text, 120), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(area, 4, 4);
    drawMediaGhost(p, s, area.adjusted(4, 2, -4, -18), 70);
    QFont f = sansFont(11, QFont::Bold);
    p.setFont(f);
    p.setPen(shadowFor(s));
    const QRectF label(area.left(), area.bottom() - 18, area.width(), 14);
    const QString noArt = QCoreApplication::translate("TitleCards", "No Art");
    p.drawText(label.translated(1, 1), Qt::AlignCenter, noArt);
    p.setPen(s.text);
    p.drawText(label, Qt::AlignCenter, noArt);
    drawBorder(p, s);
    return image;
}

} // namespace tallyvault::art
