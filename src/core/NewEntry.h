// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace tallyvault {

// The checks and the composition of an entry made from the picker, the note box and the
// condition boxes, before anything is written.
struct NewEntry {
    enum class Problem {
        None,
        TooManyConditions, // more than one condition box ticked
        NothingPicked,     // the picker holds only its bullet
        UnstorablePicker,  // a character Windows-1252 cannot hold, in the picker text
        UnstorableNote,    // ... in the note
    };
    Problem problem = Problem::None;
    QString entry;
    QString badCharacter; // for the two Unstorable problems

    // What the user is told when the entry is refused (not for TooManyConditions, which has
    // its own alert).
    QString refusal() const;
};

// tickedLabels: the labels of the ticked condition boxes, in box order.
NewEntry makeNewEntry(const QString& pickerText, const QString& note, const QStringList& tickedLabels);

// Line breaks (CR LF, a lone CR or LF, Unicode line and paragraph separators) each become one
// blank: an entry is one line of the file.
QString oneLine(const QString& text);

// The game part of an entry: the text before its first " | ", without the bullet.
QString gameName(QStringView entry);
// The same as a view into the entry: a long list is looked through on every add.
QStringView gameNameView(QStringView entry);

} // namespace tallyvault
