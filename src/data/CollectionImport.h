// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ColumnRoles.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace tallyvault {

struct ImportOptions {
    // A console tab's import: rows that name no console go to it, rows of other consoles are
    // skipped. Empty: the whole collection, every row to the console it names.
    QString console;
    // The file's name: a list file of this program ("GEN.txt", "GENbackup.txt") says its console.
    QString fileName;
    // Rows of games the list holds already are added too, as further copies.
    bool furtherCopies = false;
    // The meaning of each column as the user chose it; empty: judged from the header.
    QList<ColumnRole> columns;
};

// What the import adds to one console's list.
struct ConsoleImport {
    QString code;
    QStringList entries; // to add, each as the list stores it, in file order
    qsizetype matched = 0; // of them, entries that own a catalogue row
    qsizetype alreadyInList = 0; // rows of games the list holds already (not added)
};

struct SkippedLine {
    int line = 0;
    QString text; // the row as the file has it
};

// A row written with the nearest spelling the list can hold ("Ōkami" as "Okami").
struct RespelledLine {
    int line = 0;
    QString text;    // the row as the file has it
    QString written; // the entry as the list gets it
};

struct SkipGroup {
    QString reason; // "another platform (PS2)", "no title", …
    QList<SkippedLine> lines;
};

struct CollectionImportPlan {
    bool ok = false;
    QString error; // the file cannot be used at all: nothing is added
    QString warning; // read, with something the user should check
    QStringList header;
    QList<ColumnRole> roles; // the meaning found for each column of the header
    QList<QStringList> sample; // the first rows under the header, for choosing the columns
    // Refused because no column's header says it holds the titles (or, on the home tab's
    // import, the console): the user may say which column is which.
    bool columnsUnknown = false;
    // Of them: the titles were found, but no column names the console. Importing with
    // ImportOptions::console set puts every row on that console.
    bool consoleUnknown = false;
    qsizetype rows = 0; // rows read (the header not counted)
    QList<ConsoleImport> consoles; // in tab order, each console the file has rows for
    QList<SkipGroup> skipped; // in the order each reason first occurs
    QList<RespelledLine> respelled; // rows added in Windows-1252's nearest spelling, in file order

    qsizetype toAdd() const;
    qsizetype skippedCount() const;
    // "GEN  14 added (13 matched to the catalogue), 0 already in your list" (command line)
    // or "Genesis / 32x / CD: 14 to add (13 matched to the catalogue), 0 already in your list".
    QStringList consoleLines(bool commandLine) const;
    // Once written: "Genesis / 32x / CD: 14 added (13 matched to the catalogue), 0 already in your list".
    QStringList doneLines() const;
    // The skipped rows by reason: a heading per reason, then every line (with its text when
    // withText), as the preview and a saved report show them.
    QStringList skippedLines(bool withText) const;
    // The rows written in the list's nearest spelling: a heading, then each line (with the row
    // as the file has it and the entry written, when withText). Empty when none.
    QStringList respelledLines(bool withText) const;
};

// The lists as they are now, by console code (missing codes: empty lists).
using ExistingLists = QHash<QString, QStringList>;

// Plans the import of a collection file's text: a CSV with a header row (comma, semicolon or
// tab), the program's own spreadsheet, or one of its list files.
CollectionImportPlan planCollectionImport(
    const QString& text, const ExistingLists& existing, const ImportOptions& options);

// The same from a file's bytes in any encoding an import reads (see ImportText.h); the data
// folder is not touched.
CollectionImportPlan planCollectionImportBytes(
    const QByteArray& bytes, const ExistingLists& existing, const ImportOptions& options);

// Reads the file (only an ordinary text file up to the list size) and the lists of the data
// folder, then plans as above.
CollectionImportPlan planCollectionImportFile(const QString& path, const ImportOptions& options);

struct ImportWriteResult {
    bool ok = false;
    QStringList written; // codes of the lists written, in order
    QString error; // names the list that failed and those written before it
};

// One all-or-nothing write per list: each list's new entries go into what its file holds now,
// sorted as the program sorts, through the atomic write. Stops at the first failure.
ImportWriteResult writeCollectionImport(const CollectionImportPlan& plan);

} // namespace tallyvault
