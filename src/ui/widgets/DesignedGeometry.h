// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QMetaType>
#include <QRect>

class QPixmap;
class QWidget;

// The window is laid out in the pixels of a 96-dpi screen, its texts in points beside a
// 9-point desktop font. A larger desktop font scales the texts and the layout alike; a
// screen's own scaling (high-dpi, QT_SCALE_FACTOR) is Qt's and changes nothing here. A window
// made larger than its designed size moves the edges of the parts that grow.
namespace tallyvault::design {

// How much larger than designed texts are (1 with a desktop font of 9 points or less).
qreal textScale();
// How much larger than designed the layout is: the text scale, and more where the desktop
// draws its points with more pixels than 96 dpi gives them.
qreal layoutScale();

int scaled(int length);
QPoint scaled(const QPoint& point);
QSize scaled(const QSize& size);
// Scales the edges, so rectangles that touch at the designed size still touch.
QRect scaled(const QRect& rect);
// A picture made for the designed layout, at the layout's scale.
QPixmap scaled(const QPixmap& picture);
// A font of the design, at the text scale.
QFont font(const QString& family, qreal points, bool bold = false);

// How a widget follows the window beyond its designed size: each edge moves by that share of
// the growth (0 stays put, 1 keeps its distance from the window's right or bottom edge).
struct Follow {
    qreal left = 0;
    qreal top = 0;
    qreal right = 0;
    qreal bottom = 0;
    friend bool operator==(const Follow&, const Follow&) = default;
};
constexpr Follow stays{};
constexpr Follow grows{0, 0, 1, 1};
constexpr Follow growsWide{0, 0, 1, 0};
constexpr Follow growsTall{0, 0, 0, 1};
constexpr Follow movesDown{0, 1, 0, 1};
constexpr Follow movesRight{1, 0, 1, 0};
constexpr Follow movesWithCorner{1, 1, 1, 1};
// Under a pane that grows: down with its bottom, as wide as it is.
constexpr Follow spansBottom{0, 1, 1, 1};

// Puts the widget at its designed rectangle, scaled, and keeps how it follows the window.
void place(QWidget* widget, const QRect& designed, Follow follow = stays);
// The same for a rectangle already in the layout's pixels at the designed window size.
void placeScaled(QWidget* widget, const QRect& rect, Follow follow = stays);
// Where the widget stands at the designed window size (its geometry if it was never placed).
QRect baseGeometry(const QWidget* widget);
// Moves the edges of every placed widget under `root` for a window `growth` larger than its
// designed size (a negative growth counts as none: the layout never shrinks).
void grow(QWidget* root, const QSize& growth);

} // namespace tallyvault::design

Q_DECLARE_METATYPE(tallyvault::design::Follow)
