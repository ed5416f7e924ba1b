// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace tallyvault::art {

namespace {

// Shapes on a 256-unit square.
struct Shape {
    enum Kind { Box, Stroke } kind;
    QRectF box;           // Box
    qreal radius = 0;     // Box corners
    QPolygonF points;     // Stroke
    qreal width = 0;      // Stroke
    QColor colour;
};

const QList<Shape>& shapes()
{
    static const QList<Shape> list = {
        {Shape::Box, QRectF(16, 16, 224, 224), 44, {}, 0, QColor(0x13, 0x57, 0x9E)},   // the frames' blue
        {Shape::Box, QRectF(60, 40, 136, 150), 14, {}, 0, QColor(0xE2, 0xE2, 0xE2)},   // cartridge
        {Shape::Box, QRectF(80, 60, 96, 84), 8, {}, 0, QColor(0xFF, 0xFF, 0xFF)},      // its label
        {Shape::Box, QRectF(84, 186, 88, 30), 6, {}, 0, QColor(0x8C, 0x8C, 0x8C)},     // contacts
        {Shape::Stroke, {}, 0, QPolygonF({{96, 104}, {120, 126}, {162, 80}}), 20, QColor(0x00, 0xA0, 0x00)},
    };
    return list;
}

} // namespace

QImage drawAppIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    for (const Shape& s : shapes()) {
        if (s.kind == Shape::Box) {
            p.setPen(Qt::NoPen);
            p.setBrush(s.colour);
            p.drawRoundedRect(s.box, s.radius, s.radius);
        } else {
            p.setPen(QPen(s.colour, s.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(s.points);
        }
    }
    p.end();
    return image;
}

QByteArray appIconSvg()
{
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
    const auto num = [](qreal v) { return QByteArray::number(v, 'g', 6); };
    for (const Shape& s : shapes()) {
        const QByteArray colour = s.colour.name().toLatin1();
        if (s.kind == Shape::Box) {
            svg += "  <rect x=\"" + num(s.box.x()) + "\" y=\"" + num(s.box.y()) + "\" width=\"" + num(s.box.width())
                + "\" height=\"" + num(s.box.height()) + "\" rx=\"" + num(s.radius) + "\" fill=\"" + colour + "\"/>\n";
        } else {
            QByteArray points;
            for (const QPointF& pt : s.points)
                points += (points.isEmpty() ? "" : " ") + num(pt.x()) + ',' + num(pt.y());
            svg += "  <polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\""
                + num(s.width) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
        }
    }
    svg += "</svg>\n";
    return svg;
}

} // namespace tallyvault::art
