// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CatalogueRegions.h"

#include "AppSettings.h"
#include "PriceTable.h"

#include <QHash>

#include <atomic>

namespace tallyvault {

namespace {
const char* const words[RegionSet::regionCount] = {"USA", "Europe", "Japan", "Brazil", "Australia", "Korea", "Asia"};

// A word as compared: letters and digits only, lower case ("NTSC-J" -> "ntscj").
QString folded(QStringView word)
{
    QString out;
    out.reserve(word.size());
    for (QChar c : word)
        if (c.isLetterOrNumber())
            out.append(c.toLower());
    return out;
}

const QHash<QString, Region>& wordTable()
{
    static const QHash<QString, Region> table = [] {
        QHash<QString, Region> t;
        for (int i = 0; i < RegionSet::regionCount; ++i)
            t.insert(folded(QString::fromLatin1(words[i])), Region(i));
        for (const char* w : {"us", "ntscu", "ntscus", "canada"})
            t.insert(QLatin1String(w), Region::USA);
        for (const char* w : {"pal", "eu", "eur", "euro", "european", "uk", "pale", "palb"})
            t.insert(QLatin1String(w), Region::Europe);
        for (const char* w : {"jp", "jpn", "jap", "japanese", "ntscj"})
            t.insert(QLatin1String(w), Region::Japan);
        for (const char* w : {"br", "brasil", "brazilian"})
            t.insert(QLatin1String(w), Region::Brazil);
        for (const char* w : {"au", "aus"})
            t.insert(QLatin1String(w), Region::Australia);
        for (const char* w : {"kr", "korean"})
            t.insert(QLatin1String(w), Region::Korea);
        for (const char* w : {"asian"})
            t.insert(QLatin1String(w), Region::Asia);
        return t;
    }();
    return table;
}

std::atomic<unsigned> chosenBits {0}; // 0: not read yet
} // namespace

RegionSet RegionSet::fromWords(const QStringList& list)
{
    RegionSet set;
    for (const QString& w : list) {
        for (int i = 0; i < regionCount; ++i)
            if (w.trimmed().compare(QLatin1String(words[i]), Qt::CaseInsensitive) == 0)
                set.add(Region(i));
    }
    return set;
}

Region RegionSet::first() const
{
    for (int i = 0; i < regionCount; ++i)
        if (has(Region(i)))
            return Region(i);
    return Region::USA;
}

QList<Region> RegionSet::regions() const
{
    QList<Region> out;
    for (int i = 0; i < regionCount; ++i)
        if (has(Region(i)))
            out.append(Region(i));
    return out;
}

QString RegionSet::names(const QString& separator) const
{
    QStringList out;
    for (Region r : regions())
        out.append(regionWord(r));
    return out.join(separator);
}

QString regionWord(Region r)
{
    return QLatin1String(words[int(r)]);
}

std::optional<Region> regionOfWord(QStringView word)
{
    const QString key = folded(word);
    if (key.isEmpty())
        return std::nullopt;
    const auto it = wordTable().constFind(key);
    if (it == wordTable().cend())
        return std::nullopt;
    return *it;
}

RegionSet chosenRegions()
{
    unsigned bits = chosenBits.load();
    if (bits == 0) {
        reloadChosenRegions();
        bits = chosenBits.load();
    }
    return RegionSet::fromBits(bits);
}

void reloadChosenRegions()
{
    RegionSet set = RegionSet::fromWords(AppSettings::catalogueRegions());
    if (set.isEmpty())
        set = RegionSet::of(Region::USA);
    chosenBits.store(set.bits());
}

std::optional<Region> copyRegion(QStringView entry)
{
    // Fields after the first (the title): a region word standing alone in one of them.
    qsizetype from = entry.indexOf(u'|');
    while (from >= 0) {
        const qsizetype next = entry.indexOf(u'|', from + 1);
        const QStringView field = (next < 0 ? entry.mid(from + 1) : entry.mid(from + 1, next - from - 1)).trimmed();
        // The import joins a row's facts with commas ("PAL, Classics, Fair"). A region is a
        // word alone: "Japan" is a region, "Japan import with a torn box" a note.
        for (QStringView item : field.split(u',')) {
            item = item.trimmed();
            if (!item.isEmpty() && item.size() <= 9 && !item.contains(u' ')) {
                if (const std::optional<Region> r = regionOfWord(item))
                    return r;
            }
        }
        from = next;
    }
    return std::nullopt;
}

QString regionalPriceCode(const QString& code, Region region)
{
    return code + QLatin1Char('@') + regionWord(region);
}

const GamePrices* copyPrices(const PriceTable& prices, const QString& code, const QString& rowText,
                             RegionSet rowRegions, QStringView entry)
{
    const std::optional<Region> named = entry.isEmpty() ? std::nullopt : copyRegion(entry);
    const Region region = named ? *named : rowRegions.first();
    if (region != Region::USA)
        if (const GamePrices* p = prices.find(regionalPriceCode(code, region), rowText))
            return p;
    return prices.find(code, rowText);
}

} // namespace tallyvault
