// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DataFileNames.h"
#include "TextFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tallyvault {

// The whole data folder in one .zip: every console's list, notes, backups and backup history,
// under the names they have in the folder ("SMS.txt", "Backups/SMS/2026-12-13 11-46-05/…").

// The data folder's own regular files that exist now, relative names, sorted. A FIFO, a device
// or a folder under one of the names is not one of them (and a whole restore leaves it alone).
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
// Each file is read through the guard for user files; a path that is one of the data folder's
// own files is refused.
WriteResult writeDataArchive(const QString& path);

// What an archive may hold, matched to what the program writes: each file no bigger than a
// list may be (the list files' own limit), at most 1 GB in all, no entry compressed more than
// any list text is (a zip bomb is), and no more files than a data folder with its history has.
constexpr qint64 maxArchiveEntryBytes = maxListFileSize;
constexpr qint64 maxArchiveTotalBytes = 1024LL * 1024 * 1024;
constexpr qint64 maxCompressionRatio = 200;
int maxArchiveFiles();

struct ArchiveEntry {
    QString name;
    qint64 size = 0;
    QDateTime modified;
    qsizetype entries = 0; // lines of the file, as a list counts its entries
    QByteArray hash;       // of its bytes, to tell whether it would change a file
};

// An archive read and checked, entry by entry without keeping them: only the data folder's
// own names, no absolute or ".." paths, no name twice, and the limits above, the decompressed
// bytes counted (a size the directory understates shows). Any bytes a list file may hold are
// accepted, as the list reading accepts them. Any fault refuses the whole archive.
struct DataArchive {
    bool ok = false;
    QString error;
    QString path;
    QList<ArchiveEntry> files;

    // One line per console with what the archive holds for it.
    QStringList consoleSummary() const;
};
DataArchive readDataArchive(const QString& path);

// The bytes of one file of an archive (checked as readDataArchive checks it).
std::optional<QByteArray> readArchiveFile(const QString& archivePath, const QString& name, QString& error);

// Where the current folder is saved before a restore: beside the data folder.
QString safetyArchivePath(const QDateTime& now);

// Reads the archive again and, when it still passes, saves the current data folder at
// safetyPath, keeps every console's list and notes about to be replaced by other bytes as a
// generation of the history marked as made before a restore, then replaces every file the archive holds, all of
// them or none, through one journal (a stop half-way is finished or undone at the next start).
// A name that is held by something other than a regular file (a FIFO, a folder) is left alone
// and added to `leftAlone`. Files the archive does not hold stay as they are.
WriteResult restoreDataArchive(const DataArchive& archive, const QString& safetyPath,
                               QStringList* leftAlone = nullptr);

} // namespace tallyvault
