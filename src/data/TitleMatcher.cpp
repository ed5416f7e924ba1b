// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TitleMatcher.h"

#include "CatalogueIndex.h"
#include "TextFold.h"

#include <QFile>
#include <QVarLengthArray>

#include <algorithm>
#include <tuple>

namespace tallyvault {

namespace {

const QChar fieldBar(u'|');

// A word of a text: its letters as written, and its normal form (a numeral's number), both
// in Tokens::chars; and what stood before it.
struct Word {
    qsizetype from = 0;
    qsizetype size = 0;
    qsizetype normFrom = 0;
    qsizetype normSize = 0;
    bool tightBefore = false; // joined to the word before by punctuation alone ("X-Men")
    bool tightAfter = false;
    bool commaBefore = false;
    bool subtitleBefore = false; // ":" or a dash between blanks stands before it
    bool kept = true; // false for a "The" the key leaves out
};

// The words of a text, folded, in buffers a caller keeps: matching a long list allocates
// nothing per entry.
struct Tokens {
    QString folded;
    QString chars;
    QVarLengthArray<Word, 24> words;
    bool hasBar = false;
    qsizetype mainWords = -1;
    QStringView literal(const Word& w) const { return QStringView(chars).mid(w.from, w.size); }
    QStringView normal(const Word& w) const { return QStringView(chars).mid(w.normFrom, w.normSize); }
};

bool isApostrophe(char16_t c)
{
    return c == u'\'' || c == u'`' || c == 0x00B4 || c == 0x02BC || c == 0x2019;
}

// Letters and digits make words; an apostrophe joins ("Meier's"), "&" is the word "and",
// everything else separates.
void tokenize(QStringView text, Tokens& t)
{
    t.chars.resize(0);
    t.words.clear();
    t.hasBar = false;
    t.mainWords = -1;
    foldTextInto(text, t.folded);
    bool inWord = false;
    bool sepAny = false, sepSpace = false, sepComma = false, sepColon = false, sepDash = false;
    const auto startWord = [&](bool tight) {
        Word w;
        w.from = t.chars.size();
        if (!t.words.isEmpty()) {
            w.tightBefore = tight && sepAny && !sepSpace;
            t.words.last().tightAfter = w.tightBefore;
            w.commaBefore = sepComma;
            w.subtitleBefore = sepColon || (sepDash && sepSpace);
        }
        t.words.append(w);
        sepAny = sepSpace = sepComma = sepColon = sepDash = false;
    };
    for (const QChar c : t.folded) {
        const char16_t u = c.unicode();
        if (c.isLetterOrNumber()) {
            if (!inWord)
                startWord(true);
            t.chars.append(c);
            ++t.words.last().size;
            inWord = true;
            continue;
        }
        if (isApostrophe(u) || c.isMark())
            continue;
        inWord = false;
        if (u == u'&') {
            startWord(false);
            t.chars.append(QLatin1String("and"));
            t.words.last().size = 3;
            sepAny = sepSpace = true; // "Batman&Robin" is three words, none tight
            continue;
        }
        if (u == fieldBar)
            t.hasBar = true;
        sepAny = true;
        if (c.isSpace())
            sepSpace = true;
        else if (u == u',')
            sepComma = true;
        else if (u == u':')
            sepColon = true;
        else if (u == u'-')
            sepDash = true;
    }
    for (Word& w : t.words) {
        w.normFrom = w.from;
        w.normSize = w.size;
    }
}

int romanValue(QStringView w)
{
    static const char16_t* const numerals[]
        = { u"ii", u"iii", u"iv", u"v", u"vi", u"vii", u"viii", u"ix", u"x" };
    for (int i = 0; i < 9; ++i)
        if (w == QStringView(numerals[i]))
            return i + 2;
    return 0;
}

bool isShortWord(QStringView w)
{
    static const char16_t* const shortWords[]
        = { u"a", u"an", u"and", u"at", u"for", u"from", u"in", u"of", u"on", u"the", u"to", u"vs", u"with" };
    for (const char16_t* s : shortWords)
        if (w == QStringView(s))
            return true;
    return false;
}

bool lettersOnly(QStringView w)
{
    for (const QChar c : w)
        if (!c.isLetter())
            return false;
    return !w.isEmpty();
}

// A word long enough for a typo to be forgiven: five letters, the other side four or more.
bool typoCandidate(QStringView w)
{
    return w.size() >= 4 && lettersOnly(w);
}

bool typoWords(QStringView a, QStringView b)
{
    return std::max(a.size(), b.size()) >= 5 && typoCandidate(a) && typoCandidate(b) && withinOneEdit(a, b);
}

// Turns tokens into a title's key: "The" at either end (or after a comma) left out, numerals
// as numbers, the main title's length.
void finishKey(Tokens& t)
{
    const qsizetype n = t.words.size();
    qsizetype kept = 0;
    for (qsizetype i = 0; i < n; ++i) {
        Word& w = t.words[i];
        // "The Lost World", "Lost World, The" and "Lost World, The: Jurassic Park" alike.
        if (n > 1 && t.literal(w) == u"the" && (i == 0 || i == n - 1 || w.commaBefore)) {
            w.kept = false;
            continue;
        }
        if (w.subtitleBefore && t.mainWords < 0 && kept > 0)
            t.mainWords = kept;
        ++kept;
        // A numeral stands alone; the X of "X-Men" is a letter.
        const int value = (w.tightBefore || w.tightAfter) ? 0 : romanValue(t.literal(w));
        if (value) {
            w.normFrom = t.chars.size();
            t.chars.append(QString::number(value));
            w.normSize = t.chars.size() - w.normFrom;
        }
    }
}

void appendJoined(const Tokens& t, QString& out, bool literal)
{
    for (const Word& w : t.words)
        if (w.kept)
            out.append(literal ? t.literal(w) : t.normal(w));
}

struct KeyParts {
    QStringList words;
    QStringList literals;
    qsizetype mainWords = -1;
};

KeyParts keyParts(const Tokens& t)
{
    KeyParts k;
    for (const Word& w : t.words) {
        if (!w.kept)
            continue;
        k.words.append(t.normal(w).toString());
        k.literals.append(t.literal(w).toString());
    }
    k.mainWords = t.mainWords;
    return k;
}

KeyParts keyParts(QStringView title)
{
    Tokens t;
    tokenize(title, t);
    finishKey(t);
    return keyParts(t);
}

TitleKey toKey(const KeyParts& parts)
{
    TitleKey key;
    key.words = parts.words;
    key.joined = parts.words.join(QString());
    key.literal = parts.literals.join(QString());
    key.mainWords = parts.mainWords;
    return key;
}

// The longer list is the shorter with one short joining word inside it ("Alex Kidd in
// Miracle World" against "Alex Kidd Miracle World").
bool oneShortWordApart(const QStringList& longer, const QStringList& shorter)
{
    if (longer.size() != shorter.size() + 1)
        return false;
    for (qsizetype k = 1; k + 1 < longer.size(); ++k) {
        if (!isShortWord(longer.at(k)))
            continue;
        bool same = true;
        for (qsizetype i = 0; i < shorter.size() && same; ++i)
            same = shorter.at(i) == longer.at(i < k ? i : i + 1);
        if (same)
            return true;
    }
    return false;
}

bool oneTypoApart(const QStringList& a, const QStringList& b)
{
    if (a.size() != b.size())
        return false;
    qsizetype differ = -1;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i) == b.at(i))
            continue;
        if (differ >= 0)
            return false;
        differ = i;
    }
    return differ >= 0 && typoWords(a.at(differ), b.at(differ));
}

