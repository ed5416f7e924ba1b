#include "BackupStore.h"

#include "BackupHistory.h"
#include "Clock.h"
#include "CollectionStore.h"
#include "Folders.h"
#include "Journal.h"

#include <QFileInfo>

namespace tallyvault {

WriteResult createBackup(const ConsoleProfile& profile, QStringList* missing)
{
    // Through a journal: a backup is never half old, half new, even when the program is
    // killed between the two files. Games list first, so a notes backup never stands without
    // a games backup.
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
    const WriteResult r = Journal(dataFolder())
        .copyFiles(profile.code + QStringLiteral("-backup"), QStringLiteral("The backup of your %1 files").arg(profile.code),
                   copies);
    return r.ok ? recordBackupGeneration(profile, Clock::now()) : r;
}

RestoreResult restoreBackupFiles(const ConsoleProfile& profile, const QString& gamesBackup, const QString& notesBackup)
{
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

RestoreResult restoreBackup(const ConsoleProfile& profile)
{
    return restoreBackupFiles(profile, collectionBackupFilePath(profile), accessoriesBackupFilePath(profile));
}

} // namespace tallyvault
