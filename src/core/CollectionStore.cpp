// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CollectionStore.h"

#include "BackupStore.h"
#include "DataFileNames.h"
#include "DataFolderLock.h"
#include "Folders.h"
#include "Journal.h"
#include "PriceTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CollectionStore)
};
} // namespace

QString collectionFilePath(const ConsoleProfile& profile)
{
    return dataFolder() + profile.collectionFileName();
}

QString accessoriesFilePath(const ConsoleProfile& profile)
{
    return dataFolder() + profile.accessoriesFileName();
}

QString collectionBackupFilePath(const ConsoleProfile& profile)
{
    return dataFolder() + profile.collectionBackupFileName();
}

QString accessoriesBackupFilePath(const ConsoleProfile& profile)
{
    return dataFolder() + profile.accessoriesBackupFileName();
}

WriteResult ensureDataFiles()
{
    const QString folder = dataFolder();
    if (!QDir().mkpath(folder))
        return { false,
            Texts::tr("Could not create the data folder \"%1\".").arg(QDir::toNativeSeparators(folder)) };
    for (const ConsoleProfile& p : consoleProfiles()) {
        for (const QString& name : {p.collectionFileName(), p.accessoriesFileName()}) {
            const QString path = folder + name;
            // Only a name that is truly free is created: a FIFO, a folder or a link (even one
            // whose target is gone) is the user's, and reading it reports what is wrong.
            const QFileInfo info(path);
            if (info.exists() || info.isSymLink())
                continue;
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                return { false,
                    Texts::tr("Could not create \"%1\": %2")
                        .arg(QDir::toNativeSeparators(path), file.errorString()) };
        }
    }
    return WriteResult::success();
}

WriteResult rewriteCollectionFile(const ConsoleProfile& profile, const CollectionList& list)
{
    return writeTextFileAtomic(collectionFilePath(profile), joinEntries(list.entries()));
}

namespace {
#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity fileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity fileNameCase = Qt::CaseSensitive;
#endif

// The path with every symbolic link resolved, as far as the file or its folder exists. A link
// whose target is not there yet is followed too: a save through it would create that target.
QString resolvedPath(const QString& path)
{
    QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    for (int hops = 0; hops < 40 && info.isSymLink() && !info.exists(); ++hops)
        info = QFileInfo(QDir::cleanPath(info.symLinkTarget()));
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : folder + QLatin1Char('/') + info.fileName();
}
} // namespace

bool leadsToOneOf(const QString& path, const QStringList& files)
{
    const QString target = resolvedPath(path);
    for (const QString& file : files)
        if (target.compare(resolvedPath(file), fileNameCase) == 0)
            return true;
    return false;
}

bool isLiveDataFile(const QString& path)
{
    QStringList live;
    for (const ConsoleProfile& p : consoleProfiles())
        live << collectionFilePath(p) << accessoriesFilePath(p);
    return leadsToOneOf(path, live);
}

bool isDataFolderFile(const QString& path)
{
    if (isLiveDataFile(path))
        return true;
    const QString folder = resolvedPath(dataFolder()) + QLatin1Char('/');
    const QString target = resolvedPath(path);
    if (!target.startsWith(folder, fileNameCase))
        return false;
    const QString name = target.mid(folder.size());
    const auto endsWith = [&name](const QString& suffix) { return name.endsWith(suffix, fileNameCase); };
    const auto is = [&name](const QString& own) { return name.compare(own, fileNameCase) == 0; };
    // The history is the program's alone, whatever a file in it is called.
    return isDataFileName(name) || name.startsWith(QStringLiteral("Backups/"), fileNameCase)
        || endsWith(Journal::journalSuffix()) || endsWith(Journal::pendingSuffix())
        || endsWith(Journal::rejectedSuffix()) || is(DataFolderLock::lockFileName())
        || is(valueHistoryFileName()) || is(pricesFileName()) || is(pricesBackupFileName());
}

QString exportTargetProblem(const QString& path)
{
    const QString native = QDir::toNativeSeparators(path);
    if (isLiveDataFile(path))
        return QCoreApplication::translate("CollectionStore",
                                           "\"%1\" is one of Tallyvault's own games lists or notes files, which an "
                                           "export must not replace. Nothing was saved: choose another name or folder.")
            .arg(native);
    if (isDataFolderFile(path))
        return QCoreApplication::translate("CollectionStore",
                                           "\"%1\" is one of Tallyvault's own data files (a backup, the backup "
                                           "history, a want list, the prices, the value history, a journal, a file "
                                           "being written or the lock), which an export must not replace. Nothing "
                                           "was saved: choose another name or folder.")
            .arg(native);
    return {};
}

QString totalText(const ConsoleProfile& profile, qsizetype count)
{
    return shownText(profile.totalPrefix) + QString::number(count);
}

QString composeEntry(const QString& pickerText, const QString& note, const QString& label)
{
    const QString bar = QStringLiteral(" | ");
    QString entry = pickerText;
    if (!note.isEmpty())
        entry += bar + note;
    if (!label.isEmpty())
        entry += bar + label;
    return entry;
}

} // namespace tallyvault
