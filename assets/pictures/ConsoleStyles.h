#pragma once

// The look of each console's pictures: colours, names, box sizes and legends.

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>

#include <array>

namespace tallyvault::art {

enum class Pattern { Grid, Scanlines, CornerStripes, SideBar, Rays, ColourStripe, Dots };

// One family of box-art cards: a console, or one of the Genesis add-ons.
struct CardStyle {
    QString folder; // below Box-Art, e.g. "gen/cd"
    QString band; // the system line printed across the top of the card
    QSize size; // the console's box-art picture box
    QColor top, bottom; // background gradient
    QColor accent; // band and rules
    QColor accentText; // text on the band
    QColor detail; // pattern colour
    QColor text, muted; // title, publisher/year
    Pattern pattern = Pattern::Grid;
    bool disc = false;
};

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
const QList<CardStyle>& cardStyles();
const CardStyle* cardStyleForFolder(const QString& folder);
const ConsoleStyle* consoleStyle(const QString& code);

} // namespace tallyvault::art
