#pragma once

#include "ConsoleProfile.h"

#include <QColor>

class QAbstractButton;
class QPushButton;
class QRect;
class QWidget;

namespace tallyvault {

inline QColor toColor(Rgb rgb)
{
    return QColor::fromRgb(QRgb(0xFF000000u | rgb));
}

// The system's button-face colour.
QColor buttonFace();
// The designed greys and the busy green, written 0xBBGGRR in the layout.
inline QColor grey() { return toColor(fromBgr(0xC0C0C0)); }
inline QColor lightGrey() { return toColor(fromBgr(0xB0B0B0)); }
inline QColor busyGreen() { return toColor(fromBgr(0x00C000)); }
inline QColor cautionRed() { return toColor(fromBgr(0x0000FF)); }
inline QColor frameBlue() { return toColor(fromBgr(0x9E5713)); }

// Buttons show their state by caption and colour.
void setButtonLook(QAbstractButton* button, const QString& caption, const QColor& colour);
QColor buttonColour(const QWidget* button);
// A push button at its designed place (scaled to the font, not following the window), named
// and captioned, in its designed colour.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& where,
                        const QColor& colour);
void setBackground(QWidget* widget, const QColor& colour);

} // namespace tallyvault
