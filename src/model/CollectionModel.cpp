// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CollectionModel.h"

#include "Background.h"
#include "BackupHistory.h"
#include "Clock.h"
#include "CollectionStore.h"
#include "GameKey.h"
#include "NewEntry.h"
#include "TextEncoding.h"

#include <QCoreApplication>
#include <QHash>

namespace tallyvault {

CollectionModel::CollectionModel(const ConsoleProfile& profile, QObject* parent)
    : QObject(parent)
    , m_profile(profile)
{
}

QString CollectionModel::gamesPath() const
{
    return collectionFilePath(m_profile);
}

QString CollectionModel::notesPath() const
{
    return accessoriesFilePath(m_profile);
}

ReadResult CollectionModel::readGames()
{
    return m_games.read(gamesPath());
}

ReadResult CollectionModel::readNotes()
{
    return m_notes.read(notesPath());
}

void CollectionModel::startFill(const QString& fileText)
{
    m_fillingText = fileText;
    m_filling = runInBackground([fileText] {
        CollectionList sorted;
        sorted.fill(splitEntries(fileText));
        return sorted;
    });
}

bool CollectionModel::fillList(const QString& fileText)
{
    if (m_filling.valid()) {
        CollectionList sorted = m_filling.get();
        // The same text is the same shared buffer, which compares equal at once.
        if (fileText == m_fillingText)
            m_list = std::move(sorted);
        else
            m_list.fill(splitEntries(fileText));
        m_fillingText.clear();
    } else {
        m_list.fill(splitEntries(fileText));
    }
    const bool inOrder = isJoinedEntries(m_list.entries(), fileText);
    emit changed();
    return inOrder;
}

CollectionModel::Result CollectionModel::add(const QString& entry, bool allowCopy, const Ownership& known)
{
    Result result;
    // The entry goes into what the file holds now, which another program may have changed.
    CollectionList updated = m_list;
    ReadResult current;
    switch (m_games.check(gamesPath(), &current)) {
    case TrackedFile::DiskState::Unchanged:
        break;
    case TrackedFile::DiskState::Missing:
        // Gone from disk (a sync tool between delete and create, say): the entries last read
        // are written back with the new one rather than lost.
        result.listReread = true;
        break;
    case TrackedFile::DiskState::Changed:
        updated.fill(splitEntries(current.text));
        result.listReread = true;
        break;
    case TrackedFile::DiskState::Unreadable:
        result.outcome = Outcome::Unreadable;
        result.error = current.error;
        return result;
    }

    if (!allowCopy) {
        const CatalogueIndex& catalogue = CatalogueIndex::forConsole(m_profile.code);
        const Ownership owned(catalogue, updated.entries(), known);
        if (const qsizetype same = findSameGame(owned, GameKey::of(catalogue, entry)); same >= 0) {
            result.outcome = Outcome::Duplicate;
            result.duplicateName = gameName(updated.entries().at(same));
            return result;
        }
    }
    const qsizetype at = updated.insert(entry);
    // One line an entry, so the line Windows-1252 stops at names the entry.
    const EncodeResult encoded = encodeCp1252Lines(updated.entries());
    if (!encoded.ok) {
        result.outcome = Outcome::CannotStore;
        result.error = QCoreApplication::translate("CollectionModel",
            "The entry \"%1\" in Your Games holds \"%2\", a character Tallyvault cannot "
            "store. Nothing was added: change or remove that entry and save first.")
                           .arg(updated.entries().value(encoded.badLine - 1), encoded.badCharacter);
        return result;
    }
    const WriteResult written = m_games.writeBytes(gamesPath(), encoded.bytes);
    if (!written.ok) {
        result.outcome = Outcome::WriteFailed;
        result.error = written.error;
        return result;
    }
    m_list = std::move(updated);
    result.insertedAt = at;
    emit changed();
    return result;
}

namespace {
// Entries of `before` that `after` no longer holds, each copy counted.
qsizetype removedEntries(const QStringList& before, const QStringList& after)
{
    QHash<QString, qsizetype> left;
    for (const QString& e : after)
        ++left[e];
    qsizetype removed = 0;
    for (const QString& e : before) {
        auto it = left.find(e);
        if (it == left.end() || *it == 0)
            ++removed;
        else
            --*it;
    }
    return removed;
}
} // namespace

CollectionModel::Result CollectionModel::saveGames(const QString& typed, bool overwrite, bool removalConfirmed)
{
    Result result;
    // The typed text, read as the file would read it, sorted and written in one go: a failed
    // write leaves the old file whole instead of an unsorted half-step.
    const EncodeResult encoded = encodeCp1252(typed);
    if (!encoded.ok) {
        result.outcome = Outcome::CannotStore;
        result.error = encoded.errorText();
        return result;
    }
    // What the file holds now: the list last read or written, or what another program put there.
    QStringList onDisk = m_list.entries();
    const Check check = checkGames();
    if (check.state == TrackedFile::DiskState::Unreadable) {
        result.outcome = Outcome::Unreadable;
        result.error = check.error;
        return result;
    }
    if (check.state == TrackedFile::DiskState::Changed) {
        if (!overwrite) {
            result.outcome = Outcome::ChangedOutside;
            result.text = check.text;
            return result;
        }
        onDisk = splitEntries(check.text);
    }
    onDisk.removeAll(QString());
    CollectionList updated = m_list;
    updated.fill(splitEntries(typed));
    const QString text = joinEntries(updated.entries());
    // Select all and Delete is one key away from an empty list: a save that removes most of
    // the list is asked about, and the list it replaces is kept where it can be restored.
    const qsizetype removed = removedEntries(onDisk, updated.entries());
    if (removed >= 10 && 2 * removed > onDisk.size()) {
        if (!removalConfirmed) {
            result.outcome = Outcome::RemovesMost;
            result.removed = removed;
            result.before = onDisk.size();
            return result;
        }
        const WriteResult kept =
            recordBackupGeneration(m_profile, Clock::now(), GenerationKind::BeforeSave, true, false);
        if (!kept.ok) {
            result.outcome = Outcome::WriteFailed;
            result.error = QCoreApplication::translate("CollectionModel",
                                                       "Nothing was saved: your list as it is could not be kept "
                                                       "first, so the save could not be undone. %1")
                               .arg(kept.error);
            return result;
        }
    }
    const WriteResult written = m_games.write(gamesPath(), text);
    if (!written.ok) {
        result.outcome = Outcome::WriteFailed;
        result.error = written.error;
        return result;
    }
    m_list = std::move(updated);
    result.text = text;
    emit changed();
    return result;
}

CollectionModel::Result CollectionModel::saveNotes(const QString& typed, bool overwrite)
{
    Result result;
    const EncodeResult encoded = encodeCp1252(typed);
    if (!encoded.ok) {
        result.outcome = Outcome::CannotStore;
        result.error = encoded.errorText();
        return result;
    }
    if (!overwrite) {
        const Check check = checkNotes();
        if (check.state == TrackedFile::DiskState::Unreadable) {
            result.outcome = Outcome::Unreadable;
            result.error = check.error;
            return result;
        }
        if (check.state == TrackedFile::DiskState::Changed) {
            result.outcome = Outcome::ChangedOutside;
            result.text = check.text;
            return result;
        }
    }
    const WriteResult written = m_notes.write(notesPath(), typed);
    if (!written.ok) {
        result.outcome = Outcome::WriteFailed;
        result.error = written.error;
        return result;
    }
    result.text = typed;
    return result;
}

CollectionModel::Check CollectionModel::checkFile(TrackedFile& file, const QString& path)
{
    Check check;
    const bool wasUnreadable = file.isUnreadable();
    ReadResult current;
    check.state = file.check(path, &current);
    check.text = current.text;
    check.error = current.error;
    check.newlyUnreadable = check.state == TrackedFile::DiskState::Unreadable && !wasUnreadable;
    return check;
}

CollectionModel::Check CollectionModel::checkGames()
{
    return checkFile(m_games, gamesPath());
}

CollectionModel::Check CollectionModel::checkNotes()
{
    return checkFile(m_notes, notesPath());
}

void CollectionModel::adoptGames()
{
    m_games.adoptChecked();
}

void CollectionModel::adoptNotes()
{
    m_notes.adoptChecked();
}

} // namespace tallyvault
