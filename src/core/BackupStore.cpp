#include "BackupStore.h"

#include "BackupHistory.h"
#include "Clock.h"
#include "CollectionStore.h"

#include <QFileInfo>

namespace tallyvault {

WriteResult createBackup(const ConsoleProfile& profile)
{
    // Both copies are complete before either replaces its backup: a backup is never half old,
    // half new. Games list first, so a notes backup never stands without a games backup.
    const WriteResult r = copyFilesAtomic({{collectionFilePath(profile), collectionBackupFilePath(profile)},
                                           {accessoriesFilePath(profile), accessoriesBackupFilePath(profile)}});
    return r.ok ? recordBackupGeneration(profile, Clock::now()) : r;
}

RestoreResult restoreBackup(const ConsoleProfile& profile)
{
    const QString gamesBackup = collectionBackupFilePath(profile);
    const QString notesBackup = accessoriesBackupFilePath(profile);
    const bool haveGames = QFileInfo::exists(gamesBackup);
    const bool haveNotes = QFileInfo::exists(notesBackup);
    if (!haveGames && !haveNotes)
        return {RestoreOutcome::NoBackup, {}};
    // Every copy is complete before any live file is replaced: a restore that fails leaves the
    // lists as they were, not half restored.
    QList<std::pair<QString, QString>> copies;
    if (haveGames)
        copies.append({gamesBackup, collectionFilePath(profile)});
    if (haveNotes)
        copies.append({notesBackup, accessoriesFilePath(profile)});
    const WriteResult r = copyFilesAtomic(copies);
    if (!r.ok)
        return {RestoreOutcome::Failed, r.error};
    return {RestoreOutcome::Restored, {}};
}

} // namespace tallyvault
