// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DataFolderLock.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace tallyvault {

// Opens the data folder for one run of the program, the window's or a command's, in one way:
// the folder must be usable, one program at a time changes it, and what a stopped program left
// half done (a restore, a backup) is finished or undone before anything reads or writes a list.
// Without that, a command writing a list before the next window start would have its change
// replaced when that start finishes an old restore.
class DataFolderSession {
public:
    enum class Access {
        // Changes the folder: holds its lock for the session, or fails while another copy runs.
        Write,
        // Only reads: holds the lock when it is free (and so finishes what was left); beside a
        // running window it reads the files as the window keeps them.
        Read,
        // The window's single-copy guard holds the lock already.
        HeldByCaller,
    };

    struct Opened {
        bool ok = false;
        // Why the folder cannot be used, or who holds it (see heldByOther).
        QString error;
        bool heldByOther = false;
        qint64 holderPid = 0;
        // One sentence per change a stopped program left, now finished or undone.
        QStringList recovered;
        // A problem that does not stop the session (a missing file that could not be made).
        QString warning;
    };

    DataFolderSession();
    ~DataFolderSession();
    DataFolderSession(const DataFolderSession&) = delete;
    DataFolderSession& operator=(const DataFolderSession&) = delete;

    // Checks the folder, takes its lock as `access` asks and finishes what a stopped program
    // left; for the window, also makes the folder's missing list and notes files.
    Opened open(Access access);

    // Whether this session holds the folder's lock (always so after open(Write)).
    bool holdsLock() const;
    // The data folder, ending with '/'.
    QString folder() const { return m_folder; }

private:
    QString m_folder;
    std::unique_ptr<DataFolderLock> m_lock;
};

} // namespace tallyvault
