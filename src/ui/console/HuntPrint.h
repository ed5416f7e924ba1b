// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"
#include "HuntList.h"

#include <QList>

class QPrinter;
class QWidget;

namespace tallyvault {

// The Missing page's "Print": the hunt as a checklist, previewed and printed by the printer
// of the collection (PagePrinter.h).
void printHunt(QWidget* parent, const ConsoleProfile& profile, const QList<HuntGame>& games, const QString& currency);
// Prints onto a chosen printer: a heading with the console and the count, then per game a tick
// box, title, publisher, loose and CIB price where known.
bool printHuntDocument(QPrinter* printer, const ConsoleProfile& profile, const QList<HuntGame>& games,
                       const QString& currency);
// "<console> want list" when games are wanted, else "<console> missing games".
QString huntTitle(const ConsoleProfile& profile, const QList<HuntGame>& games);

// The Missing page's "Export…": the same games into a spreadsheet the user names.
void exportHunt(QWidget* parent, const ConsoleProfile& profile, const QList<HuntGame>& games);

} // namespace tallyvault
