// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

namespace tallyvault {

class CatalogueMatcher;
class TitleMatcher;

// A part of a catalogue counted on its own (the Genesis table holds the 32X and Sega CD
// games too): the rows whose title starts with the prefix. The first block takes the rest.
struct CatalogueBlock {
    QString name;
    QString titlePrefix;
};

// A catalogue read for matching and searching: which rows are games, their folded titles,
// and the one rule that says which row an entry of the user's list owns.
class CatalogueIndex
{
public:
    // rows as the picker shows them, row 0 the custom preset.
    explicit CatalogueIndex(const QStringList& rows, const QList<CatalogueBlock>& blocks = {});
    static const CatalogueIndex& forConsole(const QString& code);

    // The row an entry owns, or -1 for the user's own additions. An entry owns a row when its
    // leading fields equal all of the row's fields; failing that, when its title equals the
    // title of exactly one row. Compared case-, accent- and blank-blind; the bullet optional.
    // Failing both, the catalogue matcher decides from the entry's title (its publisher breaking
    // a tie): "Mortal Kombat 2 | Acclaim" owns "Mortal Kombat II | Acclaim", "Castle of Illusion
    // Starring Mickey Mouse" owns "Castle of Illusion".
    // The custom preset and rows without a title are no games and are never owned.
    qsizetype owningRow(QStringView entry) const;

    // The tolerant matcher over this catalogue, made on first use.
    const TitleMatcher& matcher() const;
    // The one rule relating any title to a row (the matcher, then longer forms), made on first use.
    const CatalogueMatcher& catalogueMatcher() const;

    qsizetype rowCount() const { return m_rows.size(); }
    const QString& text(qsizetype row) const { return m_rows.at(row); }
    bool isGame(qsizetype row) const { return m_info.at(row).block >= 0; }
    qsizetype gameCount() const { return m_gameCount; }
    // The block of a game row; -1 for rows that are no games.
    int blockOf(qsizetype row) const { return m_info.at(row).block; }
    const QList<CatalogueBlock>& blocks() const { return m_blocks; }
    // Folded for searching: the title alone, and the row's text without its bullet.
    const QString& foldedTitle(qsizetype row) const { return m_info.at(row).foldedTitle; }
    const QString& foldedText(qsizetype row) const { return m_info.at(row).foldedText; }
    // The game rows sorted by their text, as the user's lists are sorted.
    const QList<qsizetype>& gamesInOrder() const;

    // The text after the bullet, and the title within it.
    static QStringView body(QStringView text);
    static QStringView title(QStringView text);

private:
    struct RowInfo {
        QString foldedTitle;
        QString foldedText;
        int block = -1;
    };
    QStringList m_rows;
    QList<RowInfo> m_info;
    QList<CatalogueBlock> m_blocks;
    QHash<QString, qsizetype> m_byFields; // the match keys of all of a row's fields, joined
    QHash<QString, qsizetype> m_byTitle;  // -1 where two rows share a title
    qsizetype m_maxFields = 0;
    qsizetype m_gameCount = 0;
    mutable QList<qsizetype> m_sorted;
    // A matcher points to the index it was made for, so a copy of the index makes its own.
    struct MatcherSlot {
        MatcherSlot() = default;
        MatcherSlot(const MatcherSlot&) { }
        MatcherSlot& operator=(const MatcherSlot&)
        {
            catalogueMatcher.reset();
            matcher.reset();
            return *this;
        }
        std::shared_ptr<TitleMatcher> matcher;
        std::shared_ptr<CatalogueMatcher> catalogueMatcher;
    };
    mutable MatcherSlot m_matcher;
};

} // namespace tallyvault
