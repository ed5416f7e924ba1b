// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CollectionList.h"

#include <algorithm>

namespace tallyvault {

CollectionList::CollectionList()
    : CollectionList(QLocale())
{
}

CollectionList::CollectionList(const QLocale& locale)
    // The bare "C" locale compares code points, which would put a bullet after every letter;
    // the user's system sorts by language rules, so fall back to a real collation.
    : m_collator(locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale)
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

void CollectionList::clear()
{
    m_entries.clear();
}

qsizetype CollectionList::insert(const QString& entry)
{
    // upper_bound: the first entry that sorts after the new one, so equals stay in arrival order.
    const auto it = std::upper_bound(m_entries.begin(), m_entries.end(), entry,
                                     [this](const QString& a, const QString& b) { return m_collator.compare(a, b) < 0; });
    const qsizetype at = it - m_entries.begin();
    m_entries.insert(at, entry);
    return at;
}

void CollectionList::fill(const QStringList& entries)
{
    // A file this program wrote is in order already: then one pass over it proves it, and
    // inserting the entries one by one would leave them as they are.
    const auto lessThan = [this](const QString& a, const QString& b) { return m_collator.compare(a, b) < 0; };
    if (std::is_sorted(entries.begin(), entries.end(), lessThan)) {
        m_entries = entries;
        return;
    }
    // Compared pair by pair, as insert() compares: the order is exactly the one inserting gives,
    // and no sort key per entry is held (tens of megabytes while six long lists load).
    QStringList sorted = entries;
    std::stable_sort(sorted.begin(), sorted.end(), lessThan);
    m_entries = std::move(sorted);
}

} // namespace tallyvault
