// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tallyvault {

// The header of every exported spreadsheet.
QStringList collectionCsvHeader(); // Console, Title, Publisher, Note, Condition

// One row per non-empty entry, the console named by its tab caption; notes are not part of it.
// Each row has a sixth field, the entry as the list holds it, filled only when the five fields
// cannot give it back exactly (typed without the bullet, no title, an empty field at its end).
QList<QStringList> collectionCsvRows(const ConsoleProfile& profile, const QStringList& entries);

// The exported file: byte-order mark, header, rows. An "Entry" column follows the five when a
// row needs it, so that an import gives back every entry exactly. A cell a spreadsheet would run
// as a formula (starting with = + - @, a tab or a carriage return, after any apostrophes) gets an
// apostrophe in front, which the import takes off again.
QByteArray collectionCsvBytes(const QList<QStringList>& rows);

// Whether a header row is the one collectionCsvBytes writes (the five columns, with or without
// the "Entry" column), in any case: such a file comes back entry for entry.
bool isCollectionCsvHeader(const QStringList& header);

// The entry one row of such a file gives back: the "Entry" cell when the cells beside it are
// still those it was exported with (a cell changed in a spreadsheet wins), else the entry the
// cells make; a condition that is none of the console's labels goes into the note. The
// apostrophe the export put before a formula-like cell is taken off; line breaks in a cell
// become blanks. Empty when the row holds nothing.
QString collectionCsvEntry(const ConsoleProfile& profile, const QStringList& row);

} // namespace tallyvault