QString withoutWord(const QStringList& words, qsizetype k)
{
    QString out;
    for (qsizetype i = 0; i < words.size(); ++i)
        if (i != k)
            out += words.at(i);
    return out;
}

QString maskedKey(const QStringList& words, qsizetype k)
{
    QString out;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (i)
            out += u' ';
        out += i == k ? QStringView(u"\u0001") : QStringView(words.at(i));
    }
    return out;
}

// A joined string and where its words start (and, at its end, that it ends).
void joinWords(const QStringList& words, QString& joined, QByteArray& starts)
{
    joined.clear();
    QList<qsizetype> at;
    for (const QString& w : words) {
        at.append(joined.size());
        joined += w;
    }
    starts = QByteArray(joined.size() + 1, '\0');
    for (qsizetype p : at)
        starts[p] = 1;
    starts[joined.size()] = 1;
}

// The best place of a typed word in a row's joined title: 0 whole words, 1 from a word's
// start, 2 inside a word; -1 when none counts. A number neither starts nor ends inside
// another number, and nothing but a whole word starts inside the block prefix.
int bestPlace(QStringView hay, const QByteArray& starts, int prefixEnd, QStringView needle, bool digitFirst,
              bool digitLast, bool& atStart)
{
    int best = -1;
    if (needle.isEmpty())
        return best;
    for (qsizetype p = hay.indexOf(needle); p >= 0; p = hay.indexOf(needle, p + 1)) {
        const qsizetype e = p + needle.size();
        const bool wordStart = starts.at(p);
        if (!wordStart && (p < prefixEnd || (digitFirst && hay.at(p - 1).isDigit())))
            continue;
        const bool wordEnd = starts.at(e);
        if (digitLast && !wordEnd && hay.at(e).isDigit())
            continue;
        const int place = wordStart ? (wordEnd ? 0 : 1) : 2;
        if (p == 0)
            atStart = true;
        if (best < 0 || place < best)
            best = place;
        if (best == 0)
            break;
    }
    return best;
}

