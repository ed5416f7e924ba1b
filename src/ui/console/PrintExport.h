// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"

#include <QStringList>

class QPrinter;
class QWidget;

namespace tallyvault {

// "Print": the preview, the print dialog, then the saved games list and the notes on paper.
void printCollection(QWidget* parent, const ConsoleProfile& profile, const QStringList& entries,
                     const QString& accessoriesText);
// Prints onto an already chosen printer (see printPages); the heading counts the games, each
// entry's condition in its colour. What tests call with a PDF printer.
bool printDocument(QPrinter* printer, const ConsoleProfile& profile, const QStringList& entries,
                   const QString& accessoriesText);

// "Save To Phone / PC": the view's text and the notes into a file the user picks.
// Choosing the spreadsheet filter, or a name ending in .csv, writes the entries as CSV.
void exportCollection(QWidget* parent, const ConsoleProfile& profile, const QString& gamesText,
                      const QString& accessoriesText);

// "<console> collection": the printed document's title.
QString printTitle(const ConsoleProfile& profile);
QString spreadsheetFilter(); // "Spreadsheet (*.csv)"
QString exportStartFolder(); // where save dialogs open

} // namespace tallyvault
