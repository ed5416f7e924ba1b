// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"
#include "TextFile.h"

#include <utility>

namespace tallyvault {

// One backup generation per console: byte copies of the games list and the notes. A file
// that is missing is left out (its earlier backup stays) and its path added to `missing`.
// The backup is also kept in the history; when that copy fails the backup itself still
// stands (ok) and `historyProblem` says what went wrong; without it the failure is the error.
WriteResult createBackup(const ConsoleProfile& profile, QStringList* missing = nullptr,
                         QString* historyProblem = nullptr);

enum class RestoreOutcome { Restored, NoBackup, Failed };
struct RestoreResult {
    RestoreOutcome outcome = RestoreOutcome::NoBackup;
    QString error;
};

// Puts each file whose backup exists back in place by an atomic copy, so a live file is never
// gone while its replacement is not yet there. Neither backup: NoBackup, nothing touched.
// First the lists as they are now are kept as a generation of the history marked as made
// before a restore, so that the restore can be undone; when that fails nothing is restored.
RestoreResult restoreBackup(const ConsoleProfile& profile);
// The same from any pair of backed-up files (an older generation, say); a missing one is skipped.
RestoreResult restoreBackupFiles(const ConsoleProfile& profile, const QString& gamesBackup, const QString& notesBackup);

// A backup also keeps the console's want list and the loaded price guide, when there are
// any: "<CODE>wantbackup.txt" and "pricesbackup.csv" beside the other backed-up files.
QString wantBackupFileName(const ConsoleProfile& profile);
QString pricesBackupFileName();
// The value history goes with them as "value-historybackup.csv".
QString valueHistoryBackupFileName();
// (live file, its copy in `folder`) for each of the two that exists now.
QList<std::pair<QString, QString>> wantAndPriceCopies(const ConsoleProfile& profile, const QString& folder);

} // namespace tallyvault
