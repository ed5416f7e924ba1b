// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace tallyvault {

// Colours in the console tables are written the Windows way, 0xBBGGRR; this keeps the
// tables readable against their source and converts once.
// Core stays free of QtGui: a colour here is 0xRRGGBB, made into a QColor by the widgets.
using Rgb = quint32;
constexpr Rgb fromBgr(quint32 bgr)
{
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

struct HighlightRule {
    QString keyword;
    std::optional<Rgb> colour; // none: bold only
};

// Object names of the controls that play each role on a console tab. The table fills them
// by name (designated initialisers), so a name cannot land on the wrong control unseen.
struct ConsoleElements {
    QString picker;
    QString noteBox;
    std::array<QString, 5> conditionBoxes;
    QString addButton;
    QString collectionList;
    QString collectionView;
    QString totalBox;
    QString saveGamesButton;
    QString accessoriesBox;
    QString saveAccessoriesButton;
    QString createBackupButton;
    QString restoreBackupToggle;
    QString printButton;
    QString exportButton;
    QString boxArt;
    QString feedbackBar;
    QString header;
    QString fact1Label;
    QString fact2Label;
    QString releaseField;
    QString currentTimeField;
    QString consoleLink; // the first link label of the Resources page
};

struct ConsoleProfile {
    QString code;
    int tab = 0;
    QString tabCaption;
    QString totalPrefix;
    std::array<QString, 5> conditionLabels;
    std::array<Rgb, 5> conditionBoxColours;
    std::array<HighlightRule, 6> highlightRules;
    ConsoleElements elements;

    // Per-console texts of the backup, print/export and facts pages.
    QString restoredMessage;
    QString printHeading;
    QString exportHeading;
    QString accessoriesHeading;
    QString releaseText;   // month/day/year 24-hour, e.g. "6/1/1986 22:00:00"
    QString subjectPhrase; // Fact 1 opening
    QString releaseNote;   // Fact 1 second line
    QString fact2Text;
    QSize boxArtSize;      // the box-art picture box, in pixels
    QString boxArtFolder;  // relative to the install folder, e.g. "Box-Art/sms"
    QString linkName;       // first Resources link: "Sega Master System - Price guide from …"
    QString priceGuidePath; // that guide's page for the console; empty: an auction search
    QString auctionWords;   // what that search looks for

    QString collectionFileName() const { return code + QStringLiteral(".txt"); }
    QString accessoriesFileName() const { return code + QStringLiteral("stuff.txt"); }
    QString collectionBackupFileName() const { return code + QStringLiteral("backup.txt"); }
    QString accessoriesBackupFileName() const { return code + QStringLiteral("stuffbackup.txt"); }
    QString placeholderArt() const { return boxArtFolder + QStringLiteral("/no.png"); }
};

// The table holds its texts in English, as the files need them; these give a text of it as the
// user reads it, in the user's language (the facts line by line).
QString shownText(const QString& tableText);
QString shownFacts(const QString& facts);

// The six consoles in tab order (tabs 1 to 6).
const QList<ConsoleProfile>& consoleProfiles();
const ConsoleProfile* profileByCode(const QString& code);
const ConsoleProfile* profileByTab(int tab);

} // namespace tallyvault
