// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace tallyvault {

// A collection file's text as an import reads it.
struct ImportText {
    bool ok = false;
    QString text;
    QString error; // the file cannot be used: nothing is imported
    QString warning; // read, but the user should look (a file mixing two encodings)
};

// UTF-16 with a byte-order mark; UTF-8 with or without one; Windows-1252 otherwise. A file
// whose lines mix UTF-8 and Windows-1252 is read line by line, each in its own, with a warning
// naming the Windows-1252 lines. NUL bytes or many control bytes mean it is no text file.
ImportText decodeImportBytes(const QByteArray& bytes);

// A cell scraped from a web page spells some characters as HTML entities ("Batman &amp;
// Robin", "Pok&#233;mon"): they are read as the characters. Anything else that looks like an
// entity stays as it is.
QString decodeHtmlEntities(const QString& cell);

// The nearest Windows-1252 spelling of a text the lists cannot hold as it is: accents the
// character set lacks dropped ("Ōkami" → "Okami"), typographic marks it lacks made plain
// ("‟" → '"', "‐" → "-"), full-width letters made narrow. `bad` gets the first character with
// no near spelling (Japanese, an emoji); the text is then returned unchanged.
QString nearestCp1252(const QString& text, QString* bad = nullptr);

} // namespace tallyvault
