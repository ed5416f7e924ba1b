// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TextFile.h"
#include "UserFile.h"

#include <QByteArray>
#include <QDateTime>

namespace tallyvault {

// What the program last read from, or wrote to, one list or notes file. Before a write it
// tells whether the file is still that, so that a change made by another program (an editor,
// a sync tool, a second copy of Tallyvault) is never overwritten unseen.
class TrackedFile
{
public:
    enum class DiskState {
        Unchanged,  // what we last read or wrote
        Changed,    // readable, and different (or never read successfully before)
        Missing,    // no file there any more: nothing on disk can be lost
        Unreadable, // cannot be read; nothing may replace it
    };

    // Reads the file. On success what was read is remembered; on failure the file counts as
    // unreadable until a later read succeeds. A missing file reads as empty.
    ReadResult read(const QString& path);
    // Writes atomically; on success what was written is remembered.
    WriteResult write(const QString& path, const QString& text);
    // The same for text the caller has encoded already.
    WriteResult writeBytes(const QString& path, const QByteArray& bytes);

    // The file's identity (device, inode), size and times first; only when those cannot tell
    // (they moved, or a change could hide within the file system's time stamp resolution) are
    // the bytes read and compared. When it is Changed (or Unreadable), `current` receives the
    // text (or the reason), so callers need no second read.
    DiskState check(const QString& path, ReadResult* current = nullptr);
    // The content the last check() read is what the program now holds (it took it over).
    void adoptChecked();

    // The last read failed (and no read or write has succeeded since).
    bool isUnreadable() const { return !m_readError.isEmpty(); }
    QString readError() const { return m_readError; }

    using Stamp = FileStamp;

private:
    std::optional<QByteArray> readStamped(const QString& path, Stamp& stamp, QString& error) const;
    void remember(const Stamp& stamp, const QByteArray& hash, const QString& path);
    void forgetOnFailedRead(const QString& error);

    bool m_known = false;
    Stamp m_stamp;
    // Whether any later write would show in the stamp; when not, the next check compares bytes.
    bool m_stampTells = false;
    QByteArray m_hash; // of the bytes: the same bytes always read as the same text
    QString m_readError;
    // What the last check() read, for adoptChecked().
    Stamp m_checkedStamp;
    QString m_checkedPath;
    QByteArray m_checkedBytes;
};

} // namespace tallyvault