// The same with one typo: from a word's start outside the block prefix, over letters only.
int typoPlace(QStringView hay, const QByteArray& starts, int prefixEnd, QStringView needle, bool& atStart)
{
    int best = -1;
    const qsizetype n = needle.size();
    for (qsizetype p = prefixEnd; p < hay.size(); ++p) {
        if (!starts.at(p))
            continue;
        for (qsizetype len = n - 1; len <= n + 1; ++len) {
            if (p + len > hay.size())
                break;
            const QStringView part = hay.mid(p, len);
            if (!typoWords(part, needle))
                continue;
            const int place = starts.at(p + len) ? 0 : 1;
            if (p == 0)
                atStart = true;
            if (best < 0 || place < best)
                best = place;
        }
    }
    return best;
}

// The other names of catalogue games, by the key of the catalogue title: "Bare Knuckle" for
// "Streets of Rage". Read once from the embedded table.
const QMultiHash<QString, QString>& otherNames()
{
    static const QMultiHash<QString, QString> names = [] {
        QMultiHash<QString, QString> out;
        QFile file(QStringLiteral(":/catalogue/other-names.tsv"));
        if (!file.open(QIODevice::ReadOnly))
            return out;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList cells = line.split(QLatin1Char('\t'));
            if (cells.size() == 2 && !cells.at(0).trimmed().isEmpty())
                out.insert(titleKey(cells.at(1).trimmed()).joined, cells.at(0).trimmed());
        }
        return out;
    }();
    return names;
}

} // namespace

TitleKey titleKey(QStringView title)
{
    return toKey(keyParts(title));
}

bool withinOneEdit(QStringView a, QStringView b)
{
    if (a.size() > b.size())
        std::swap(a, b);
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    if (m - n > 1)
        return false;
    qsizetype i = 0;
    while (i < n && a.at(i) == b.at(i))
        ++i;
    if (i == n)
        return true; // equal, or b has one more letter at its end
    if (n == m) {
        if (a.mid(i + 1) == b.mid(i + 1))
            return true; // one letter changed
        return i + 1 < n && a.at(i) == b.at(i + 1) && a.at(i + 1) == b.at(i) && a.mid(i + 2) == b.mid(i + 2);
    }
    return a.mid(i) == b.mid(i + 1); // b has one more letter inside
}

bool sameTitle(const TitleKey& a, const TitleKey& b)
{
    if (a.joined.isEmpty() || b.joined.isEmpty())
        return false;
    if (a.joined == b.joined || a.literal == b.literal)
        return true;
    return oneShortWordApart(a.words, b.words) || oneShortWordApart(b.words, a.words)
        || oneTypoApart(a.words, b.words);
}

