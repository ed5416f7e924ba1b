#pragma once

#include "ConsoleProfile.h"
#include "EntryFields.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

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

// Whether a header row is the program's own spreadsheet's: the five columns, then the Entry
// column when a row needed it.
bool isCollectionCsvHeader(const QStringList& header);

// A cell as it was exported: the apostrophe put before a formula-like cell taken off.
QString restoredCsvCell(const QString& cell);

// A row of the program's own spreadsheet (every cell restored): its Entry cell, the line as the
// list held it, when the fields beside it are still the ones it was exported with; empty when
// the row has none or its fields were changed since.
QString exportedEntry(const QString& entryCell, const EntryFields& fields, const QString& conditionCell,
                      const ConsoleProfile& profile);

// A spreadsheet larger than this is not a games list; reading it whole would only stall.
constexpr qint64 maxCsvFileSize = 64LL * 1024 * 1024;
// Reads a spreadsheet through the guard for user files: a regular file up to maxCsvFileSize.
std::optional<QByteArray> readCsvFile(const QString& path, QString& error);

struct SkippedRow {
    int line = 0;
    QString reason;
};

// What an import would do to a console's list.
struct ImportPlan {
    bool ok = false;
    QString error;        // the file cannot be used at all: nothing is added
    QStringList entries;  // to add, each as the list stores it
    int alreadyInList = 0;
    QList<SkippedRow> skipped;
    QString warning; // something the user should check, e.g. a file mixing two character sets

    // "Add 3 games (1 already in your list, 2 rows skipped: line 4 has no title; …)", then the
    // warning, if any, after a blank line.
    QString summary() const;
};

// Reads a CSV with a header row: columns found by name in any case, Title required,
// Publisher, Note, Condition and Console optional. A row for another console, without a
// title, with a condition the console does not have, or with text its list cannot store is
// skipped whole and named by its line. A row whose entry is already in the list is counted.
// A row of this program's export with an "Entry" cell whose fields are unchanged gives that
// entry exactly.
ImportPlan planCsvImport(const ConsoleProfile& profile, const QStringList& existingEntries, const QByteArray& csv);

} // namespace tallyvault
