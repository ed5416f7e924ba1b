// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace tallyvault {

class CatalogueIndex;
class TitleMatcher;

// How a title names its catalogue row.
enum class TitleFit {
    Whole,        // as it stands, by the title matcher's rule (spelling, numerals, one typo)
    Shortened,    // a longer or reworded form of the row's title (see CatalogueMatcher)
    StartOfTitle, // the start of exactly one row's title
};

struct TitleMatch {
    qsizetype row = -1;
    TitleFit fit = TitleFit::Whole;
};

// The one rule that says which catalogue row a title names, shared by the import, the price
// guide, the ownership of list entries and the box-art lookup. First the title matcher on the
// title as it stands; failing that, the forms a collector's or a seller's list gives a game
// beyond the catalogue's title:
//   - a subtitle after ":" or " - " ("Devilish: The Next Possession" for "Devilish");
//   - "Starring …" or "Featuring …" ("Castle of Illusion Starring Mickey Mouse");
//   - a lead-in: "Disney's ", "MTV's ", "… Presents ", "Adventures of ", "Donald in ",
//     another name's "…'s " ("Golf Magazine Presents 36 Great Holes");
//   - an ordinal in words or figures ("third strike" for "3rd Strike"), "versus" for "vs";
//   - short joining words aside ("Asterix Great Rescue" for "Asterix and the Great Rescue");
// (none of them for a bundle, "A + B", which names more than one game);
//   - the same words in another order ("FIFA 98 - Road to World Cup");
// and last a title that is the start of exactly one row's title ("Power Factory"). Every
// step names a row only when exactly one game answers it: two rows equally good are no match.
class CatalogueMatcher
{
public:
    explicit CatalogueMatcher(const CatalogueIndex& catalogue);
    static const CatalogueMatcher& forConsole(const QString& code); // cached with its index

    const CatalogueIndex& catalogue() const { return m_catalogue; }

    // The row a title names (no bullet, a block prefix such as "32x " may be present), in a
    // block as TitleMatcher::match takes it; publisher breaks a tie of the title matcher.
    TitleMatch matchFit(QStringView title, int block = -1, QStringView publisher = {}) const;
    qsizetype match(QStringView title, int block = -1, QStringView publisher = {}) const
    {
        return matchFit(title, block, publisher).row;
    }
    // Only the forms beyond the title as it stands: for a caller that tried the title its own
    // ways first (the box-art lookup tries a file name's listed titles and tags).
    TitleMatch matchOtherForms(QStringView title, int block = -1, QStringView publisher = {}) const;

    // The forms of a title tried above, without its block prefix, best first.
    static QStringList longerTitleForms(QStringView title);

private:
    const CatalogueIndex& m_catalogue;
    const TitleMatcher& m_matcher;
    // Per block ("<block> <key>"): a row, or -1 where two games share the key.
    QHash<QString, qsizetype> m_byWords;   // the title's words apart from short joining words
    QHash<QString, qsizetype> m_byWordSet; // the same words in any order (three or more)
    QHash<QString, qsizetype> m_byStart;   // the starts a shorter name of one game may be
    QSet<QString> m_vocabulary;            // every word of the catalogue's titles

    // Words of no catalogue title, short joining words aside.
    int unknownWords(const QStringList& words) const;
};

} // namespace tallyvault
