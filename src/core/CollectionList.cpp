#include "CollectionList.h"

#include <algorithm>
#include <numeric>
#include <vector>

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
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(entries.size()));
    for (const QString& e : entries)
        keys.push_back(m_collator.sortKey(e));
    std::vector<qsizetype> order(size_t(entries.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    // QCollator::compare puts an empty string before every other one, while sort keys make it
    // equal to a line of characters the collation ignores (NULs, control codes, soft hyphens);
    // empty lines go through compare() so that the order is exactly the one insert() gives.
    std::stable_sort(order.begin(), order.end(), [this, &entries, &keys](qsizetype a, qsizetype b) {
        const QString& ea = entries.at(a);
        const QString& eb = entries.at(b);
        if (ea.isEmpty() || eb.isEmpty())
            return m_collator.compare(ea, eb) < 0;
        return keys[size_t(a)].compare(keys[size_t(b)]) < 0;
    });
    m_entries.clear();
    m_entries.reserve(entries.size());
    for (qsizetype i : order)
        m_entries.append(entries.at(i));
}

} // namespace tallyvault