TitleMatcher::TitleMatcher(const CatalogueIndex& catalogue)
    : m_catalogue(catalogue)
{
    const QList<CatalogueBlock>& blocks = catalogue.blocks();
    m_blocks.resize(blocks.size());
    QList<QStringList> prefixWords;
    for (const CatalogueBlock& b : blocks) {
        prefixWords.append(keyParts(b.titlePrefix).literals);
    }
    for (qsizetype row = 0; row < catalogue.rowCount(); ++row) {
        if (!catalogue.isGame(row))
            continue;
        Row r;
        r.row = row;
        r.block = catalogue.blockOf(row);
        const QString& text = catalogue.text(row);
        const QStringView title = CatalogueIndex::title(text);
        const QString& prefix = blocks.at(r.block).titlePrefix;
        const bool prefixed = !prefix.isEmpty() && title.startsWith(prefix, Qt::CaseInsensitive);
        const KeyParts parts = keyParts(prefixed ? title.mid(prefix.size()) : title);
        r.key = toKey(parts);
        const QStringList& before = prefixed ? prefixWords.at(r.block) : QStringList();
        joinWords(before + parts.words, r.joined, r.starts);
        r.prefixEnd = int(before.join(QString()).size());
        r.wordCount = int(before.size() + parts.words.size());
        if (parts.literals != parts.words)
            joinWords(before + parts.literals, r.literal, r.literalStarts);

        const QStringView body = CatalogueIndex::body(text);
        const qsizetype bar = body.indexOf(fieldBar);
        if (bar >= 0) {
            Tokens fields;
            tokenize(body.mid(bar + 1), fields);
            QStringList words;
            for (const Word& w : fields.words)
                words.append(fields.literal(w).toString());
            joinWords(words, r.fields, r.fieldStarts);
            const qsizetype next = body.indexOf(fieldBar, bar + 1);
            const QStringView field = next < 0 ? body.mid(bar + 1) : body.mid(bar + 1, next - bar - 1);
            // "Acclaim/Fighting": the publisher before the genre counts alone too.
            for (const QStringView part :
                 { field, field.left(std::max<qsizetype>(0, field.indexOf(u'/'))) }) {
                const QString k = titleKey(part).joined;
                if (!k.isEmpty() && !r.publishers.contains(k))
                    r.publishers.append(k);
            }
        }

        for (const QString& other : otherNames().values(r.key.joined)) {
            std::pair<QString, QByteArray> joined;
            joinWords(keyParts(other).words, joined.first, joined.second);
            r.otherNames.append(joined);
        }
        if (parts.words.size() >= 2 && parts.words.constLast().front().isDigit()) {
            for (const QString& w : parts.words)
                r.initials += w.front().isDigit() ? w : w.left(1);
        }

        const qsizetype slot = m_rows.size();
        m_slotOfRow.insert(row, slot);
        if (!r.key.joined.isEmpty()) {
            BlockIndex& index = m_blocks[r.block];
            const QStringList& words = r.key.words;
            index.exact.insert(r.key.joined, slot);
            if (r.key.literal != r.key.joined)
                index.literal.insert(r.key.literal, slot);
            for (qsizetype k = 1; k + 1 < words.size(); ++k)
                if (isShortWord(words.at(k)))
                    index.shortWordDropped.insert(withoutWord(words, k), slot);
            for (qsizetype k = 0; k < words.size(); ++k)
                if (typoCandidate(words.at(k)))
                    index.masked.insert(maskedKey(words, k), slot);
            if (r.key.mainWords > 0)
                index.mainTitle.insert(words.mid(0, r.key.mainWords).join(QString()), slot);
            for (const QStringList* list : { &parts.words, &parts.literals })
                for (const QString& w : *list)
                    index.wordHashes.insert(qHash(QStringView(w)));
        }
        m_rows.append(r);
    }
}

const TitleMatcher& TitleMatcher::forConsole(const QString& code)
{
    return CatalogueIndex::forConsole(code).matcher();
}

