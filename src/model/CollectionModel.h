// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CollectionList.h"
#include "ConsoleProfile.h"
#include "Ownership.h"
#include "TrackedFile.h"

#include <QObject>

#include <future>

namespace tallyvault {

// One console's games list and notes as files: the sorted list, what was last read or
// written of each file, and every change to them. It never writes over a file it could not
// read or over a change made outside the program unless told to; it asks nobody anything:
// each operation returns what happened, and the window asks the user and calls again.
class CollectionModel : public QObject
{
    Q_OBJECT
public:
    explicit CollectionModel(const ConsoleProfile& profile, QObject* parent = nullptr);

    const ConsoleProfile& profile() const { return m_profile; }
    const CollectionList& list() const { return m_list; }
    QString gamesPath() const;
    QString notesPath() const;

    enum class Outcome {
        Written,        // on disk now
        Unreadable,     // the file cannot be read, so nothing may replace it
        ChangedOutside, // another program changed the file since we last read or wrote it
        CannotStore,    // a character Windows-1252 cannot hold
        Duplicate,      // the game is in the list already
        RemovesMost,    // a hand save would remove more than half of the list (and at least 10)
        WriteFailed,
    };
    struct Result {
        Outcome outcome = Outcome::Written;
        QString error;          // Unreadable, CannotStore, WriteFailed: the reason in words
        QString text;           // Written by a save: the file's text now; ChangedOutside: the file's text
        QString duplicateName;  // Duplicate: the game's name as the list holds it
        qsizetype insertedAt = -1; // add: the new entry's index in the list
        bool listReread = false;   // add: the list was taken from disk afresh first
        qsizetype removed = 0;     // RemovesMost: entries the save would remove
        qsizetype before = 0;      // RemovesMost: entries the file holds now
        bool ok() const { return outcome == Outcome::Written; }
    };

    // Reads a file afresh and remembers it. A failed read leaves the file marked unreadable.
    ReadResult readGames();
    ReadResult readNotes();
    // The sorted list from a games file's text; true when the text was in order already
    // (a file the program wrote), so a view of the text shows the list as it is.
    bool fillList(const QString& fileText);
    // Starts sorting a games file's text on a thread of its own; fillList() with the same text
    // takes the result (a load reads the next file meanwhile).
    void startFill(const QString& fileText);

    // Adds one entry to what the file holds now. A game the list has already (by GameKey's
    // rule) is refused as Duplicate unless allowCopy; read again after such an answer, so a
    // change made while the question was open is kept. `known`: what the list owned when last
    // matched (a console tab keeps it), so that only entries changed since are matched again.
    Result add(const QString& entry, bool allowCopy, const Ownership& known = {});
    // Writes typed text as the sorted list (or the notes as typed). Refused as
    // ChangedOutside when the file changed on disk, unless overwrite. A save that would remove
    // more than half of the entries, and at least 10, is refused as RemovesMost unless
    // removalConfirmed; then the list as it was is first kept in the backup history (marked as
    // made before a save), so the save can be undone.
    Result saveGames(const QString& typed, bool overwrite, bool removalConfirmed = false);
    Result saveNotes(const QString& typed, bool overwrite);

    // A file checked against what was last read or written; Changed carries its text. Take
    // it over with adopt*() once it is shown.
    struct Check {
        TrackedFile::DiskState state = TrackedFile::DiskState::Unchanged;
        bool newlyUnreadable = false;
        QString text;
        QString error;
    };
    Check checkGames();
    Check checkNotes();
    void adoptGames();
    void adoptNotes();
    bool gamesUnreadable() const { return m_games.isUnreadable(); }
    bool notesUnreadable() const { return m_notes.isUnreadable(); }

signals:
    // The list now holds other entries: a load, an add, a hand save or a change from outside.
    void changed();

private:
    static Check checkFile(TrackedFile& file, const QString& path);

    const ConsoleProfile& m_profile;
    CollectionList m_list;
    TrackedFile m_games;
    TrackedFile m_notes;
    // A sorting startFill() began, and the text it sorts.
    std::future<CollectionList> m_filling;
    QString m_fillingText;
};

} // namespace tallyvault
