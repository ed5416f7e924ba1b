// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesignedGeometry.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace tallyvault::design {

namespace {
// The desktop font the design stands beside: Qt's own default, and Windows' too.
constexpr qreal designedDesktopPoints = 9;
constexpr qreal designedDpi = 96;

const char* const baseProperty = "designedGeometry";
const char* const followProperty = "designedFollow";
const char* const growthProperty = "designedGrowth";

qreal dpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : designedDpi;
}

int edge(int at, qreal scale)
{
    return int(std::lround(at * scale));
}

int moved(int at, int by, qreal share)
{
    return at + int(std::lround(by * share));
}

void applyFollow(QWidget* w, const QSize& growth)
{
    const QVariant f = w->property(followProperty);
    if (!f.isValid())
        return;
    const Follow follow = f.value<Follow>();
    const QRect base = w->property(baseProperty).toRect();
    const int left = moved(base.left(), growth.width(), follow.left);
    const int top = moved(base.top(), growth.height(), follow.top);
    const int right = moved(base.left() + base.width(), growth.width(), follow.right);
    const int bottom = moved(base.top() + base.height(), growth.height(), follow.bottom);
    w->setGeometry(left, top, right - left, bottom - top);
}
} // namespace

qreal textScale()
{
    const QFont desktop = QGuiApplication::font();
    const qreal points = desktop.pointSizeF() > 0 ? desktop.pointSizeF() : desktop.pixelSize() * 72.0 / dpi();
    return std::max<qreal>(1, points / designedDesktopPoints);
}

qreal layoutScale()
{
    return textScale() * std::max<qreal>(1, dpi() / designedDpi);
}

int scaled(int length)
{
    return edge(length, layoutScale());
}

QPoint scaled(const QPoint& point)
{
    const qreal s = layoutScale();
    return {edge(point.x(), s), edge(point.y(), s)};
}

QSize scaled(const QSize& size)
{
    const qreal s = layoutScale();
    return {edge(size.width(), s), edge(size.height(), s)};
}

QRect scaled(const QRect& rect)
{
    const qreal s = layoutScale();
    const QPoint topLeft(edge(rect.left(), s), edge(rect.top(), s));
    const QPoint end(edge(rect.left() + rect.width(), s), edge(rect.top() + rect.height(), s));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

QPixmap scaled(const QPixmap& picture)
{
    const qreal s = layoutScale();
    if (s == 1 || picture.isNull())
        return picture;
    return picture.scaled(scaled(picture.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QFont font(const QString& family, qreal points, bool bold)
{
    QFont f(family);
    f.setPointSizeF(points * textScale());
    f.setBold(bold);
    return f;
}

void place(QWidget* widget, const QRect& designed, Follow follow)
{
    placeScaled(widget, scaled(designed), follow);
}

void placeScaled(QWidget* widget, const QRect& rect, Follow follow)
{
    widget->setGeometry(rect);
    if (follow == stays && !widget->property(followProperty).isValid())
        return;
    widget->setProperty(baseProperty, rect);
    widget->setProperty(followProperty, QVariant::fromValue(follow));
    // Made in a window that has grown already (a pane made on first show): there at once.
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        const QVariant growth = up->property(growthProperty);
        if (growth.isValid()) {
            applyFollow(widget, growth.toSize());
            break;
        }
    }
}

QRect baseGeometry(const QWidget* widget)
{
    const QVariant base = widget->property(baseProperty);
    return base.isValid() ? base.toRect() : widget->geometry();
}

void grow(QWidget* root, const QSize& growth)
{
    const QSize extra(std::max(0, growth.width()), std::max(0, growth.height()));
    root->setProperty(growthProperty, extra);
    applyFollow(root, extra);
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* w : widgets)
        applyFollow(w, extra);
}

} // namespace tallyvault::design
