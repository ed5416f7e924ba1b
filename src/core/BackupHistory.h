// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BackupStore.h"
#include "ConsoleProfile.h"
#include "TextFile.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tallyvault {

// Every backup also keeps a dated copy of both files in Backups/<CODE>/<yyyy-MM-dd HH-mm-ss>/
// under the data folder; the newest ones are kept, the oldest removed.
constexpr int keptGenerations = 20;

enum class GenerationKind {
    Backup,        // "Create Backup!"
    BeforeRestore, // the lists as they were just before a restore replaced them
    BeforeSave,    // the list as it was before a hand save removed most of it
    SyncConflict,  // a sync tool's conflict copy of the list, kept when its entries were merged
};

struct BackupGeneration {
    QDateTime made;
    GenerationKind kind = GenerationKind::Backup;
    QString folder;      // ends with '/'
    qsizetype games = 0; // entries in its games list; -1 when it cannot be read
    bool hasGames = false;  // it holds a games list
    qint64 notesBytes = -1; // size of its notes file; -1 when it has none
};

QString backupHistoryFolder(const ConsoleProfile& profile); // ends with '/'
QString generationFolderName(const QDateTime& made);         // "2026-12-13 11-46-05"

// Copies the console's live games list and notes into a new generation stamped `made`, then
// prunes: the newest keptGenerations stay, and so does every copy kept before a restore or a
// save that is newer than the user's newest own backup (up to keptGenerations of them), so
// that what a restore replaced is there until the user has backed up since. Generations dated
// ahead of the clock (a clock once set wrong) count as older than every other, never as the
// newest. A copy that fails leaves no generation behind. Before a restore or a save, a console
// whose files are both missing has nothing to keep: success, and no generation.
// `games` and `notes` choose the files kept (a restore that replaces only the list keeps only it).
// `gamesFrom`, when given, is the file kept as the games list instead of the live list.
WriteResult recordBackupGeneration(const ConsoleProfile& profile, const QDateTime& made,
                                   GenerationKind kind = GenerationKind::Backup, bool games = true, bool notes = true,
                                   const QString& gamesFrom = {});

// The console's generations, newest first (in the order pruning keeps them). Folders whose
// name is no generation, or that hold neither file, are left out.
struct BackupHistory {
    QList<BackupGeneration> generations;
    QString error; // the history folder exists but cannot be read: for the user
};
BackupHistory readBackupHistory(const ConsoleProfile& profile);
QList<BackupGeneration> backupGenerations(const ConsoleProfile& profile);

// Puts a generation's files back in place the way the designed restore does (keeping the lists
// as they are first): every copy complete before any live file is replaced, a missing file
// leaving its live file alone.
RestoreResult restoreBackupGeneration(const ConsoleProfile& profile, const BackupGeneration& generation);

// When the backup that "Restore Backup!" would use was made; none when there is no backup.
std::optional<QDateTime> designedBackupDate(const ConsoleProfile& profile);

// The restore question, naming when its backup was made ("…made on 12/13/2026 at 11:46 AM"),
// and saying that what it replaces is kept (keptBeforeRestoreText()).
QString restoreQuestion(const std::optional<QDateTime>& made);
QString keptBeforeRestoreText(); // "Your current lists are kept as a backup you can restore."
// "12/13/2026 at 11:46 AM", month first in every locale like the program's other dates.
QString backupDateText(const QDateTime& made);
// How the list of older backups names a generation: its date, or for a copy kept before a
// restore "before restore, 12/13/2026 5:01:06 PM" (the same with "before save", and "sync conflict
// copy" for a conflict copy kept when it was merged).
QString generationLabel(const BackupGeneration& generation);

} // namespace tallyvault
