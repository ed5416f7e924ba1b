// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"

#include <QList>
#include <QString>

#include <functional>

class QFont;
class QPainter;
class QPrinter;
class QWidget;

namespace tallyvault {

// One piece of a printout that never straddles two pages: a line of text, a row of a checklist.
struct PrintedBlock {
    qreal height = 0;
    bool keepWithNext = false; // a heading stays on the page of what follows it
    // Draws the block with its top at y; it sets its own font and pen.
    std::function<void(QPainter& painter, qreal y)> draw;
};

// Makes a printout's blocks once the printer, its default font and the page width are known.
using PrintLayout = std::function<QList<PrintedBlock>(QPrinter* printer, const QFont& font, qreal pageWidth)>;

// The one printer of a console tab's printouts (the list, the hunt checklist): margins of at
// least 15 mm, so no printer crops a line and a page can be punched; the blocks cut into pages;
// the printer's page range, and its copies where it cannot make them itself; on every page a
// footer with the date, the console and "Page n of m". While it prints the document is named
// by its title; before and after, by the title as a file name ("Genesis - 32x - CD
// collection"), which the print dialog offers for printing to a file. What tests call.
bool printPages(QPrinter* printer, const ConsoleProfile& profile, const QString& title, const PrintLayout& layout);

// The preview and the print dialog, then printPages; a print that fails says why.
void printWithDialog(QWidget* parent, const ConsoleProfile& profile, const QString& title, const PrintLayout& layout);

} // namespace tallyvault
