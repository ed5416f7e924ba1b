#include "BackupStore.h"

#include "CollectionStore.h"
#include "Folders.h"
#include "Journal.h"

#include <QFileInfo>

namespace tallyvault {

WriteResult createBackup(const ConsoleProfile& profile)
{
    // Through a journal: a backup is never half old, half new, even when the program is
    // killed between the two files. Games list first, so a notes backup never stands without
    // a games backup.
    return Journal(dataFolder())
        .copyFiles(profile.code + QStringLiteral("-backup"), QStringLiteral("The backup of your %1 files").arg(profile.code),
                   {{collectionFilePath(profile), collectionBackupFilePath(profile)},
                    {accessoriesFilePath(profile), accessoriesBackupFilePath(profile)}});
}

RestoreResult restoreBackup(const ConsoleProfile& profile)
{
    const QString gamesBackup = collectionBackupFilePath(profile);
    const QString notesBackup = accessoriesBackupFilePath(profile);
    const bool haveGames = QFileInfo::exists(gamesBackup);
    const bool haveNotes = QFileInfo::exists(notesBackup);
    if (!haveGames && !haveNotes)
        return {RestoreOutcome::NoBackup, {}};
    // Every copy is complete before any live file is replaced, and the journal finishes a
    // restore the program was killed in the middle of: the lists are never half restored.
    QList<std::pair<QString, QString>> copies;
    if (haveGames)
        copies.append({gamesBackup, collectionFilePath(profile)});
    if (haveNotes)
        copies.append({notesBackup, accessoriesFilePath(profile)});
    const WriteResult r = Journal(dataFolder())
                              .copyFiles(profile.code + QStringLiteral("-restore"),
                                         QStringLiteral("The restore of your %1 backup").arg(profile.code), copies);
    if (!r.ok)
        return {RestoreOutcome::Failed, r.error};
    return {RestoreOutcome::Restored, {}};
}

} // namespace tallyvault
