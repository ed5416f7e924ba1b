// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConflictCopies.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tallyvault {

struct ConflictMergeResult {
    bool ok = false;
    QStringList added; // the entries written into the list
    QString error;     // for the user; the list is then as it was
};

// Adds the entries a sync tool's conflict copy holds that the console's list lacks, as they
// are now, in one all-or-nothing write of the list (sorted as the program sorts). The copy is
// first kept in the console's backup history, stamped `made`; it stays where it is.
ConflictMergeResult mergeConflictCopy(const ConflictCopy& copy, const QDateTime& made);

// Removes a conflict copy once the user has said so. Fails, naming the file, when it cannot.
bool removeConflictCopy(const ConflictCopy& copy, QString* error);

} // namespace tallyvault
