#pragma once

#include "TextFile.h"

#include <QString>
#include <QStringList>

#include <utility>

namespace tallyvault {

// Replaces a group of files that belong together (a console's games list and notes, or their
// backups) so that they are never left part old, part new, even when the program is killed
// half-way: every new file is first written in full beside its target, then a journal naming
// them is written, then each is renamed over its target, and the journal goes last. A journal
// found at the next start is finished by recover().
class Journal
{
public:
    // `folder` holds the journals and every file they name; it ends with '/'.
    explicit Journal(const QString& folder);

    // Copies each source file over its target, all or nothing. `name` names the journal (one
    // per group of files); `what` is said to the user if the copy has to be finished later,
    // e.g. "The restore of your SMS backup".
    WriteResult copyFiles(const QString& name, const QString& what,
                          const QList<std::pair<QString, QString>>& fromTo) const;

    // Finishes every group of replacements a stopped program left unfinished, and discards
    // new files that were never announced by a journal (their targets were not touched).
    // Returns one sentence for the user per journal found.
    QStringList recover() const;

    // Tests stop copyFiles() as a killed program would, after step 1 (new files written),
    // 2 (journal written), 2 + n (n files renamed); 0: never.
    static void stopAfterStepForTests(int step);

    static QString pendingSuffix() { return QStringLiteral(".pending"); }
    static QString journalSuffix() { return QStringLiteral(".journal"); }

private:
    struct Replacement {
        QString pending; // file names inside the folder
        QString target;
    };
    WriteResult finish(const QString& journalName, const QList<Replacement>& replacements) const;

    QString m_folder;
};

} // namespace tallyvault
