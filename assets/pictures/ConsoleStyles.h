// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The look of each console's pictures: colours, names, box sizes and legends. The title
// cards' styles are the program's own (CardStyle.h), for it draws the cards itself.

#include "CardStyle.h"

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>

#include <array>

namespace tallyvault::art {

struct ConsoleStyle {
    QString code; // file-name stem: SMS, GEN, ...
    QString name; // as the banner shows it
    QString tagline; // the small line under the name
    int bannerHeight = 0; // banners are 372 wide
    QColor top, bottom, accent, accent2, text;
    std::array<QString, 5> legendLabels;
    std::array<QRgb, 5> legendColours;
    QString cardFolder; // the CardStyle of the console's own cards
};

const QList<ConsoleStyle>& consoleStyles();
const ConsoleStyle* consoleStyle(const QString& code);

} // namespace tallyvault::art
