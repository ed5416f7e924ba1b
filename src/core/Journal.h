// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TextFile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace tallyvault {

// Replaces a group of files that belong together (a console's games list and notes, their
// backups, or every file of a whole restore) so that they are never left part old, part new,
// even when the program is killed half-way: every new file is first written in full beside its
// target ("<target>.pending"), then a journal naming them is written, then each is renamed over
// its target, and the journal goes last. A journal found at the next start is finished by
// recover(). A target that is a symbolic link is replaced through the link, so a list kept in
// a synced folder stays there.
//
// A journal may only name its own files: "<CODE>-restore.journal" the console's list and notes,
// "<CODE>-backup.journal" their backups, "Tallyvault-restore.journal" the data folder's own
// files; each pending file is its target's name with ".pending". Anything else is never obeyed:
// recover() sets such a journal aside as "….rejected" and says so.
class Journal
{
public:
    // `folder` holds the journals and every file they name; it ends with '/'.
    explicit Journal(const QString& folder);

    // Copies each source file over its target, all or nothing. `name` names the journal (one
    // per group of files): "<CODE>-restore" or "<CODE>-backup". `what` is kept in the journal
    // for a person reading it; what the user is told comes from the name.
    WriteResult copyFiles(const QString& name, const QString& what,
                          const QList<std::pair<QString, QString>>& fromTo) const;

    // Writes every target anew, all or nothing, where the new files are made one at a time by
    // `write` (given the target's index and the path to write it to; one file open at a time).
    // Targets are relative to the folder and may lie in its sub-folders. The journal is written
    // first, marked as preparing: a start that finds it so removes the new files and says the
    // change was undone; once every new file is written it is marked as replacing, and a start
    // that finds it so finishes the change.
    using FileWriter = std::function<WriteResult(qsizetype index, const QString& pendingPath)>;
    WriteResult replaceFiles(const QString& name, const QString& what, const QStringList& targets,
                             const FileWriter& write) const;

    // Finishes (or undoes, when it never got past preparing) every group of replacements a
    // stopped program left, sets aside journals that are damaged or name files not their own,
    // and removes new files no journal announced (their targets were not touched). Returns one
    // sentence for the user per journal found.
    QStringList recover() const;

    // Tests stop copyFiles() and replaceFiles() as a killed program would, after step 1 (new
    // files written), 2 (journal marked as replacing), 2 + n (n files renamed); 0: never.
    static void stopAfterStepForTests(int step);

    static QString pendingSuffix() { return QStringLiteral(".pending"); }
    static QString journalSuffix() { return QStringLiteral(".journal"); }
    static QString rejectedSuffix() { return QStringLiteral(".rejected"); }
    static QString wholeRestoreName() { return QStringLiteral("Tallyvault-restore"); }

private:
    WriteResult finish(const QString& journalName, const QStringList& targets) const;
    void rollBack(const QString& journalName, const QStringList& targets) const;
    QString setAside(const QString& name) const;
    WriteResult writeJournal(const QString& journalName, const QString& what, const QStringList& targets,
                             bool preparing) const;
    WriteResult refuseTargets(const QString& journalName, const QStringList& targets) const;

    QString m_folder;
};

} // namespace tallyvault
