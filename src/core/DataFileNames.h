// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace tallyvault {

// The names of the files the data folder holds, relative and '/' separated: every console's
// "<CODE>.txt", "<CODE>stuff.txt", "<CODE>want.txt", the price guide "prices.csv" and the value
// history "value-history.csv", their backups, and the backup history
// "Backups/<CODE>/<generation>/<CODE>backup.txt", "…/<CODE>stuffbackup.txt" and the others'
// backups beside them. One rule,
// used by the archive (what it writes and what it accepts) and by the journal (what a whole
// restore may replace).
bool isDataFileName(const QString& name);
// A folder of the history: "Backups/", "Backups/<CODE>/" or "Backups/<CODE>/<generation>/".
bool isDataFolderName(const QString& name);

// A generation's folder name: "2026-12-13 11-46-05", then " before restore" or " before save"
// for the copies kept before a restore or a hand save that removes most of a list, then " 2",
// " 3"… when more than one is made in the same second.
bool isGenerationFolderName(const QString& name);

// Whether a relative name stays inside the folder: no absolute path, drive letter, backslash
// or ".." part.
bool isInsideFolder(const QString& name);

} // namespace tallyvault
