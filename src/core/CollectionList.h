// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCollator>
#include <QStringList>

namespace tallyvault {

// A console's games, always in ascending order: case-insensitive and locale-aware, as the
// user's system sorts names. An entry equal to existing ones goes after them; duplicates stay.
class CollectionList
{
public:
    CollectionList();
    explicit CollectionList(const QLocale& locale);

    void clear();
    // Returns the position the entry went to.
    qsizetype insert(const QString& entry);
    // Same result as clearing and inserting each entry in order, but O(n log n) for big lists.
    void fill(const QStringList& entries);

    const QStringList& entries() const { return m_entries; }
    qsizetype count() const { return m_entries.size(); }

private:
    QCollator m_collator;
    QStringList m_entries;
};

} // namespace tallyvault
