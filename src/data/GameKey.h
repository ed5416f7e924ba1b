// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace tallyvault {

class CatalogueIndex;
class Ownership;

// The one rule for "the same game", which adding, importing and every count of copies share:
// an entry that owns a catalogue row is that row's game (however its title is spelt); an entry
// that owns none is the game its title names, compared by the title's match key (case, accents
// and blanks aside). So "Mortal Kombat 2 | Acclaim" is the same game as "Mortal Kombat II",
// "zillion | mint" as "Zillion", and a game of the user's own never the same as a catalogue one.
class GameKey
{
public:
    GameKey() = default;
    // The game of an entry, matched against the console's catalogue.
    static GameKey of(const CatalogueIndex& catalogue, QStringView entry);
    // The game of an entry whose catalogue row (-1 for none) is known already.
    static GameKey of(qsizetype row, QStringView entry);

    // The catalogue row of the game, -1 for a game of the user's own.
    qsizetype row() const { return m_row; }

    bool operator==(const GameKey&) const = default;
    friend size_t qHash(const GameKey& key, size_t seed = 0) { return qHashMulti(seed, key.m_row, key.m_title); }

private:
    friend qsizetype findSameGame(const Ownership& owned, const GameKey& key);
    qsizetype m_row = -1;
    QString m_title; // the title's match key, when the entry owns no row
};

// The first of the entries an Ownership was made of that is the game `key` names, or -1.
qsizetype findSameGame(const Ownership& owned, const GameKey& key);

} // namespace tallyvault
