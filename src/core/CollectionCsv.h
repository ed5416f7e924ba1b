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
QList<QStringList> collectionCsvRows(const ConsoleProfile& profile, const QStringList& entries);

// The exported file: byte-order mark, header, rows.
QByteArray collectionCsvBytes(const QList<QStringList>& rows);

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

    // "Add 3 games (1 already in your list, 2 rows skipped: line 4 has no title; …)".
    QString summary() const;
};

// Reads a CSV with a header row: columns found by name in any case, Title required,
// Publisher, Note, Condition and Console optional. A row for another console, without a
// title, with a condition the console does not have, or with text its list cannot store is
// skipped whole and named by its line. A row whose entry is already in the list is counted.
ImportPlan planCsvImport(const ConsoleProfile& profile, const QStringList& existingEntries, const QByteArray& csv);

} // namespace tallyvault