QList<qsizetype> TitleMatcher::rowsOfTier(const TitleKey& key, int block, int tier) const
{
    const BlockIndex& index = m_blocks.at(block);
    QList<qsizetype> found;
    const auto add = [&](qsizetype slot) {
        if (!found.contains(slot))
            found.append(slot);
    };
    switch (tier) {
    case 1: { // a short joining word more or less
        for (auto it = index.shortWordDropped.constFind(key.joined);
             it != index.shortWordDropped.cend() && it.key() == key.joined; ++it)
            if (oneShortWordApart(m_rows.at(it.value()).key.words, key.words))
                add(it.value());
        for (qsizetype k = 1; k + 1 < key.words.size(); ++k) {
            if (!isShortWord(key.words.at(k)))
                continue;
            const QString dropped = withoutWord(key.words, k);
            for (auto it = index.exact.constFind(dropped); it != index.exact.cend() && it.key() == dropped;
                 ++it)
                if (oneShortWordApart(key.words, m_rows.at(it.value()).key.words))
                    add(it.value());
        }
        break;
    }
    case 2: // one typo in a long word
        for (qsizetype k = 0; k < key.words.size(); ++k) {
            if (!typoCandidate(key.words.at(k)))
                continue;
            const QString masked = maskedKey(key.words, k);
            for (auto it = index.masked.constFind(masked); it != index.masked.cend() && it.key() == masked;
                 ++it)
                if (oneTypoApart(key.words, m_rows.at(it.value()).key.words))
                    add(it.value());
        }
        break;
    case 3: // the main title of a row that has a subtitle
        for (auto it = index.mainTitle.constFind(key.joined);
             it != index.mainTitle.cend() && it.key() == key.joined; ++it)
            add(it.value());
        // "Ecco" is the main title of "Ecco: The Tides of Time", and the start of "Ecco the
        // Dolphin" too: every row that starts so competes, and two are no match.
        if (!found.isEmpty()) {
            for (qsizetype slot = 0; slot < m_rows.size(); ++slot) {
                const Row& row = m_rows.at(slot);
                if (row.block == block && row.key.words.size() > key.words.size()
                    && std::equal(key.words.cbegin(), key.words.cend(), row.key.words.cbegin()))
                    add(slot);
            }
        }
        break;
    }
    return found;
}

bool TitleMatcher::publisherMatches(const Row& row, const QString& publisherKey) const
{
    return row.publishers.contains(publisherKey);
}

qsizetype TitleMatcher::match(QStringView title, int block, QStringView publisher, bool* ambiguous,
                               bool mainTitleAlone) const
{
    if (ambiguous)
        *ambiguous = false;
    title = CatalogueIndex::body(title);
    QStringView rest = title;
    int named = -1;
    const QList<CatalogueBlock>& blocks = m_catalogue.blocks();
    for (int b = 1; b < blocks.size(); ++b) {
        const QString& prefix = blocks.at(b).titlePrefix;
        if (!prefix.isEmpty() && title.startsWith(prefix, Qt::CaseInsensitive)) {
            named = b;
            rest = title.mid(prefix.size());
        }
    }
    if (block < 0)
        block = named >= 0 ? named : 0;
    else if (named != block)
        rest = title;
    if (block >= m_blocks.size())
        return -1;
    // Every entry a list holds that owns no row by its text comes here: the exact keys and
    // a check that the title's words occur in the catalogue at all cost no allocation.
    thread_local Tokens tokens;
    thread_local QString joined;
    thread_local QString literal;
    tokenize(rest, tokens);
    finishKey(tokens);
    joined.resize(0);
    literal.resize(0);
    appendJoined(tokens, joined, false);
    appendJoined(tokens, literal, true);
    if (joined.isEmpty())
        return -1;
    const auto decide = [&](QList<qsizetype> found) -> qsizetype {
        if (found.size() > 1 && !publisher.trimmed().isEmpty()) {
            const QString publisherKey = titleKey(publisher).joined;
            QList<qsizetype> same;
            for (qsizetype slot : found)
                if (publisherMatches(m_rows.at(slot), publisherKey))
                    same.append(slot);
            if (!same.isEmpty())
                found = same;
        }
        std::sort(found.begin(), found.end());
        // Two rows of one text are one game: the first is the one meant.
        const QString& first = m_catalogue.text(m_rows.at(found.first()).row);
        for (qsizetype slot : found) {
            if (m_catalogue.text(m_rows.at(slot).row) != first) {
                if (ambiguous)
                    *ambiguous = true;
                return -1;
            }
        }
        return m_rows.at(found.first()).row;
    };

    const BlockIndex& index = m_blocks.at(block);
    QList<qsizetype> found;
    const auto add = [&](const QMultiHash<QString, qsizetype>& hash, const QString& key) {
        for (auto it = hash.constFind(key); it != hash.cend() && it.key() == key; ++it)
            if (!found.contains(it.value()))
                found.append(it.value());
    };
    add(index.exact, joined);
    add(index.exact, literal);
    add(index.literal, literal);
    if (!found.isEmpty())
        return decide(found);

    // A short word more or less, or the main title alone, needs every other word to be a
    // catalogue word; a typo, all but one.
    int unknown = 0;
    for (const Word& w : tokens.words) {
        if (!w.kept || index.wordHashes.contains(qHash(tokens.normal(w)))
            || index.wordHashes.contains(qHash(tokens.literal(w))))
            continue;
        if (!isShortWord(tokens.normal(w)))
            ++unknown;
    }
    if (unknown > 1)
        return -1;
    const TitleKey key = toKey(keyParts(tokens));
    for (int tier = 1; tier < (mainTitleAlone ? 4 : 3); ++tier) {
        if (unknown > 0 && tier != 2)
            continue;
        found = rowsOfTier(key, block, tier);
        if (!found.isEmpty())
            return decide(found);
    }
    return -1;
}

