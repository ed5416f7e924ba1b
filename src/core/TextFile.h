// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace tallyvault {

struct ReadResult {
    bool ok = false;
    QString text;
    QString error; // for the user: names the file and the system's reason
};

struct WriteResult {
    bool ok = false;
    QString error; // for the user: names the file and the system's reason

    static WriteResult success() { return {true, {}}; }
};

// Lists and notes are text a person types; anything bigger is not one of them.
constexpr qint64 maxListFileSize = 64 * 1024 * 1024;

// Reads a whole list or notes file up to maxListFileSize. Anything but a regular file (a
// folder, a FIFO, a device) is refused, as is a bigger file: ok = false and the reason.
ReadResult readTextFile(const QString& path);
// The same rules for the bytes of any list, notes or backup file: on failure an empty
// optional and the reason for the user in `error`.
std::optional<QByteArray> readFileBytes(const QString& path, QString& error);

// Whether anything is at path, a dangling link too.
bool fileOrLinkExists(const QString& path);

// A file of the data folder that is there only once made (the prices, their history): none is
// an empty, ok `Read`; one that cannot be read has `exists` and the reason in `error`; else its
// bytes go to `parse`. `Read` has the members ok, exists and error.
template <typename Read, typename Parse>
Read readOptionalFile(const QString& path, Parse parse)
{
    if (!fileOrLinkExists(path)) {
        Read none;
        none.ok = true;
        return none;
    }
    Read failed;
    const std::optional<QByteArray> bytes = readFileBytes(path, failed.error);
    if (!bytes) {
        failed.exists = true;
        return failed;
    }
    return parse(*bytes);
}

// Why nothing may be saved at path: a folder, a device, a FIFO or a socket there (or at the end
// of a link) would be replaced by a plain file or never take the write. Empty for a regular
// file or a free name. Every save below asks it first.
QString writeTargetProblem(const QString& path);

// Writes text as Windows-1252, all or nothing: a failure leaves the old file whole.
// Text Windows-1252 cannot hold is refused before anything is written.
WriteResult writeTextFileAtomic(const QString& path, const QString& text);
WriteResult writeBytesAtomic(const QString& path, const QByteArray& bytes);

// Files that belong together (a list and its notes): none is replaced until every one is
// written in full, so a full disk leaves all of the old ones in place.
struct FileBytes {
    QString path;
    QByteArray bytes;
};
WriteResult writeFilesAtomic(const QList<FileBytes>& files);

// A line ends at CR LF, at a lone CR or at a lone LF (files from other editors use any of
// them). The break after the last line makes no extra entry.
QStringList splitEntries(const QString& text);
// Every entry, the last included, followed by CR LF.
QString joinEntries(const QStringList& entries);
// Whether text is joinEntries(entries), without building that text (lists run to megabytes).
bool isJoinedEntries(const QStringList& entries, QStringView text);

} // namespace tallyvault
