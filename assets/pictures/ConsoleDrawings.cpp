// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConsoleDrawings.h"

#include "Painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace tallyvault::art {

namespace {

    // Every drawing is made on a 300 x 150 sheet and scaled to the size asked for.
    constexpr qreal kSheetWidth = 300;
    constexpr qreal kSheetHeight = 150;

    QLinearGradient vertical(qreal top, qreal bottom, const QColor& light, const QColor& dark)
    {
        QLinearGradient g(0, top, 0, bottom);
        g.setColorAt(0, light);
        g.setColorAt(1, dark);
        return g;
    }

    void groundShadow(QPainter& p, const QPointF& centre, qreal rx, qreal ry)
    {
        QRadialGradient g(centre, rx);
        g.setColorAt(0, QColor(0, 0, 0, 90));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.save();
        p.translate(centre);
        p.scale(1, ry / rx);
        p.translate(-centre);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(centre, rx, rx);
        p.restore();
    }

    void fill(
        QPainter& p, const QPainterPath& path, const QBrush& brush, const QColor& edge, qreal width = 1.2)
    {
        p.fillPath(path, brush);
        if (edge.alpha() > 0)
            p.strokePath(path, QPen(edge, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }

    QPainterPath polygon(std::initializer_list<QPointF> points)
    {
        QPainterPath path;
        bool first = true;
        for (const QPointF& pt : points) {
            if (first)
                path.moveTo(pt);
            else
                path.lineTo(pt);
            first = false;
        }
        path.closeSubpath();
        return path;
    }

    QPainterPath rounded(const QRectF& r, qreal radius)
    {
        QPainterPath path;
        path.addRoundedRect(r, radius, radius);
        return path;
    }

    QPainterPath ellipse(const QPointF& c, qreal rx, qreal ry)
    {
        QPainterPath path;
        path.addEllipse(c, rx, ry);
        return path;
    }

    void dpad(QPainter& p, const QPointF& c, qreal arm, const QColor& colour)
    {
        const qreal t = arm * 0.36;
        QPainterPath cross;
        cross.addRoundedRect(QRectF(c.x() - arm, c.y() - t, arm * 2, t * 2), 1.5, 1.5);
        cross.addRoundedRect(QRectF(c.x() - t, c.y() - arm, t * 2, arm * 2), 1.5, 1.5);
        cross.setFillRule(Qt::WindingFill);
        fill(p, cross.simplified(), colour, colour.darker(160), 0.8);
    }

    void button(QPainter& p, const QPointF& c, qreal r, const QColor& colour)
    {
        QRadialGradient g(c - QPointF(r * 0.4, r * 0.4), r * 1.6);
        g.setColorAt(0, colour.lighter(150));
        g.setColorAt(1, colour.darker(130));
        fill(p, ellipse(c, r, r), g, colour.darker(200), 0.8);
    }

    void cable(QPainter& p, const QPointF& from, const QPointF& c1, const QPointF& c2, const QPointF& to,
        const QColor& colour)
    {
        QPainterPath path(from);
        path.cubicTo(c1, c2, to);
        p.strokePath(path, QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
    }

    // ---- the six consoles -----------------------------------------------------------------

    void masterSystem(QPainter& p)
    {
        groundShadow(p, { 120, 122 }, 110, 10);
        groundShadow(p, { 255, 130 }, 42, 6);
        cable(p, { 232, 96 }, { 225, 70 }, { 214, 62 }, { 205, 70 }, QColor(0x18, 0x18, 0x18));
        // A long low wedge: top face, then the front.
        const QPainterPath top = polygon({ { 22, 80 }, { 48, 50 }, { 214, 50 }, { 204, 80 } });
        fill(p, top, vertical(50, 80, QColor(0x3A, 0x3A, 0x3A), QColor(0x22, 0x22, 0x22)),
            QColor(0x0A, 0x0A, 0x0A));
        p.save();
        p.setClipPath(top);
        p.setPen(QPen(QColor(255, 255, 255, 34), 0.8));
        for (qreal x = 40; x < 230; x += 7)
            p.drawLine(QPointF(x, 50), QPointF(x - 26, 80));
        for (qreal y = 56; y < 80; y += 6)
            p.drawLine(QPointF(20, y), QPointF(230, y));
        p.restore();
        fill(p, polygon({ { 102, 58 }, { 108, 53 }, { 160, 53 }, { 156, 58 } }), QColor(0x08, 0x08, 0x08),
            QColor(0x55, 0x55, 0x55), 0.8);
        const QPainterPath front = rounded(QRectF(22, 80, 182, 36), 3);
        fill(p, front, vertical(80, 116, QColor(0x1E, 0x1E, 0x1E), QColor(0x05, 0x05, 0x05)),
            QColor(0x00, 0x00, 0x00));
        p.fillRect(QRectF(22, 84, 182, 3), QColor(0xD8, 0x14, 0x1E));
        p.fillRect(QRectF(34, 98, 54, 3), QColor(0x02, 0x02, 0x02)); // card slot
        button(p, { 176, 104 }, 4.2, QColor(0xC8, 0x1A, 0x22));
        button(p, { 190, 104 }, 4.2, QColor(0x70, 0x70, 0x70));
        p.fillRect(QRectF(160, 102, 5, 3), QColor(0xFF, 0x30, 0x30));
        // The pad: a plain box with a cross and two buttons.
        const QPainterPath pad = rounded(QRectF(224, 96, 66, 32), 5);
        fill(p, pad, vertical(96, 128, QColor(0x2C, 0x2C, 0x2C), QColor(0x0A, 0x0A, 0x0A)), QColor(0, 0, 0));
        p.fillRect(QRectF(226, 99, 62, 2), QColor(0xD8, 0x14, 0x1E));
        dpad(p, { 241, 114 }, 8, QColor(0x44, 0x44, 0x44));
        button(p, { 266, 116 }, 4.5, QColor(0x60, 0x60, 0x60));
        button(p, { 279, 112 }, 4.5, QColor(0x60, 0x60, 0x60));
    }

    void genesis(QPainter& p)
    {
        groundShadow(p, { 110, 124 }, 104, 10);
        groundShadow(p, { 255, 132 }, 44, 6);
        cable(p, { 228, 104 }, { 222, 80 }, { 212, 78 }, { 200, 86 }, QColor(0x15, 0x15, 0x15));
        const QPainterPath body = rounded(QRectF(14, 66, 190, 52), 12);
        fill(p, body, vertical(66, 118, QColor(0x2E, 0x2E, 0x2E), QColor(0x06, 0x06, 0x06)), QColor(0, 0, 0));
        // The raised round top with its rings.
        const QPainterPath disc = ellipse({ 84, 72 }, 60, 20);
        fill(p, disc, vertical(52, 92, QColor(0x4A, 0x4A, 0x4A), QColor(0x14, 0x14, 0x14)), QColor(0, 0, 0));
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        p.setBrush(Qt::NoBrush);
        for (qreal r = 50; r > 14; r -= 9)
            p.drawEllipse(QPointF(84, 72), r, r / 3);
        fill(p, ellipse({ 84, 72 }, 14, 4.7), QColor(0xC8, 0x10, 0x2E), QColor(0x60, 0x08, 0x10), 0.8);
        fill(p, rounded(QRectF(140, 64, 46, 8), 2), QColor(0x05, 0x05, 0x05), QColor(0x55, 0x55, 0x55), 0.8);
        p.fillRect(QRectF(28, 104, 26, 3), QColor(0x50, 0x50, 0x50)); // volume slider
        p.fillRect(QRectF(38, 103, 5, 5), QColor(0x90, 0x90, 0x90));
        p.fillRect(QRectF(160, 100, 7, 3), QColor(0xFF, 0x30, 0x30));
        button(p, { 182, 104 }, 3.5, QColor(0x40, 0x40, 0x40));
        // A crescent pad: d-pad left, three buttons on an arc at the right.
        QPainterPath pad;
        pad.moveTo(222, 104);
        pad.cubicTo(222, 90, 240, 88, 256, 92);
        pad.cubicTo(272, 88, 292, 90, 292, 106);
        pad.cubicTo(292, 124, 280, 132, 270, 128);
        pad.cubicTo(262, 122, 250, 122, 242, 128);
        pad.cubicTo(230, 132, 222, 120, 222, 104);
        fill(p, pad, vertical(88, 132, QColor(0x33, 0x33, 0x33), QColor(0x08, 0x08, 0x08)), QColor(0, 0, 0));
        dpad(p, { 238, 108 }, 8, QColor(0x4A, 0x4A, 0x4A));
        button(p, { 264, 114 }, 3.8, QColor(0x58, 0x58, 0x58));
        button(p, { 274, 109 }, 3.8, QColor(0x58, 0x58, 0x58));
        button(p, { 284, 104 }, 3.8, QColor(0x58, 0x58, 0x58));
        fill(p, rounded(QRectF(250, 100, 8, 3), 1.5), QColor(0x70, 0x70, 0x70), Qt::transparent);
    }

    void saturn(QPainter& p)
    {
        groundShadow(p, { 110, 124 }, 102, 10);
        groundShadow(p, { 255, 132 }, 46, 6);
        cable(p, { 226, 106 }, { 220, 82 }, { 210, 78 }, { 198, 86 }, QColor(0x22, 0x22, 0x22));
        const QPainterPath top = polygon({ { 18, 74 }, { 38, 46 }, { 202, 46 }, { 198, 74 } });
        fill(p, top, vertical(46, 74, QColor(0x4C, 0x50, 0x58), QColor(0x2C, 0x2F, 0x36)),
            QColor(0x10, 0x10, 0x12));
        const QPainterPath front = rounded(QRectF(18, 74, 180, 44), 4);
        fill(p, front, vertical(74, 118, QColor(0x30, 0x33, 0x3A), QColor(0x12, 0x13, 0x16)),
            QColor(0x08, 0x08, 0x0A));
        // The big round lid.
        fill(p, ellipse({ 96, 60 }, 56, 12),
            vertical(48, 72, QColor(0x5A, 0x5E, 0x68), QColor(0x30, 0x33, 0x3A)), QColor(0x15, 0x15, 0x18));
        fill(p, ellipse({ 96, 60 }, 44, 9),
            vertical(51, 69, QColor(0x3A, 0x3D, 0x45), QColor(0x24, 0x26, 0x2C)), Qt::transparent);
        fill(p, rounded(QRectF(160, 52, 30, 5), 2), QColor(0x12, 0x12, 0x14), Qt::transparent);
        fill(p, rounded(QRectF(30, 96, 26, 9), 4), QColor(0x55, 0x5A, 0x66), QColor(0x10, 0x10, 0x10), 0.8);
        fill(p, rounded(QRectF(62, 96, 26, 9), 4), QColor(0x55, 0x5A, 0x66), QColor(0x10, 0x10, 0x10), 0.8);
        fill(p, ellipse({ 176, 100 }, 3, 3), QColor(0x3B, 0xD8, 0x6F), Qt::transparent);
        p.fillRect(QRectF(18, 84, 180, 1.5), QColor(0x3B, 0x6F, 0xD8));
        // A dog-bone pad: two round ends and a bridge, six buttons on the right.
        QPainterPath pad;
        pad.addEllipse(QPointF(238, 112), 17, 16);
        pad.addEllipse(QPointF(276, 112), 17, 16);
        pad.addRect(QRectF(238, 98, 38, 26));
        pad.setFillRule(Qt::WindingFill);
        fill(p, pad.simplified(), vertical(96, 128, QColor(0x5A, 0x5E, 0x66), QColor(0x26, 0x28, 0x2E)),
            QColor(0x10, 0x10, 0x12));
        dpad(p, { 237, 112 }, 8, QColor(0x2A, 0x2C, 0x32));
        for (int i = 0; i < 3; ++i) {
            button(p, { 266.0 + i * 8, 108.0 - i * 2 }, 3.1, QColor(0x2A, 0x2C, 0x32));
            button(p, { 268.0 + i * 8, 118.0 - i * 2 }, 3.4, QColor(0x2A, 0x2C, 0x32));
        }
    }

    void dreamcast(QPainter& p)
    {
        groundShadow(p, { 108, 126 }, 96, 10);
        groundShadow(p, { 252, 132 }, 46, 7);
        cable(p, { 230, 100 }, { 222, 78 }, { 212, 74 }, { 192, 84 }, QColor(0x9A, 0x9E, 0xA6));
        const QPainterPath top = polygon({ { 28, 72 }, { 46, 40 }, { 178, 40 }, { 192, 72 } });
        fill(p, top, vertical(40, 72, QColor(0xFF, 0xFF, 0xFF), QColor(0xE0, 0xE3, 0xE8)),
            QColor(0xA0, 0xA5, 0xAE));
        const QPainterPath front = rounded(QRectF(28, 72, 164, 46), 6);
        fill(p, front, vertical(72, 118, QColor(0xEE, 0xF0, 0xF3), QColor(0xC4, 0xC8, 0xCF)),
            QColor(0x9A, 0x9E, 0xA6));
        fill(p, ellipse({ 110, 56 }, 52, 12),
            vertical(44, 68, QColor(0xF6, 0xF7, 0xF9), QColor(0xD2, 0xD5, 0xDB)), QColor(0xA8, 0xAC, 0xB4));
        fill(p, ellipse({ 110, 56 }, 8, 2.2), QColor(0xB8, 0xBC, 0xC4), Qt::transparent);
        for (int i = 0; i < 4; ++i)
            fill(p, rounded(QRectF(44 + i * 30, 104, 20, 6), 2), QColor(0x80, 0x85, 0x8E), Qt::transparent);
        fill(p, ellipse({ 172, 86 }, 3.2, 3.2), QColor(0xF2, 0x6B, 0x1D), Qt::transparent);
        fill(p, rounded(QRectF(150, 82, 14, 8), 3), QColor(0xD8, 0xDB, 0xE0), QColor(0xA0, 0xA5, 0xAE), 0.8);
        // A rounded triangular pad with a memory card in its middle slot.
        QPainterPath pad;
        pad.moveTo(230, 92);
        pad.cubicTo(236, 84, 280, 84, 288, 92);
        pad.cubicTo(296, 104, 292, 130, 282, 134);
        pad.cubicTo(274, 136, 268, 124, 259, 124);
        pad.cubicTo(250, 124, 244, 136, 236, 134);
        pad.cubicTo(226, 130, 222, 104, 230, 92);
        fill(p, pad, vertical(84, 136, QColor(0xFF, 0xFF, 0xFF), QColor(0xC8, 0xCC, 0xD3)),
            QColor(0x9A, 0x9E, 0xA6));
        fill(p, rounded(QRectF(249, 88, 20, 22), 2), QColor(0xE6, 0xE8, 0xEC), QColor(0x90, 0x95, 0x9E), 0.8);
        fill(p, rounded(QRectF(252, 91, 14, 10), 1), QColor(0x9C, 0xB8, 0x8A), Qt::transparent);
        fill(p, ellipse({ 238, 104 }, 5.5, 5.5), QColor(0xB0, 0xB4, 0xBC), QColor(0x80, 0x85, 0x8E), 0.8);
        dpad(p, { 240, 119 }, 6, QColor(0x50, 0x54, 0x5C));
        button(p, { 280, 112 }, 3, QColor(0xE0, 0x30, 0x30));
        button(p, { 286, 106 }, 3, QColor(0x2F, 0x6F, 0xD8));
        button(p, { 274, 106 }, 3, QColor(0xF2, 0xC4, 0x17));
        button(p, { 280, 100 }, 3, QColor(0x2E, 0xA0, 0x4A));
    }

    void gameGear(QPainter& p)
    {
        groundShadow(p, { 150, 128 }, 130, 9);
        QPainterPath body;
        body.addRoundedRect(QRectF(26, 30, 248, 92), 40, 40);
        fill(p, body, vertical(30, 122, QColor(0x34, 0x34, 0x3C), QColor(0x08, 0x08, 0x0A)), QColor(0, 0, 0),
            1.4);
        p.fillRect(QRectF(60, 34, 180, 2), QColor(0x1E, 0x9B, 0xD7));
        fill(p, rounded(QRectF(98, 38, 104, 76), 6), QColor(0x16, 0x16, 0x1A), QColor(0x44, 0x44, 0x4C), 1);
        // The screen shows a tiny scene of its own: sky, a hill, a sun.
        const QRectF screen(108, 46, 84, 58);
        p.save();
        p.setClipRect(screen);
        p.fillRect(screen,
            vertical(screen.top(), screen.bottom(), QColor(0x5C, 0xA8, 0xF0), QColor(0xB8, 0xE0, 0xFF)));
        fill(p, ellipse({ 172, 60 }, 7, 7), QColor(0xFF, 0xD8, 0x4A), Qt::transparent);
        fill(p, ellipse({ 130, 112 }, 46, 22), QColor(0x3C, 0xB0, 0x48), Qt::transparent);
        fill(p, ellipse({ 184, 116 }, 36, 18), QColor(0x2A, 0x8E, 0x3A), Qt::transparent);
        p.restore();
        p.strokePath(rounded(screen, 1), QPen(QColor(0, 0, 0), 1));
        fill(p, ellipse({ 62, 76 }, 20, 20), QColor(0x1C, 0x1C, 0x22), QColor(0x44, 0x44, 0x4C), 0.8);
        dpad(p, { 62, 76 }, 14, QColor(0x3A, 0x3A, 0x42));
        button(p, { 226, 84 }, 8, QColor(0x48, 0x48, 0x52));
        button(p, { 246, 70 }, 8, QColor(0x48, 0x48, 0x52));
        fill(p, rounded(QRectF(222, 50, 14, 6), 3), QColor(0x1E, 0x6F, 0xD7), QColor(0x0A, 0x2A, 0x60), 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                p.drawEllipse(QPointF(222 + c * 6 + r * 2, 100 + r * 5), 1.2, 1.2);
        fill(p, ellipse({ 84, 46 }, 2, 2), QColor(0x3B, 0xD8, 0x6F), Qt::transparent);
    }

    void pico(QPainter& p)
    {
        groundShadow(p, { 150, 130 }, 120, 9);
        // The book stand at the back with a colourful page.
        const QPainterPath stand = polygon({ { 58, 84 }, { 78, 18 }, { 222, 18 }, { 242, 84 } });
        fill(p, stand, vertical(18, 84, QColor(0x5A, 0xA6, 0xF2), QColor(0x2A, 0x6E, 0xC8)),
            QColor(0x1C, 0x4A, 0x90), 1.2);
        const QPainterPath page = polygon({ { 84, 76 }, { 98, 26 }, { 202, 26 }, { 216, 76 } });
        fill(p, page, vertical(26, 76, QColor(0xFF, 0xFB, 0xEA), QColor(0xF4, 0xEB, 0xC8)),
            QColor(0xC8, 0xB8, 0x80), 0.8);
        p.save();
        p.setClipPath(page);
        fill(p, ellipse({ 120, 40 }, 8, 8), QColor(0xFF, 0xC8, 0x2E), Qt::transparent);
        fill(p, ellipse({ 176, 84 }, 40, 20), QColor(0x6C, 0xC0, 0x5A), Qt::transparent);
        fill(p, rounded(QRectF(166, 44, 6, 20), 2), QColor(0x8A, 0x5A, 0x30), Qt::transparent);
        fill(p, ellipse({ 169, 42 }, 11, 9), QColor(0x3E, 0xA0, 0x48), Qt::transparent);
        fill(p, ellipse({ 130, 66 }, 9, 6), QColor(0xF2, 0x5C, 0x9A), Qt::transparent);
        p.restore();
        p.setPen(QPen(QColor(0xC8, 0xB8, 0x80), 1));
        p.drawLine(QPointF(150, 26), QPointF(150, 76));
        // The base with its drawing pad and direction button.
        const QPainterPath base = rounded(QRectF(34, 80, 232, 44), 14);
        fill(p, base, vertical(80, 124, QColor(0x4E, 0x9E, 0xF0), QColor(0x1C, 0x5B, 0xB0)),
            QColor(0x12, 0x3E, 0x80), 1.2);
        fill(p, rounded(QRectF(112, 86, 76, 32), 4),
            vertical(86, 118, QColor(0xFF, 0xE2, 0x7A), QColor(0xF5, 0xC2, 0x3A)), QColor(0xB8, 0x8A, 0x10),
            0.8);
        fill(p, ellipse({ 74, 102 }, 13, 13), QColor(0xF2, 0x5C, 0x9A), QColor(0xA8, 0x2A, 0x62), 0.8);
        dpad(p, { 74, 102 }, 9, QColor(0xFF, 0xFF, 0xFF));
        button(p, { 222, 96 }, 6, QColor(0xF2, 0x5C, 0x9A));
        button(p, { 242, 106 }, 5, QColor(0xFF, 0xD2, 0x3F));
        // The pen on its cord.
        cable(p, { 246, 86 }, { 270, 60 }, { 280, 90 }, { 262, 112 }, QColor(0x30, 0x30, 0x38));
        QPainterPath pen;
        pen.moveTo(258, 112);
        pen.lineTo(266, 118);
        pen.lineTo(290, 80);
        pen.lineTo(284, 76);
        pen.closeSubpath();
        fill(p, pen, vertical(76, 118, QColor(0xFF, 0xD2, 0x3F), QColor(0xE0, 0x9A, 0x10)),
            QColor(0x90, 0x60, 0x08), 0.8);
        fill(p, polygon({ { 258, 112 }, { 266, 118 }, { 257, 122 } }), QColor(0x30, 0x30, 0x38),
            Qt::transparent);
    }

} // namespace

QImage drawConsole(const QString& code, const QSize& size, bool backdrop)
{
    QImage image = transparentImage(size.width(), size.height());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    if (backdrop) {
        QLinearGradient g(0, 0, 0, size.height());
        g.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
        g.setColorAt(1, QColor(0xDF, 0xE4, 0xEB));
        const QRectF panel(0.5, 0.5, size.width() - 1, size.height() - 1);
        p.setPen(QPen(QColor(0xB4, 0xBB, 0xC6), 1));
        p.setBrush(g);
        p.drawRoundedRect(panel, 10, 10);
    }
    const qreal scale = std::min(size.width() / kSheetWidth, size.height() / kSheetHeight);
    p.translate((size.width() - kSheetWidth * scale) / 2, (size.height() - kSheetHeight * scale) / 2);
    p.scale(scale, scale);
    if (code == QLatin1String("SMS"))
        masterSystem(p);
    else if (code == QLatin1String("GEN"))
        genesis(p);
    else if (code == QLatin1String("SAT"))
        saturn(p);
    else if (code == QLatin1String("DC"))
        dreamcast(p);
    else if (code == QLatin1String("GG"))
        gameGear(p);
    else if (code == QLatin1String("PICO"))
        pico(p);
    return image;
}

} // namespace tallyvault::art
