// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <vector>

namespace tallyvault {

class CatalogueIndex;

// A list's entries kept ready for searching by their text, so that a keystroke over six
// long lists folds nothing. An entry that starts with its catalogue row's text is that row
// (whose folded text the catalogue keeps) plus its note and condition, and the few distinct
// notes and conditions of a list are folded once; the other entries are folded once into
// one UTF-8 block that a search runs through word by word.
class EntrySearchIndex
{
public:
    EntrySearchIndex(const CatalogueIndex& catalogue, const QStringList& entries,
                     const QList<qsizetype>& rowOfEntry);

    qsizetype entryCount() const { return m_row.size(); }

    // Per entry, whether its folded text holds every word (searchWords); a number neither
    // starts nor ends inside another number ("2" is not in "32x" or "1992").
    std::vector<char> entriesHolding(const QStringList& words) const;

    // The same test on one folded text.
    static bool holdsEveryWord(QStringView folded, const QStringList& words);

private:
    const CatalogueIndex& m_catalogue;
    QList<qint32> m_row; // per entry: the row its text starts with, -1 when none
    QList<qint32> m_part; // per entry: its rest's number in m_rests, or its text's in m_texts
    QStringList m_rests; // folded, each once
    QByteArray m_texts; // folded UTF-8 texts of the other entries, each ended by a line feed
    QList<qint32> m_textStart; // where each of them starts
};

} // namespace tallyvault
