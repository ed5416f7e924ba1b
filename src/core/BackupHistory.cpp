#include "BackupHistory.h"

#include "CollectionStore.h"
#include "Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace tallyvault {

namespace {
const QString stampFormat = QStringLiteral("yyyy-MM-dd HH-mm-ss");

QDateTime stampTime(const QString& name)
{
    if (name.size() != stampFormat.size())
        return {};
    return QDateTime::fromString(name, stampFormat);
}
} // namespace

QString backupHistoryFolder(const ConsoleProfile& profile)
{
    return dataFolder() + QStringLiteral("Backups/") + profile.code + QLatin1Char('/');
}

QString generationFolderName(const QDateTime& made)
{
    return made.toString(stampFormat);
}

WriteResult recordBackupGeneration(const ConsoleProfile& profile, const QDateTime& made)
{
    const QString folder = backupHistoryFolder(profile) + generationFolderName(made) + QLatin1Char('/');
    if (!QDir().mkpath(folder))
        return {false, QStringLiteral("Could not create the backup folder \"%1\".").arg(QDir::toNativeSeparators(folder))};
    const WriteResult copied = copyFilesAtomic({{collectionFilePath(profile), folder + profile.collectionBackupFileName()},
                                                {accessoriesFilePath(profile), folder + profile.accessoriesBackupFileName()}});
    if (!copied.ok)
        return copied;
    // Only whole generations beyond the newest ones go; a folder that is not a generation stays.
    const QList<BackupGeneration> all = backupGenerations(profile);
    for (qsizetype i = keptGenerations; i < all.size(); ++i)
        QDir(all.at(i).folder).removeRecursively();
    return WriteResult::success();
}

QList<BackupGeneration> backupGenerations(const ConsoleProfile& profile)
{
    QList<BackupGeneration> out;
    const QDir dir(backupHistoryFolder(profile));
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed)) {
        const QDateTime made = stampTime(name);
        if (!made.isValid())
            continue;
        BackupGeneration g;
        g.made = made;
        g.folder = dir.filePath(name) + QLatin1Char('/');
        const ReadResult games = readTextFile(g.folder + profile.collectionBackupFileName());
        g.games = games.ok ? splitEntries(games.text).size() : 0;
        const QFileInfo notes(g.folder + profile.accessoriesBackupFileName());
        g.notesBytes = notes.isFile() ? notes.size() : -1;
        out.append(g);
    }
    return out;
}

RestoreResult restoreBackupGeneration(const ConsoleProfile& profile, const BackupGeneration& generation)
{
    const QString games = generation.folder + profile.collectionBackupFileName();
    const QString notes = generation.folder + profile.accessoriesBackupFileName();
    QList<std::pair<QString, QString>> copies;
    if (QFileInfo::exists(games))
        copies.append({games, collectionFilePath(profile)});
    if (QFileInfo::exists(notes))
        copies.append({notes, accessoriesFilePath(profile)});
    if (copies.isEmpty())
        return {RestoreOutcome::NoBackup, {}};
    const WriteResult r = copyFilesAtomic(copies);
    if (!r.ok)
        return {RestoreOutcome::Failed, r.error};
    return {RestoreOutcome::Restored, {}};
}

std::optional<QDateTime> designedBackupDate(const ConsoleProfile& profile)
{
    for (const QString& path : {collectionBackupFilePath(profile), accessoriesBackupFilePath(profile)}) {
        const QFileInfo info(path);
        if (info.isFile())
            return info.lastModified();
    }
    return std::nullopt;
}

QString backupDateText(const QDateTime& made)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(made, QStringLiteral("M/d/yyyy")) + QStringLiteral(" at ")
        + english.toString(made, QStringLiteral("h:mm AP"));
}

QString restoreQuestion(const std::optional<QDateTime>& made)
{
    QString first = QStringLiteral("You're about to delete your lists and replace them with your backups");
    if (made)
        first += QStringLiteral(" made on ") + backupDateText(*made);
    return first + QStringLiteral(".\r\n\r\nTallyvault will now restore your backups.");
}

} // namespace tallyvault
