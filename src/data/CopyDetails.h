// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CatalogueRegions.h"
#include "Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace tallyvault {

// What a collector keeps about one copy, as words in its entry's note, the words the import,
// the details form and a hand typing them all write the same:
//   paid $12.00        the price paid (any price the guides' reader reads)
//   bought 2020-03-01  the purchase date (yyyy-MM-dd, yyyy-MM, yyyy or M/d/yyyy)
//   bought at Funcoland  where it was bought
//   box: torn, manual: yes, inserts: poster
//   PAL                the copy's region: a region word alone, as the lists' region rule reads it
//   Limited Edition    the edition: words naming an edition, or "edition: Platinum Hits"
// The note's items are separated by commas (or the list's " | "); any other item is the note's
// own text. Reading a note and writing it back gives it byte for byte; a note without details
// is just its own text.
class CopyDetails
{
public:
    enum class Field { Note, Paid, Bought, Where, Box, Manual, Inserts, Region, Edition };

    CopyDetails() = default;
    static CopyDetails parse(QStringView note);

    // The note: the items as read, in their order and spacing, then any added ", " apart.
    QString text() const;
    bool hasDetails() const;

    // The value of the field's item ("$12.00" for "paid $12.00"); empty when the note has none.
    // The first item of a kind is the field; a second one is note text.
    QString value(Field field) const;
    // Puts the value in place of the field's item, adds the item at the end when there is none,
    // or takes it out when the value is empty. Not for Note.
    void set(Field field, const QString& value);
    // Adds an item at the end: note text, or a field the note does not hold yet (else note text).
    void append(Field field, const QString& value);
    // The note's own text, its items joined as written, without the details.
    QString rest() const;

    // What the words mean.
    std::optional<Cents> paidCents() const;
    QString paidCurrency() const;
    QDate boughtDate() const; // invalid for a year or month alone, or an unreadable date
    int boughtYear() const;   // 0 when none can be read
    std::optional<Region> region() const;

    // The words of one item ("paid $12.00", "Limited Edition", "edition: Platinum Hits").
    static QString words(Field field, const QString& value);

private:
    struct Item {
        Field field = Field::Note;
        QString value;     // as read from it (or set)
        QString lead;      // blanks before the words
        QString words;     // the item's words as written
        QString trail;     // blanks after them
        QChar separator;   // before the item (',' or '|'); null for the first
    };
    qsizetype indexOf(Field field) const;
    QList<Item> m_items;
};

struct ConsoleProfile;

// An entry taken apart around its note: the game (its catalogue row when it starts with one,
// else the title and publisher), the note, and the condition label, each as written. Joined
// again they give the entry back; a note added to an entry without one goes between the game
// and the condition.
struct EntryNote {
    QString game;
    QString note;
    QString condition;

    QString joined() const;
};
EntryNote splitEntryNote(const QString& entry, const ConsoleProfile& profile, const QString& rowText = {});

// The year and date a purchase date gives: "2020-03-01", "2020-03", "2020", "3/1/2020".
std::optional<std::pair<int, QDate>> readPurchaseDate(QStringView text);

} // namespace tallyvault
