// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BackupStore.h"

#include "BackupHistory.h"
#include "Clock.h"
#include "CollectionStore.h"
#include "Folders.h"
#include "Journal.h"
#include "PriceTable.h"
#include "UserFile.h"
#include "WantList.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(BackupStore)
};
} // namespace

QString wantBackupFileName(const ConsoleProfile& profile)
{
    return profile.code + QStringLiteral("wantbackup.txt");
}

QString pricesBackupFileName()
{
    return QStringLiteral("pricesbackup.csv");
}

QString valueHistoryBackupFileName()
{
    return QStringLiteral("value-historybackup.csv");
}

QList<std::pair<QString, QString>> wantAndPriceCopies(const ConsoleProfile& profile, const QString& folder)
{
    QList<std::pair<QString, QString>> copies;
    if (QFileInfo::exists(wantFilePath(profile)))
        copies.append({wantFilePath(profile), folder + wantBackupFileName(profile)});
    if (QFileInfo::exists(pricesFilePath()))
        copies.append({pricesFilePath(), folder + pricesBackupFileName()});
    const QString history = dataFolder() + valueHistoryFileName();
    if (QFileInfo::exists(history))
        copies.append({history, folder + valueHistoryBackupFileName()});
    return copies;
}

WriteResult createBackup(const ConsoleProfile& profile, QStringList* missing, QString* historyProblem)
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
        return { false,
            Texts::tr("There is nothing to back up: the games list and the notes file are both missing.") };
    copies.append(wantAndPriceCopies(profile, dataFolder()));
    const WriteResult r = Journal(dataFolder())
                              .copyFiles(profile.code + QStringLiteral("-backup"),
                                  Texts::tr("The backup of your %1 files").arg(profile.code), copies);
    if (!r.ok)
        return r;
    if (!QFileInfo::exists(wantFilePath(profile)))
        QFile::remove(dataFolder() + wantBackupFileName(profile)); // no wants then: an older copy would bring back stale ones
    const WriteResult kept = recordBackupGeneration(profile, Clock::now());
    if (kept.ok || !historyProblem)
        return kept;
    *historyProblem = QCoreApplication::translate("BackupStore",
                                                  "The backup was made, but its dated copy for \"Older backups\" "
                                                  "could not be kept: %1")
                          .arg(kept.error);
    return WriteResult::success();
}

RestoreResult restoreBackupFiles(const ConsoleProfile& profile, const QString& gamesBackup, const QString& notesBackup)
{
    const bool haveGames = QFileInfo::exists(gamesBackup);
    const bool haveNotes = QFileInfo::exists(notesBackup);
    if (!haveGames && !haveNotes)
        return {RestoreOutcome::NoBackup, {}};
    for (const auto& [wanted, live] : {std::pair{haveGames, collectionFilePath(profile)},
                                       std::pair{haveNotes, accessoriesFilePath(profile)}}) {
        if (const QString problem = writeTargetProblem(live); wanted && !problem.isEmpty())
            return {RestoreOutcome::Failed, problem};
    }
    // A backup that cannot be read stops the restore before anything is kept or replaced.
    for (const auto& [have, backup] : {std::pair{haveGames, gamesBackup}, std::pair{haveNotes, notesBackup}}) {
        QString error;
        if (have && !openUserFile(backup, maxListFileSize, error))
            return {RestoreOutcome::Failed, error};
    }
    // What is about to be replaced is kept first, so that the restore can be undone: each live
    // file the backup replaces by other bytes (an empty one, or one the same as the backup, loses
    // nothing).
    const auto replacedByOther = [](bool have, const QString& live, const QString& backup) {
        if (!have)
            return false;
        QString error;
        const std::optional<QByteArray> now = readUserFile(live, maxListFileSize, error);
        if (!now)
            return QFileInfo::exists(live); // unreadable: keeping it says why
        return !now->isEmpty() && *now != readUserFile(backup, maxListFileSize, error).value_or(QByteArray());
    };
    const bool keepGames = replacedByOther(haveGames, collectionFilePath(profile), gamesBackup);
    const bool keepNotes = replacedByOther(haveNotes, accessoriesFilePath(profile), notesBackup);
    const WriteResult kept = keepGames || keepNotes
        ? recordBackupGeneration(profile, Clock::now(), GenerationKind::BeforeRestore, keepGames, keepNotes)
        : WriteResult::success();
    if (!kept.ok)
        return {RestoreOutcome::Failed,
                QCoreApplication::translate("BackupStore",
                                            "Nothing was restored: your lists as they are could not be kept first, "
                                            "so the restore could not be undone. %1")
                    .arg(kept.error)};
    // Every copy is complete before any live file is replaced, and the journal finishes a
    // restore the program was killed in the middle of: the lists are never half restored.
    QList<std::pair<QString, QString>> copies;
    if (haveGames)
        copies.append({gamesBackup, collectionFilePath(profile)});
    if (haveNotes)
        copies.append({notesBackup, accessoriesFilePath(profile)});
    // The want list and the price guide kept beside the backup, when it holds them. The guide
    // is put back only when none is loaded: a guide loaded since is newer, and other consoles
    // are valued by it too.
    const QString folder = QFileInfo(haveGames ? gamesBackup : notesBackup).path() + QLatin1Char('/');
    if (QFileInfo::exists(folder + wantBackupFileName(profile)))
        copies.append({folder + wantBackupFileName(profile), wantFilePath(profile)});
    if (QFileInfo::exists(folder + pricesBackupFileName()) && !QFileInfo::exists(pricesFilePath()))
        copies.append({folder + pricesBackupFileName(), pricesFilePath()});
    // The value history only grows: one in place holds at least what the backup's does.
    const QString history = dataFolder() + valueHistoryFileName();
    if (QFileInfo::exists(folder + valueHistoryBackupFileName()) && !QFileInfo::exists(history))
        copies.append({folder + valueHistoryBackupFileName(), history});
    const WriteResult r = Journal(dataFolder())
                              .copyFiles(profile.code + QStringLiteral("-restore"),
                                  Texts::tr("The restore of your %1 backup").arg(profile.code), copies);
    if (!r.ok)
        return {RestoreOutcome::Failed, r.error};
    return {RestoreOutcome::Restored, {}};
}

RestoreResult restoreBackup(const ConsoleProfile& profile)
{
    return restoreBackupFiles(profile, collectionBackupFilePath(profile), accessoriesBackupFilePath(profile));
}

} // namespace tallyvault
