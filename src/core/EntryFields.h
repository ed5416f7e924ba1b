// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tallyvault {

// One games-list entry taken apart: "• Title | Publisher | note… | Condition".
struct EntryFields {
    QString title;     // without the leading bullet
    QString publisher;
    QString note;      // everything between publisher and condition, " | " included
    QString condition; // one of the console's five labels as stored, or empty
    bool ownsCatalogueRow = false;

    bool operator==(const EntryFields&) const = default;
};

// Whether a whole entry owns one of the console's catalogue rows (the catalogue's own rule).
using OwnsRow = std::function<bool(const QString& entry)>;

// The fields of an entry; `ownsRow`, when given, decides whether it owns a catalogue row.
EntryFields parseEntry(const QString& entry, const ConsoleProfile& profile, const OwnsRow& ownsRow = {});

// The entry the fields make, the inverse of parseEntry for every entry the program composes.
QString composeFields(const EntryFields& fields);

// The console's label a spreadsheet cell means: the label itself in any case, or its words
// without the asterisks ("complete" is "* Complete *"). Empty when it names none.
QString matchConditionLabel(const QString& cell, const ConsoleProfile& profile);

} // namespace tallyvault
