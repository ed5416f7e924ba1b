// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DataFolderSession.h"

#include "CollectionStore.h"
#include "Folders.h"
#include "Journal.h"

#include <QCoreApplication>
#include <QDir>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DataFolderSession)
};

bool hasJournal(const QString& folder)
{
    return !QDir(folder).entryList({QLatin1Char('*') + Journal::journalSuffix()}, QDir::Files).isEmpty();
}
} // namespace

DataFolderSession::DataFolderSession() : m_folder(dataFolder()) {}

DataFolderSession::~DataFolderSession() = default;

bool DataFolderSession::holdsLock() const
{
    return m_lock && m_lock->isLocked();
}

DataFolderSession::Opened DataFolderSession::open(Access access)
{
    Opened opened;
    if (const QString problem = dataFolderProblem(); !problem.isEmpty()) {
        opened.error = problem;
        return opened;
    }
    m_folder = dataFolder();
    if (access != Access::HeldByCaller) {
        // The lock lives in the folder: a first run from the command line makes it.
        if (access == Access::Write && !QDir().mkpath(m_folder)) {
            opened.error = Texts::tr("Could not create the data folder \"%1\".").arg(QDir::toNativeSeparators(m_folder));
            return opened;
        }
        if (!QDir(m_folder).exists()) {
            // Nothing kept yet, so nothing was left half done: an empty collection to read.
            opened.ok = true;
            return opened;
        }
        m_lock = std::make_unique<DataFolderLock>(m_folder);
        switch (m_lock->tryLock()) {
        case DataFolderLock::Outcome::Locked:
            break;
        case DataFolderLock::Outcome::HeldByOther:
            opened.heldByOther = true;
            opened.holderPid = m_lock->holderPid();
            opened.error = Texts::tr("Tallyvault is running on \"%1\" (process %2).")
                               .arg(QDir::toNativeSeparators(m_folder))
                               .arg(opened.holderPid);
            if (access == Access::Write)
                return opened;
            // The running window finished what was left when it started; a journal there now
            // is one of its own changes under way.
            opened.ok = true;
            if (hasJournal(m_folder))
                opened.warning = Texts::tr("The running Tallyvault is restoring or backing up right now: what "
                                           "follows may show part of the lists before it and part after.");
            return opened;
        case DataFolderLock::Outcome::Unwritable:
            opened.error = m_lock->error();
            if (access == Access::Write)
                return opened;
            // A folder this user cannot write is still read; nothing can be finished in it.
            opened.error.clear();
            opened.ok = true;
            if (hasJournal(m_folder))
                opened.warning = Texts::tr("A restore or backup in \"%1\" was left half done and cannot be "
                                           "finished here: the folder cannot be written.")
                                     .arg(QDir::toNativeSeparators(m_folder));
            return opened;
        }
    }

    opened.recovered = Journal(m_folder).recover();
    // The window shows every console's files, so it makes them; a command writes only the
    // files it changes.
    if (access == Access::HeldByCaller) {
        const WriteResult files = ensureDataFiles();
        if (!files.ok)
            opened.warning = files.error;
    }
    opened.ok = true;
    return opened;
}

} // namespace tallyvault
