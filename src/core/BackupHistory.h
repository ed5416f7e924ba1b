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

struct BackupGeneration {
    QDateTime made;
    QString folder;      // ends with '/'
    qsizetype games = 0; // entries in its games list
    qint64 notesBytes = -1; // size of its notes file; -1 when it has none
};

QString backupHistoryFolder(const ConsoleProfile& profile); // ends with '/'
QString generationFolderName(const QDateTime& made);         // "2026-12-13 11-46-05"

// Copies the console's live games list and notes into a new generation stamped `made`, then
// removes all but the newest generations.
WriteResult recordBackupGeneration(const ConsoleProfile& profile, const QDateTime& made);

// The console's generations, newest first. Folders whose name is no time stamp are left out.
QList<BackupGeneration> backupGenerations(const ConsoleProfile& profile);

// Puts a generation's files back in place the way the designed restore does: every copy
// complete before any live file is replaced, a missing file leaving its live file alone.
RestoreResult restoreBackupGeneration(const ConsoleProfile& profile, const BackupGeneration& generation);

// When the backup that "Restore Backup!" would use was made; none when there is no backup.
std::optional<QDateTime> designedBackupDate(const ConsoleProfile& profile);

// The restore question, naming when its backup was made ("…made on 12/13/2026 at 11:46 AM").
QString restoreQuestion(const std::optional<QDateTime>& made);
// "12/13/2026 at 11:46 AM", month first in every locale like the program's other dates.
QString backupDateText(const QDateTime& made);

} // namespace tallyvault
