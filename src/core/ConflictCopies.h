// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tallyvault {

// A copy a file-syncing tool left beside a games list when the list was changed in two places
// at once: Syncthing's "SMS.sync-conflict-20261201-101010-ABCDEFG.txt", Dropbox's and
// Nextcloud's "SAT (conflicted copy 2026-12-01).txt", ownCloud's "GEN_conflict-20261201-101010.txt",
// Seafile's "DC (SFConflict someone 2026-12-01-10-10-10).txt". The program never reads such a copy
// as the list; it tells the user, who decides what to keep.
struct ConflictCopy {
    QString code;    // the console whose list it copies
    QString path;    // where the copy is
    qsizetype missing = 0; // entries it holds that the list lacks (each copy counts)
    QStringList lacking;   // those entries, in the copy's order
    QString error;   // the copy or the list could not be read: why, naming the file
};

// Whether `fileName` is a conflict copy of the file "<baseName>.<suffix>".
bool isConflictCopyName(const QString& fileName, const QString& baseName, const QString& suffix);

// Every conflict copy of the six games lists, looked for beside each list and, for a list that
// is a symbolic link, beside the file it leads to; in tab order, then by name.
QList<ConflictCopy> findConflictCopies();

// The copy at `path` of the console's list, read again now against the list as it is now.
ConflictCopy readConflictCopy(const QString& code, const QString& path);

// One sentence per copy, for the command line (prefixed by the console's code) or the window.
QString conflictCopyLine(const ConflictCopy& copy);

} // namespace tallyvault
