#pragma once

#include "ConsoleProfile.h"

#include <QStringList>

class QPrinter;
class QWidget;

namespace tallyvault {

// "Print": the print dialog, then the saved games list and the notes on paper.
void printCollection(QWidget* parent, const ConsoleProfile& profile, const QStringList& entries,
                     const QString& accessoriesText);
// Lays out and prints onto an already chosen printer; what tests call with a PDF printer.
bool printDocument(QPrinter* printer, const ConsoleProfile& profile, const QStringList& entries,
                   const QString& accessoriesText);

// "Save To Phone / PC": the view's text and the notes into a file the user picks.
void exportCollection(QWidget* parent, const ConsoleProfile& profile, const QString& gamesText,
                      const QString& accessoriesText);

} // namespace tallyvault
