#include "BackupStore.h"

#include "CollectionStore.h"

#include <QFileInfo>

namespace tallyvault {

WriteResult createBackup(const ConsoleProfile& profile)
{
    // Games list first, then the notes: a notes backup never stands without a games backup.
    WriteResult r = copyFileAtomic(collectionFilePath(profile), collectionBackupFilePath(profile));
    if (!r.ok)
        return r;
    return copyFileAtomic(accessoriesFilePath(profile), accessoriesBackupFilePath(profile));
}

RestoreResult restoreBackup(const ConsoleProfile& profile)
{
    const QString gamesBackup = collectionBackupFilePath(profile);
    const QString notesBackup = accessoriesBackupFilePath(profile);
    const bool haveGames = QFileInfo::exists(gamesBackup);
    const bool haveNotes = QFileInfo::exists(notesBackup);
    if (!haveGames && !haveNotes)
        return {RestoreOutcome::NoBackup, {}};
    if (haveGames) {
        const WriteResult r = copyFileAtomic(gamesBackup, collectionFilePath(profile));
        if (!r.ok)
            return {RestoreOutcome::Failed, r.error};
    }
    if (haveNotes) {
        const WriteResult r = copyFileAtomic(notesBackup, accessoriesFilePath(profile));
        if (!r.ok)
            return {RestoreOutcome::Failed, r.error};
    }
    return {RestoreOutcome::Restored, {}};
}

} // namespace tallyvault
