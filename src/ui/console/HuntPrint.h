#pragma once

#include "ConsoleProfile.h"
#include "HuntList.h"

#include <QList>

class QPrinter;
class QWidget;

namespace tallyvault {

// The Missing page's "Print": the hunt as a checklist, previewed and printed like the
// collection (its footer on every page).
void printHunt(QWidget* parent, const ConsoleProfile& profile, const QList<HuntGame>& games, const QString& currency);
// Lays out and prints onto a chosen printer: a heading with the console and the count, then
// per game a tick box, title, publisher, loose and CIB price where known. What tests call.
bool printHuntDocument(QPrinter* printer, const ConsoleProfile& profile, const QList<HuntGame>& games,
                       const QString& currency);
// "<console> want list" when games are wanted, else "<console> missing games".
QString huntTitle(const ConsoleProfile& profile, const QList<HuntGame>& games);

// The Missing page's "Export…": the same games into a spreadsheet the user names.
void exportHunt(QWidget* parent, const ConsoleProfile& profile, const QList<HuntGame>& games);

} // namespace tallyvault
