// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"

#include <QColor>
#include <QIcon>
#include <QList>

#include <optional>

class QAbstractButton;
class QPalette;
class QProgressBar;
class QPushButton;
class QRect;
class QWidget;

namespace tallyvault {

inline QColor toColor(Rgb rgb)
{
    return QColor::fromRgb(QRgb(0xFF000000u | rgb));
}

inline Rgb toRgb(const QColor& colour)
{
    return Rgb(colour.rgb() & 0xFFFFFFu);
}

// The system's button-face colour.
QColor buttonFace();
// The designed greys and the busy green, written 0xBBGGRR in the layout.
inline QColor grey() { return toColor(fromBgr(0xC0C0C0)); }
inline QColor lightGrey() { return toColor(fromBgr(0xB0B0B0)); }
inline QColor busyGreen() { return toColor(fromBgr(0x00C000)); }
inline QColor cautionRed() { return toColor(fromBgr(0x0000FF)); }
inline QColor frameBlue() { return toColor(fromBgr(0x9E5713)); }

// A colour of the design as it is drawn on these backgrounds: its hue kept, its lightness moved
// until it reads at 4.5:1 against each (as designed where it does already). So the design's
// colours hold on a dark desktop as on a light one.
QColor readableOn(const QColor& designed, const QList<QColor>& backgrounds);

// The hint a field shows while empty, made to read on the field (themes often make it faint).
void makePlaceholderReadable(QWidget* field);

// Buttons show their state by caption and colour. A button in the system's face colour looks
// as the desktop draws it; one in a colour of the design gets a caption that reads on it, and
// where the desktop's style paints buttons its own way, a style sheet that shows the colour.
void setButtonLook(QAbstractButton* button, const QString& caption, const QColor& colour);
QColor buttonColour(const QWidget* button);
// A push button placed at its designed place (scaled to the font, not following the window),
// named and captioned, in its designed colour.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& where,
                        const QColor& colour);
// A progress bar's chunk in a colour of the design, on any style.
void setBarColour(QProgressBar* bar, const QColor& colour);
// A fixed background for a widget that draws no text (a picture's surround, a coloured box).
void setBackground(QWidget* widget, const QColor& colour);
// A text field or label on a background of the design: the background as designed where the
// desktop's text reads on it, else its lightness moved until it does (a dark grey for the
// grey fields on a dark desktop); the text in the designed colour, if any, made to read on
// that background, else in the desktop's colour.
void setFieldLook(QWidget* field, const QColor& designedBackground, std::optional<QColor> designedText = {});

// The shades the find bar lays under every match and under the current one: from the
// palette, near the view's own background so that the text stays readable on them.
QColor findMatchShade(const QPalette& palette);
QColor findCurrentShade(const QPalette& palette);

// The program's icon for its windows: from the icon theme once installed, else the sizes the
// build drew beside the executable.
QIcon applicationIcon();

} // namespace tallyvault