const TitleMatcher::Query& TitleMatcher::queryFor(QStringView typed) const
{
    if (m_hasLastQuery && m_lastQuery.typed == typed)
        return m_lastQuery;
    Query q;
    q.typed = typed.toString();
    Tokens t;
    tokenize(typed, t);
    if (!t.hasBar) {
        // Words joined by punctuation alone are typed as one: "x-men" finds "xmen" too.
        for (qsizetype i = 0; i < t.words.size();) {
            qsizetype j = i;
            QString joined = t.literal(t.words.at(i)).toString();
            while (t.words.at(j).tightAfter && j + 1 < t.words.size())
                joined += t.literal(t.words.at(++j));
            TypedWord w;
            if (j == i && romanValue(joined)) {
                w.form = QString::number(romanValue(joined));
                w.literal = joined;
            } else {
                w.form = joined;
            }
            w.optional = j == i && isShortWord(joined);
            w.digitFirst = w.form.front().isDigit();
            w.digitLast = w.form.back().isDigit();
            if (j == i && w.digitLast && w.form.front().isLetter() && w.form.size() >= 3) {
                const auto letters = std::find_if(w.form.cbegin(), w.form.cend(), [](QChar c) { return c.isDigit(); });
                w.initials = letters - w.form.cbegin() >= 2
                    && std::all_of(letters, w.form.cend(), [](QChar c) { return c.isDigit(); });
            }
            q.words.append(w);
            i = j + 1;
        }
        if (std::all_of(q.words.cbegin(), q.words.cend(), [](const TypedWord& w) { return w.optional; }))
            for (TypedWord& w : q.words)
                w.optional = false;
        // A typo is forgiven only in a word no title holds as typed: "gunstr", never "sonic".
        for (TypedWord& w : q.words) {
            if (!typoCandidate(w.form))
                continue;
            w.typoAllowed = std::none_of(m_rows.cbegin(), m_rows.cend(),
                                         [&](const Row& row) { return matchesExactly(row, w); });
            w.typoAllowedInText
                = w.typoAllowed && std::none_of(m_rows.cbegin(), m_rows.cend(), [&](const Row& row) {
                      bool unused = false;
                      return bestPlace(row.fields, row.fieldStarts, 0, w.form, false, false, unused) >= 0;
                  });
        }
    }
    m_lastQuery = q;
    m_hasLastQuery = true;
    return m_lastQuery;
}

bool TitleMatcher::matchesExactly(const Row& row, const TypedWord& word) const
{
    bool atStart = false;
    if (bestPlace(row.joined, row.starts, row.prefixEnd, word.form, word.digitFirst, word.digitLast, atStart)
        >= 0)
        return true;
    return !row.literal.isEmpty()
        && bestPlace(row.literal, row.literalStarts, row.prefixEnd, word.form, word.digitFirst,
                     word.digitLast, atStart)
        >= 0;
}

