// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tallyvault {

// The exported file's text: the saved heading, the games text, an empty line, the notes
// heading and the notes text, every line ended by CR LF. The texts come as the views give
// them, lines already joined with CR LF.
QString exportText(const ConsoleProfile& profile, const QString& gamesText, const QString& accessoriesText);

struct ExportBytes {
    bool ok = false;
    QByteArray bytes; // Windows-1252, ready to write
    QString error;    // for the user: the first character that cannot be stored, and where
};

// The exported file as bytes, or a refusal when either text holds a character that
// Windows-1252 cannot store: then nothing is to be written.
ExportBytes exportBytes(const ConsoleProfile& profile, const QString& gamesText,
                        const QString& accessoriesText);

// What goes on paper, one string per printed line: the printed heading, every entry, an
// empty line, the notes heading and each line of the notes.
QStringList printedLines(const ConsoleProfile& profile, const QStringList& entries,
                         const QString& accessoriesText);

} // namespace tallyvault
