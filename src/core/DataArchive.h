#pragma once

#include "TextFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace tallyvault {

// The whole data folder in one .zip: every console's list, notes, backups and backup history,
// under the names they have in the folder ("SMS.txt", "Backups/SMS/2026-12-13 11-46-05/…").

// Whether a name (relative, '/' separated) is one of the files the data folder holds.
bool isDataFileName(const QString& name);
// The data folder's own files that exist now, relative names, sorted.
QStringList dataFolderFileNames();

struct ArchiveFile {
    QString name;
    QByteArray bytes;
    QDateTime modified;
};

// A zip holding exactly these files, as bytes; ok false with the library's reason on failure.
struct ZipBytes {
    bool ok = false;
    QByteArray bytes;
    QString error;
};
ZipBytes zipFiles(const QList<ArchiveFile>& files);

// Writes every data-folder file into a new archive at path, replacing it only when complete.
WriteResult writeDataArchive(const QString& path);

constexpr qint64 maxArchiveEntryBytes = 100 * 1024 * 1024;

// An archive read and checked: only known names, no absolute or ".." paths, no entry over
// 100 MB, every text decodable. Any fault refuses the whole archive.
struct DataArchive {
    bool ok = false;
    QString error;
    QList<ArchiveFile> files;

    // One line per console with what the archive holds for it.
    QStringList consoleSummary() const;
};
DataArchive readDataArchive(const QString& path);

// Where the current folder is saved before a restore: beside the data folder.
QString safetyArchivePath(const QDateTime& now);

// Saves the current data folder at safetyPath, then replaces every file the archive holds,
// all of them or none. Files the archive does not hold stay as they are.
WriteResult restoreDataArchive(const DataArchive& archive, const QString& safetyPath);

} // namespace tallyvault
