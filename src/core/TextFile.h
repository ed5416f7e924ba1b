#pragma once

#include <QString>
#include <QStringList>

#include <utility>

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

// Reads a whole list or notes file, of any length.
ReadResult readTextFile(const QString& path);

// Writes text as Windows-1252, all or nothing: a failure leaves the old file whole.
// Text Windows-1252 cannot hold is refused before anything is written.
WriteResult writeTextFileAtomic(const QString& path, const QString& text);
WriteResult writeBytesAtomic(const QString& path, const QByteArray& bytes);

// A byte copy that replaces the target only once the copy is complete.
WriteResult copyFileAtomic(const QString& from, const QString& to);

// Files that belong together (a list and its notes): none is replaced until every one is
// written in full, so a full disk leaves all of the old ones in place.
struct FileBytes {
    QString path;
    QByteArray bytes;
};
WriteResult writeFilesAtomic(const QList<FileBytes>& files);
WriteResult copyFilesAtomic(const QList<std::pair<QString, QString>>& fromTo);

// A line ends at CR LF or at a lone CR; a lone LF stays inside its entry. The break after
// the last line makes no extra entry.
QStringList splitEntries(const QString& text);
// Every entry, the last included, followed by CR LF.
QString joinEntries(const QStringList& entries);
// Whether text is joinEntries(entries), without building that text (lists run to megabytes).
bool isJoinedEntries(const QStringList& entries, QStringView text);

} // namespace tallyvault