TitleMatcher::Rank TitleMatcher::rank(const Row& row, const Query& query, bool withFields) const
{
    Rank r;
    r.words = row.wordCount;
    for (const TypedWord& w : query.words) {
        bool atStart = false;
        int place = -1;
        const auto take = [&](QStringView hay, const QByteArray& starts, QStringView needle, bool digitFirst,
                              bool digitLast) {
            bool start = false;
            const int p = bestPlace(hay, starts, row.prefixEnd, needle, digitFirst, digitLast, start);
            if (p >= 0 && (place < 0 || p < place))
                place = p;
            atStart = atStart || (p >= 0 && start);
        };
        take(row.joined, row.starts, w.form, w.digitFirst, w.digitLast);
        if (!w.literal.isEmpty())
            take(row.joined, row.starts, w.literal, false, false);
        if (!row.literal.isEmpty()) {
            take(row.literal, row.literalStarts, w.form, w.digitFirst, w.digitLast);
            if (!w.literal.isEmpty())
                take(row.literal, row.literalStarts, w.literal, false, false);
        }
        // The game's other names count as its title ("bare knuckle" for Streets of Rage).
        for (const auto& [other, starts] : row.otherNames) {
            bool start = false;
            const int p = bestPlace(other, starts, 0, w.form, w.digitFirst, w.digitLast, start);
            if (p >= 0 && (place < 0 || p < place))
                place = p;
            atStart = atStart || (p >= 0 && start);
        }
        if (w.optional && place == 2)
            place = -1; // "of" inside "Sofia" is no "of"
        if (place < 0 && w.initials && w.form == row.initials) {
            place = 0; // "sor2": the title's initials, as good as its words
            atStart = true;
        }
        if (place < 0 && (withFields ? w.typoAllowedInText : w.typoAllowed)) {
            place = typoPlace(row.joined, row.starts, row.prefixEnd, w.form, atStart);
            if (place >= 0)
                ++r.typos;
        }
        if (place < 0 && withFields && !w.optional) {
            // A publisher's or a year's word, from its start: "sega", "konami", "1995".
            bool unused = false;
            const int p
                = bestPlace(row.fields, row.fieldStarts, 0, w.form, w.digitFirst, w.digitLast, unused);
            if (p == 0 || p == 1) {
                ++r.inFields;
                continue;
            }
        }
        if (place < 0) {
            if (!w.optional)
                return Rank {};
            ++r.missedShortWords;
            continue;
        }
        if (place == 2)
            ++r.midWord;
        else if (place == 1)
            ++r.prefixOnly;
        if (atStart)
            r.notAtStart = 0;
    }
    r.found = r.typos <= 1;
    return r;
}

QList<qsizetype> TitleMatcher::find(QStringView typed, qsizetype limit) const
{
    return findRows(typed, limit, false);
}

QList<qsizetype> TitleMatcher::findInText(QStringView typed, qsizetype limit, QList<quint64>* quality) const
{
    return findRows(typed, limit, true, quality);
}

QList<qsizetype> TitleMatcher::findRows(QStringView typed, qsizetype limit, bool withFields,
                                        QList<quint64>* quality) const
{
    if (quality)
        quality->clear();
    QList<qsizetype> rows;
    const Query& query = queryFor(typed);
    if (query.words.isEmpty() || limit == 0)
        return rows;
    struct Hit {
        Rank rank;
        qsizetype slot;
    };
    QList<Hit> hits;
    for (qsizetype slot = 0; slot < m_rows.size(); ++slot) {
        const Rank r = rank(m_rows.at(slot), query, withFields);
        if (r.found)
            hits.append({ r, slot });
    }
    const auto key = [](const Hit& h) {
        const Rank& r = h.rank;
        return std::tie(r.typos, r.inFields, r.midWord, r.missedShortWords, r.prefixOnly, r.notAtStart,
                        r.words, h.slot);
    };
    std::sort(hits.begin(), hits.end(), [&](const Hit& a, const Hit& b) { return key(a) < key(b); });
    if (limit >= 0 && hits.size() > limit)
        hits.resize(limit);
    rows.reserve(hits.size());
    for (const Hit& h : hits) {
        rows.append(m_rows.at(h.slot).row);
        if (quality) {
            // The rank's fields in its order, a byte each.
            const Rank& r = h.rank;
            quint64 packed = 0;
            for (const int field : {r.typos, r.inFields, r.midWord, r.missedShortWords, r.prefixOnly, r.notAtStart,
                                    r.words})
                packed = (packed << 8) | quint64(std::clamp(field, 0, 255));
            quality->append(packed);
        }
    }
    return rows;
}

bool TitleMatcher::rowMatches(qsizetype row, QStringView typed) const
{
    const qsizetype slot = m_slotOfRow.value(row, -1);
    if (slot < 0)
        return false;
    const Query& query = queryFor(typed);
    return !query.words.isEmpty() && rank(m_rows.at(slot), query, false).found;
}

bool TitleMatcher::rowTextMatches(qsizetype row, QStringView typed) const
{
    const qsizetype slot = m_slotOfRow.value(row, -1);
    if (slot < 0)
        return false;
    const Query& query = queryFor(typed);
    return !query.words.isEmpty() && rank(m_rows.at(slot), query, true).found;
}

} // namespace tallyvault
