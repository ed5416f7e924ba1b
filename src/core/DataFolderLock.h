// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLockFile>
#include <QString>

namespace tallyvault {

// One program per data folder: two copies writing the same lists would drop each other's
// entries. The lock is a file in the data folder; a lock that holds no live process (an empty
// file left by a power cut, content that cannot be read, the number of a process that has
// ended or is another program) is taken over.
class DataFolderLock {
public:
    explicit DataFolderLock(const QString& dataFolder);

    enum class Outcome {
        Locked, // this process holds the folder now
        HeldByOther, // a live copy of the program holds it; see holderPid()
        Unwritable, // the lock cannot be made or replaced; see error()
    };
    Outcome tryLock();
    void unlock();
    bool isLocked() const { return m_lock.isLocked(); }

    qint64 holderPid() const { return m_holderPid; }
    // For the user: names the lock file and the reason.
    QString error() const { return m_error; }
    QString path() const { return m_path; }

    static QString lockFileName() { return QStringLiteral("Tallyvault.lock"); }

private:
    // Whether the lock file on disk is one no live process holds, and may be removed.
    bool isStale();

    QString m_folder;
    QString m_path;
    QLockFile m_lock;
    qint64 m_holderPid = 0;
    QString m_error;
};

} // namespace tallyvault
