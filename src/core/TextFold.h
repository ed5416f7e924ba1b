// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace tallyvault {

// Case- and accent-blind text for searching and matching. A folded string has one unit per
// unit of its source, so a match found in the folded text lies at the same place in the
// source (the find bar highlights it there).
QString foldText(QStringView text);
void foldTextInto(QStringView text, QString& out);

// The key two spellings of one name share: folded, accents and every blank dropped.
QString matchKey(QStringView text);
void appendMatchKey(QStringView text, QString& out);
// Whether the text's match key is `key`, without making it.
bool hasMatchKey(QStringView text, QStringView key);

// The words of a search, folded; bullets and blanks only separate words.
QStringList searchWords(QStringView query);
// True when folded text holds every word, in any order.
bool containsAllWords(QStringView folded, const QStringList& words);

} // namespace tallyvault
