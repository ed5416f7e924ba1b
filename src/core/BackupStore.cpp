#include "BackupStore.h"

#include "CollectionStore.h"

#include <QFileInfo>

namespace tallyvault {

WriteResult createBackup(const ConsoleProfile& profile, QStringList* missing)
{
    // Both copies are complete before either replaces its backup: a backup is never half old,
    // half new. Games list first, so a notes backup never stands without a games backup.
    QList<std::pair<QString, QString>> copies{{collectionFilePath(profile), collectionBackupFilePath(profile)},
                                              {accessoriesFilePath(profile), accessoriesBackupFilePath(profile)}};
    // A file deleted while the program runs is no reason to refuse backing up the other one.
    copies.removeIf([missing](const std::pair<QString, QString>& copy) {
        const QFileInfo from(copy.first);
        // Not when the data folder itself is gone: that failure is reported as it is.
        const bool gone = !from.exists() && !from.isSymLink() && QFileInfo(from.absolutePath()).isDir();
        if (gone && missing)
            missing->append(copy.first);
        return gone;
    });
    if (copies.isEmpty())
        return {false, QStringLiteral("There is nothing to back up: the games list and the notes file are both missing.")};
    return copyFilesAtomic(copies);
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
