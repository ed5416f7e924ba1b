// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FitText.h"

#include <QFontMetrics>
#include <QWidget>

namespace tallyvault {

namespace {

int widestLine(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

} // namespace

void fitFontToWidth(QWidget* widget, const QString& text, int width)
{
    const char* key = "designedFont";
    if (!widget->property(key).isValid())
        widget->setProperty(key, widget->font());
    const QFont designed = widget->property(key).value<QFont>();
    QString plain = text;
    plain.remove(QLatin1Char('\r'));

    QFont font = designed;
    for (const int stretch : {int(QFont::Unstretched), int(QFont::SemiCondensed), int(QFont::Condensed)}) {
        font.setStretch(stretch);
        if (widestLine(font, plain) <= width) {
            widget->setFont(font);
            return;
        }
    }
    for (qreal points = designed.pointSizeF() - 0.5; points >= 6; points -= 0.5) {
        font.setPointSizeF(points);
        if (widestLine(font, plain) <= width) {
            widget->setFont(font);
            return;
        }
    }
    widget->setFont(font);
}

} // namespace tallyvault
