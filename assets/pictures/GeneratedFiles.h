// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

namespace tallyvault::art {

// Writes generated pictures below one folder without ever replacing a file that someone
// else put there. The folder keeps a manifest (".generated") with one line per file that
// the generator wrote: its size, its SHA-1, its modification time and its path.
//
// A file is (re)written only when it is absent, or when it is listed and still has the
// listed size and hash, i.e. nobody has touched it since (when size and time both match,
// the hash is taken as read, so a rebuild need not read every card back). Any other file
// at that path, a user's real box art say, is kept and drops out of the manifest for good;
// the one exception is a file identical to what the generator draws now, which is taken
// back as its own (a run cut short before saving its manifest leaves such files).
// Deleting a file lets the generator make it again.
class GeneratedFiles {
public:
    GeneratedFiles(const QString& outputDir, const QString& folder);

    enum class Outcome { Written, Unchanged, Kept, Failed };
    // relativePath is relative to outputDir and lies inside folder.
    Outcome write(const QString& relativePath, const QByteArray& bytes);

    // Files from earlier runs that this run did not offer: deletes them if untouched since
    // (remove), or keeps them listed for a later run. Returns how many were deleted.
    int settleUnoffered(bool remove);
    bool saveManifest();

    int written() const { return m_written; }
    int unchanged() const { return m_unchanged; }
    int kept() const { return m_kept; }
    int failed() const { return m_failed; }

private:
    struct Entry {
        qint64 size = 0;
        QByteArray sha1; // hex
        qint64 modified = 0; // ms since the epoch, as the file system reported it after writing
    };
    static bool isUntouched(const QString& absolutePath, const Entry& entry);
    static qint64 modifiedTime(const QString& absolutePath);

    QString m_outputDir;
    QString m_manifestPath;
    QHash<QString, Entry> m_previous;
    QHash<QString, Entry> m_current;
    QSet<QString> m_offered;
    QSet<QString> m_folders; // already made this run
    int m_written = 0;
    int m_unchanged = 0;
    int m_kept = 0;
    int m_failed = 0;
};

} // namespace tallyvault::art
