#include "BackupHistory.h"

#include "BackupStore.h"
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
    // Both files of the generation are written in full before either is put in place; a file
    // missing from the data folder is left out, as the backup itself leaves it out.
    QList<FileBytes> files;
    for (const auto& [from, name] : {std::pair{collectionFilePath(profile), profile.collectionBackupFileName()},
                                     std::pair{accessoriesFilePath(profile), profile.accessoriesBackupFileName()}}) {
        if (!QFileInfo::exists(from))
            continue;
        QString error;
        const std::optional<QByteArray> bytes = readFileBytes(from, error);
        if (!bytes)
            return {false, error};
        files.append({folder + name, *bytes});
    }
    for (const auto& [from, to] : wantAndPriceCopies(profile, folder)) {
        QString error;
        const std::optional<QByteArray> bytes = readFileBytes(from, error);
        if (!bytes)
            return {false, error};
        files.append({to, *bytes});
    }
    const WriteResult copied = writeFilesAtomic(files);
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
    return restoreBackupFiles(profile, generation.folder + profile.collectionBackupFileName(),
                              generation.folder + profile.accessoriesBackupFileName());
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
