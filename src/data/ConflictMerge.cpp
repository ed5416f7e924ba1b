// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConflictMerge.h"

#include "BackupHistory.h"
#include "CollectionImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ConflictMerge)
};
} // namespace

ConflictMergeResult mergeConflictCopy(const ConflictCopy& copy, const QDateTime& made)
{
    ConflictMergeResult result;
    const ConsoleProfile* profile = profileByCode(copy.code);
    if (!profile) {
        result.error = Texts::tr("\"%1\" belongs to no console.").arg(QDir::toNativeSeparators(copy.path));
        return result;
    }
    // Both files as they are now: the list may have changed since the copy was first looked at.
    const ConflictCopy now = readConflictCopy(copy.code, copy.path);
    if (!now.error.isEmpty()) {
        result.error = now.error;
        return result;
    }
    if (now.lacking.isEmpty()) {
        result.ok = true;
        return result;
    }
    const WriteResult kept
        = recordBackupGeneration(*profile, made, GenerationKind::SyncConflict, true, false, copy.path);
    if (!kept.ok) {
        result.error = kept.error;
        return result;
    }
    CollectionImportPlan plan;
    plan.ok = true;
    plan.consoles.append({copy.code, now.lacking, 0, 0});
    const ImportWriteResult written = writeCollectionImport(plan);
    if (!written.ok) {
        result.error = written.error;
        return result;
    }
    result.ok = true;
    result.added = now.lacking;
    return result;
}

bool removeConflictCopy(const ConflictCopy& copy, QString* error)
{
    QFile file(copy.path);
    if (file.remove())
        return true;
    if (error)
        *error = Texts::tr("Could not remove \"%1\": %2").arg(QDir::toNativeSeparators(copy.path), file.errorString());
    return false;
}

} // namespace tallyvault
