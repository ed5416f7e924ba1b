// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tallyvault {

// Every list file is Windows-1252 (the bullet is byte 0x95). Files edited elsewhere and
// saved as UTF-8 are recognised and read as UTF-8; everything is written as Windows-1252.
QString decodeListFile(const QByteArray& bytes);
QString decodeCp1252(const QByteArray& bytes);

struct EncodeResult {
    QByteArray bytes;
    bool ok = true;
    QString badCharacter; // the first character Windows-1252 cannot hold
    int badLine = 0;      // its line, counted from 1
    QString errorText() const;
};

EncodeResult encodeCp1252(const QString& text);
// The lines, each ended by CR LF, as one file's bytes; badLine is the failing line's number.
EncodeResult encodeCp1252Lines(const QStringList& lines);

} // namespace tallyvault
