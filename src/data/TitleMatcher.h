// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace tallyvault {

// A title reduced to what two spellings of one game share: case, accents, punctuation and
// spacing blind; "&" = "and"; roman numerals II..X = 2..10; "The" at either end dropped
// ("Title, The"); ":" / " - " / a missing separator / a short joining word ("in", "of") alike.
struct TitleKey {
    QStringList words; // normalised words, in order
    QString joined; // words joined without blanks (the exact-equality key)
    // The words as written, numerals not turned into numbers: "X Men" and "X-Men" meet here.
    QString literal;
    // How many words stand before the first subtitle separator (":" or " - "); -1 for none.
    qsizetype mainWords = -1;
};
TitleKey titleKey(QStringView title);

// True when a and b name the same title by the rules above, allowing one typo (one edit) in
// one word of five or more letters.
bool sameTitle(const TitleKey& a, const TitleKey& b);

// One edit apart at most: a letter changed, added, dropped, or two neighbours swapped.
bool withinOneEdit(QStringView a, QStringView b);

class CatalogueIndex;

// Relates typed and imported titles to a catalogue's game rows. The keys of every row are
// worked out once, when the matcher is made; a keystroke only scans short strings. One
// thread at a time: find and rowMatches keep the last typed text parsed for the next call.
class TitleMatcher
{
public:
    explicit TitleMatcher(const CatalogueIndex& catalogue);
    static const TitleMatcher& forConsole(const QString& code); // cached, like CatalogueIndex

    const CatalogueIndex& catalogue() const { return m_catalogue; }

    // The catalogue row a title (no bullet, no publisher; a block prefix such as "32x " or
    // "Sega CD " may be present and selects the block) names. block >= 0 restricts to that
    // block of the catalogue (CatalogueIndex::blocks()); -1: the block the title's own prefix
    // says, else the first block (Genesis rows for GEN). publisher, when not empty, breaks a
    // tie between equally good rows. Returns -1 when nothing matches or when two rows match
    // equally well (never guesses). Beyond sameTitle, a title that is a row's main title
    // alone ("Shinobi III" for "Shinobi III: Return of the Ninja Master") names that row
    // when nothing closer does (unless mainTitleAlone is false: a title already shortened must
    // be a whole row's). ambiguous, when given, says whether -1 means two rows alike.
    qsizetype match(QStringView title, int block = -1, QStringView publisher = {}, bool* ambiguous = nullptr,
                    bool mainTitleAlone = true) const;

    // Find-as-you-type: the game rows the typed text finds, best first (whole-word and
    // title-start matches first; a number never matches inside another number or a block
    // prefix; one typo tolerated in words of five or more letters; a title's initials with
    // its number, "sor2", and the game's other names, "bare knuckle", find it as its words
    // would). At most `limit` rows.
    // Typed text holding a field bar is an entry being written by hand and finds nothing.
    QList<qsizetype> find(QStringView typed, qsizetype limit = -1) const;

    // Whether a row is found by the typed text (for filters that keep their own order).
    bool rowMatches(qsizetype row, QStringView typed) const;

    // The same over a row's whole text: a typed word the title lacks may be a word of the
    // row's other fields (publisher, year), and such rows come after those the title alone
    // answers. For the filters that always found games by their publisher ("konami").
    // quality, when given, gets for each row found how well it answers (smaller is better),
    // comparable across consoles: a search over all of them puts the best answer first.
    QList<qsizetype> findInText(QStringView typed, qsizetype limit = -1, QList<quint64>* quality = nullptr) const;
    bool rowTextMatches(qsizetype row, QStringView typed) const;

private:
    // One word of a typed search: its normal form, and the letters as typed when it is a
    // numeral ("ii" for "2").
    struct TypedWord {
        QString form;
        QString literal;
        bool optional = false; // a short joining word ("of", "in") the title may leave out
        bool typoAllowed = false; // no title holds it as typed: one typo may find it
        bool typoAllowedInText = false; // nor any row's other fields
        bool digitFirst = false;
        bool digitLast = false;
        bool initials = false; // letters then a number ("sor2"): may be a title's initials
    };
    struct Query {
        QString typed;
        QList<TypedWord> words;
    };
    // How well a row answers a query: compared field by field, smaller is better.
    struct Rank {
        int typos = 0;
        int inFields = 0;
        int midWord = 0;
        int missedShortWords = 0;
        int prefixOnly = 0;
        int notAtStart = 1;
        int words = 0;
        bool found = false;
    };
    struct Row {
        qsizetype row = -1;
        int block = -1;
        QString joined; // every word of the title, the block prefix's too
        QString literal; // the same with numerals as written; empty when no different
        QByteArray starts; // 1 where a word starts in joined, and at its end
        QByteArray literalStarts;
        int prefixEnd = 0; // where the block prefix ends in joined (0: none)
        int literalPrefixEnd = 0;
        int wordCount = 0;
        TitleKey key; // the title without its block prefix
        QStringList publishers; // the publisher field's keys, whole and each part before "/"
        QString fields; // the words of the fields after the title, joined
        QByteArray fieldStarts;
        // Each word's first letter, numbers whole, when the title ends in a number: "sor2" for
        // "Streets of Rage 2", "mvc2" for "Marvel vs. Capcom 2".
        QString initials;
        // Other names of the game (other-names.tsv), joined as `joined` is, with their starts.
        QList<std::pair<QString, QByteArray>> otherNames;
    };

    const Query& queryFor(QStringView typed) const;
    Rank rank(const Row& row, const Query& query, bool withFields) const;
    QList<qsizetype> findRows(QStringView typed, qsizetype limit, bool withFields,
                              QList<quint64>* quality = nullptr) const;
    bool matchesExactly(const Row& row, const TypedWord& word) const;
    QList<qsizetype> rowsOfTier(const TitleKey& key, int block, int tier) const;
    bool publisherMatches(const Row& row, const QString& publisherKey) const;

    const CatalogueIndex& m_catalogue;
    QList<Row> m_rows; // the game rows, in catalogue order
    QHash<qsizetype, qsizetype> m_slotOfRow;
    // Per block: exact keys, keys with one short joining word left out, keys with one long
    // word masked (typo candidates), main titles of rows that have a subtitle, and words.
    struct BlockIndex {
        QMultiHash<QString, qsizetype> exact;
        QMultiHash<QString, qsizetype> literal;
        QMultiHash<QString, qsizetype> shortWordDropped;
        QMultiHash<QString, qsizetype> masked;
        QMultiHash<QString, qsizetype> mainTitle;
        QSet<size_t> wordHashes; // of every word of the block's titles
    };
    QList<BlockIndex> m_blocks;
    // The last typed text, parsed: a filter asks row by row with the same text.
    mutable Query m_lastQuery;
    mutable bool m_hasLastQuery = false;
};

} // namespace tallyvault
