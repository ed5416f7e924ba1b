// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

class QFile;

namespace tallyvault {

// The one guard every read of a user's file goes through (lists, notes, backups, history,
// spreadsheets, archives, pictures): only a regular file is read, never more than a limit,
// and the open never waits (a FIFO would wait for a writer for ever, /dev/zero never ends).

// What the system says about a file, following symbolic links. Two stamps are equal when the
// file was neither replaced (device, inode), resized nor written (modification time) between
// them; the status-change time also moves on a rename or a change of permissions.
struct FileStamp {
    bool exists = false;
    bool regular = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0; // since the epoch
    qint64 changedNs = 0;  // status change
    bool operator==(const FileStamp&) const = default;
};
FileStamp fileStamp(const QString& path);

// Opens a regular file for reading without blocking, after checking what was opened (the
// path may be swapped between a check and the open). nullptr and the reason for the user,
// naming the file, when it is no regular file, larger than maxBytes, or cannot be opened.
std::unique_ptr<QFile> openUserFile(const QString& path, qint64 maxBytes, QString& error);

enum class Settle {
    Yes, // a file another program may be writing in place: read it once it is still
    No,  // a file only this program writes, always whole (a journal, a pending copy)
};

// Reads a whole user file through openUserFile. A file that changes while it is read, or
// whose last change is so recent that its writer may not be done (a tool that truncates,
// writes part, pauses and writes the rest), is read again once it has been still for
// settleTime(); one that never settles is refused with a reason rather than read half.
// Files this program wrote itself are known and never waited for.
std::optional<QByteArray> readUserFile(const QString& path, qint64 maxBytes, QString& error,
                                       Settle settle = Settle::Yes);

// How long a file must be still before it counts as written in full, and how long a read
// waits for that at most.
int settleTimeMs();
int settleLimitMs();
void setSettleTimeForTests(int ms); // 0: the program's own

// Files this program wrote are remembered by their stamp, so that reading them back at once
// (the reload after a restore, say) does not wait for them to settle.
void rememberOwnWrite(const QString& path);

} // namespace tallyvault
