// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace tallyvault {

// The regions a release is sold in, as the catalogues name them. The US releases are every
// catalogue's first rows; the other regions' releases join them when the user collects them.
enum class Region { USA, Europe, Japan, Brazil, Australia, Korea, Asia };

// A set of regions, one bit each (bit n: Region n).
class RegionSet
{
public:
    constexpr RegionSet() = default;
    static RegionSet of(Region r) { return RegionSet(1u << unsigned(r)); }
    static RegionSet all() { return RegionSet((1u << regionCount) - 1); }
    static RegionSet fromBits(unsigned bits) { return RegionSet(bits & all().m_bits); }
    // "USA,Europe": the words the tables and the setting use, in any case; others are ignored.
    static RegionSet fromWords(const QStringList& words);

    bool has(Region r) const { return m_bits & (1u << unsigned(r)); }
    bool intersects(RegionSet o) const { return m_bits & o.m_bits; }
    bool isEmpty() const { return m_bits == 0; }
    void add(Region r) { m_bits |= 1u << unsigned(r); }
    RegionSet operator|(RegionSet o) const { return RegionSet(m_bits | o.m_bits); }
    bool operator==(const RegionSet&) const = default;
    // The first region in table order; USA for an empty set.
    Region first() const;
    QList<Region> regions() const;
    // "USA, Europe": as a catalogue row names them.
    QString names(const QString& separator = QStringLiteral(", ")) const;
    unsigned bits() const { return m_bits; }

    static constexpr int regionCount = 7;

private:
    constexpr explicit RegionSet(unsigned bits) : m_bits(bits) {}
    unsigned m_bits = 0;
};

// "USA", "Europe", …: the word a catalogue row, a copy's note and the setting use.
QString regionWord(Region r);
// The region a whole word (or a note's field) names: the catalogue's words, and the words
// collectors use for them ("PAL", "UK", "NTSC-J", "JP"); nothing for anything else.
std::optional<Region> regionOfWord(QStringView word);

// The regions the catalogues hold in this run: the setting `catalogue/regions`, read once
// (USA when it names none). A change takes effect when the window next loads its catalogues.
RegionSet chosenRegions();
// Reads the setting again; the settings page calls it after writing it, tests set it.
void reloadChosenRegions();

// The region of one copy in the user's list: a region word standing alone in a field after the
// title, or among its comma-separated words ("• Sonic the Hedgehog | Sega | Europe | Cart Only",
// "… | PAL, Classics, Fair"); none when the line names none, and the copy is then one of its
// catalogue row's own first region.
std::optional<Region> copyRegion(QStringView entry);

class PriceTable;
struct GamePrices;

// Where a price guide's prices of one region's copies are kept: "GEN@Europe" beside "GEN".
QString regionalPriceCode(const QString& code, Region region);
// The prices of one copy of catalogue row `row`: its region's own prices when the guide gives
// them (a PAL copy of a game sold in the US and Europe takes the PAL price), else the row's.
// A copy's region is its note's region word, else the row's first region.
const GamePrices* copyPrices(const PriceTable& prices, const QString& code, const QString& rowText,
                             RegionSet rowRegions, QStringView entry);

} // namespace tallyvault
