// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"
#include "TextFile.h"

#include <QString>
#include <QStringList>

namespace tallyvault {

// The games a collector is hunting for, per console: <CODE>want.txt beside the lists, the
// catalogue texts one a line, sorted as the lists are, Windows-1252 with CR LF like them.
QString wantFileName(const ConsoleProfile& profile); // "SMSwant.txt"
QString wantFilePath(const ConsoleProfile& profile); // in the data folder, looked up afresh

struct WantListRead {
    bool ok = false;
    QStringList texts; // as the file holds them, blank lines left out
    QString error;     // for the user: names the file and the reason
};

// No file yet is an empty want list.
WantListRead readWantList(const ConsoleProfile& profile);

// Sorted as the games lists are, each text once.
QStringList sortedWants(const QStringList& texts);

// Writes the want list whole, sorted, all or nothing. Text Windows-1252 cannot hold is
// refused before anything is written.
WriteResult writeWantList(const ConsoleProfile& profile, const QStringList& texts);

} // namespace tallyvault
