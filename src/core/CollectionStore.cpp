#include "CollectionStore.h"

#include "Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tallyvault {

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
        return {false, QStringLiteral("Could not create the data folder \"%1\".").arg(QDir::toNativeSeparators(folder))};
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
                return {false, QStringLiteral("Could not create \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString())};
        }
    }
    return WriteResult::success();
}

ReadResult fillCollectionList(const ConsoleProfile& profile, CollectionList& list)
{
    ReadResult r = readTextFile(collectionFilePath(profile));
    list.fill(r.ok ? splitEntries(r.text) : QStringList());
    return r;
}

WriteResult rewriteCollectionFile(const ConsoleProfile& profile, const CollectionList& list)
{
    return writeTextFileAtomic(collectionFilePath(profile), joinEntries(list.entries()));
}

ReadResult readCollectionFile(const ConsoleProfile& profile)
{
    return readTextFile(collectionFilePath(profile));
}

QString totalText(const ConsoleProfile& profile, qsizetype count)
{
    return profile.totalPrefix + QString::number(count);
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
