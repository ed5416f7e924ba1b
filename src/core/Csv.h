// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tallyvault {

// RFC 4180 text: CR LF after every record, a field quoted when it holds the delimiter, a
// quote, a line break, or blanks at either end (which some spreadsheets would trim).
QString csvText(const QList<QStringList>& records, QChar delimiter = QLatin1Char(','));
// The file a spreadsheet opens as UTF-8 without asking: a byte-order mark, then the text.
QByteArray csvFileBytes(const QList<QStringList>& records);

struct CsvRecord {
    int line = 0; // where the record starts, counted from 1
    QStringList fields;
};

struct CsvTable {
    bool ok = false;
    QList<CsvRecord> records; // empty lines make none
    int errorLine = 0;
    QString error; // for the user, names the line
    QString warning; // read, but something the user should check (the lines read as UTF-8 in a
                     // file that is otherwise Windows-1252)
};

// Reads CSV text. Records end at CR LF, LF or a lone CR; quoted fields may hold any of them.
// A quote that is not doubled inside a quoted field, or a quoted field never closed, makes
// the whole text unreadable: what follows it cannot be told apart reliably.
CsvTable parseCsv(const QString& text, QChar delimiter);

// Tab when the first record has more tabs than commas and semicolons outside quotes (a
// tab-separated export); semicolon when it has more semicolons than commas (as spreadsheets
// write CSV where the comma is the decimal sign); comma otherwise.
QChar detectCsvDelimiter(const QString& text);

// A CSV file's text: UTF-8 (with or without a byte-order mark) when the bytes are UTF-8,
// Windows-1252 otherwise; then read with the detected delimiter. A file that mixes the two
// (rows pasted together from two sources) is read line by line, each line as what it is,
// and the table's warning names the lines read as UTF-8.
CsvTable readCsvBytes(const QByteArray& bytes);

} // namespace tallyvault
