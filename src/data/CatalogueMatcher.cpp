// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CatalogueMatcher.h"

#include "CatalogueIndex.h"
#include "TitleMatcher.h"

#include <QRegularExpression>

#include <algorithm>

namespace tallyvault {

namespace {

bool isJoiningWord(const QString& w)
{
    static const QSet<QString> words {QStringLiteral("a"), QStringLiteral("an"), QStringLiteral("and"),
        QStringLiteral("at"), QStringLiteral("for"), QStringLiteral("from"), QStringLiteral("in"), QStringLiteral("of"),
        QStringLiteral("on"), QStringLiteral("the"), QStringLiteral("to"), QStringLiteral("vs"), QStringLiteral("versus"),
        QStringLiteral("with")};
    return words.contains(w);
}

const QStringList& ordinalWords()
{
    static const QStringList words {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third"),
        QStringLiteral("fourth"), QStringLiteral("fifth"), QStringLiteral("sixth"), QStringLiteral("seventh"),
        QStringLiteral("eighth"), QStringLiteral("ninth"), QStringLiteral("tenth")};
    return words;
}

const QStringList& ordinalFigures()
{
    static const QStringList figures {QStringLiteral("1st"), QStringLiteral("2nd"), QStringLiteral("3rd"),
        QStringLiteral("4th"), QStringLiteral("5th"), QStringLiteral("6th"), QStringLiteral("7th"),
        QStringLiteral("8th"), QStringLiteral("9th"), QStringLiteral("10th")};
    return figures;
}

// A title's words with ordinals as figures: "third" and "3rd", "versus" and "vs" are one word
// to the tables.
QStringList tableWords(QStringView title)
{
    QStringList words = titleKey(title).words;
    for (QString& w : words) {
        const qsizetype at = ordinalWords().indexOf(w);
        if (at >= 0)
            w = ordinalFigures().at(at);
        else if (w == QLatin1String("versus"))
            w = QStringLiteral("vs");
    }
    return words;
}

// The words that tell a game apart when short joining words are left out, joined without
// blanks ("Spiderman" and "Spider-Man" alike); empty below two.
QString contentKey(const QStringList& words)
{
    QStringList kept;
    for (const QString& w : words)
        if (!isJoiningWord(w))
            kept << w;
    return kept.size() < 2 ? QString() : kept.join(QString());
}

// The same words in any order ("FIFA 98 - Road to World Cup" and "FIFA: Road to World Cup
// 98"), the word that presents a game dropped; empty below three words, where the order is
// all that tells two games apart.
QString wordSetKey(QStringList words)
{
    words.removeAll(QStringLiteral("presents"));
    words.removeAll(QStringLiteral("the"));
    if (words.size() < 3)
        return {};
    std::sort(words.begin(), words.end());
    return words.join(QLatin1Char(' '));
}

// Whether a word after a title's start makes it another game: "Shining Force 2", "Sonic
// 3D", "Ecco Jr.", "Street Fighter 2 Turbo".
bool isSequelWord(const QString& word)
{
    static const QRegularExpression sequel(QStringLiteral(
        "^(?:[0-9].*|jr|plus|deluxe|special|gold|pro|turbo|championship|edition|collection|returns|"
        "forever)$"));
    return sequel.match(word).hasMatch();
}

QString blockKey(int block, const QString& key)
{
    return QString::number(block) + QLatin1Char(' ') + key;
}

// "Golf Magazine Presents - 36 Great Holes" → "36 Great Holes"; "Disney's 102 Dalmatians" →
// "102 Dalmatians"; "Adventures of Willy Beamish, The" → "Willy Beamish"; "Donald in Maui
// Mallard" → "Maui Mallard"; "MTV's Beavis and Butt-Head" → "Beavis and Butt-Head". Empty
// when the title has no such lead-in.
QString withoutLeadIn(const QString& title)
{
    static const QRegularExpression named(QStringLiteral(
        "^(?:.+? Presents(?:\\.\\.\\.)?(?: -|:)? |Disney's |Disney-Pixar |Disney/Pixar |MTV's |"
        "(?:The )?Adventures of |[^-:]+'s - |(?:[A-Z][\\w.]*\\.? ){0,2}[A-Z][\\w.]*'s )(.+)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    // A name then "in" stays case-sensitive: "Lost in Time" is no lead-in.
    static const QRegularExpression nameIn(QStringLiteral("^[A-Z][a-z]+ in (.+)$"));
    auto m = named.match(title);
    if (!m.hasMatch())
        m = nameIn.match(title);
    if (!m.hasMatch())
        return {};
    QString rest = m.captured(1).trimmed();
    // "Adventures of Willy Beamish, The": the article belonged to the lead-in.
    if (rest.endsWith(QLatin1String(", The"), Qt::CaseInsensitive))
        rest.chop(5);
    return rest;
}

// "Castle of Illusion Starring Mickey Mouse" → "Castle of Illusion".
QString withoutStarring(const QString& title)
{
    static const QRegularExpression starring(QStringLiteral("\\s+(?:starring|featuring|feat\\.)\\s.*$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const auto m = starring.match(title);
    return m.hasMatch() && m.capturedStart() > 0 ? title.left(m.capturedStart()).trimmed() : QString();
}

// The title before its first and before its last subtitle separator (":" or a dash between
// blanks): "Street Fighter Alpha - Warriors' Dreams" → "Street Fighter Alpha".
QStringList withoutSubtitles(const QString& title)
{
    static const QRegularExpression separator(QStringLiteral(":|\\s[-\u2013\u2014]\\s"));
    QStringList out;
    auto it = separator.globalMatch(title);
    qsizetype first = -1, last = -1;
    while (it.hasNext()) {
        const auto m = it.next();
        if (first < 0)
            first = m.capturedStart();
        last = m.capturedStart();
    }
    for (const qsizetype at : {first, last}) {
        if (at <= 0)
            continue;
        const QString left = title.left(at).trimmed();
        if (!left.isEmpty() && !out.contains(left))
            out << left;
    }
    return out;
}

// "third" for "3rd" and back, "versus" for "vs"; the title unchanged when it names neither.
QString wordsSwapped(const QString& title)
{
    static const QRegularExpression word(QStringLiteral("\\b(?:first|second|third|fourth|fifth|sixth|seventh|"
                                                        "eighth|ninth|tenth|1st|2nd|3rd|[4-9]th|10th|versus)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString out = title;
    qsizetype shift = 0;
    auto it = word.globalMatch(title);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString w = m.captured().toLower();
        const qsizetype at = ordinalWords().indexOf(w);
        const QString other = w == QLatin1String("versus") ? QStringLiteral("vs")
            : at >= 0                                      ? ordinalFigures().at(at)
                                                           : ordinalWords().at(ordinalFigures().indexOf(w));
        out.replace(m.capturedStart() + shift, m.capturedLength(), other);
        shift += other.size() - m.capturedLength();
    }
    return out;
}

} // namespace

QStringList CatalogueMatcher::longerTitleForms(QStringView title)
{
    const QString base = title.trimmed().toString();
    QStringList forms;
    // "Sonic & Knuckles + Sonic 3", "Rainbow Six - Rogue Spear + Mission Pack": a bundle names
    // more than one game, and a shorter form would own only one of them.
    if (base.contains(QLatin1String(" + ")))
        return forms;
    const auto note = [&](const QString& form) {
        if (!form.isEmpty() && !forms.contains(form))
            forms << form;
    };
    QStringList starts {base};
    note(withoutLeadIn(base));
    if (forms.size() == 1)
        starts << forms.constFirst();
    for (const QString& start : std::as_const(starts)) {
        note(start);
        note(withoutStarring(start));
        for (const QString& shorter : withoutSubtitles(start)) {
            note(shorter);
            note(withoutStarring(shorter));
        }
    }
    for (qsizetype i = 0, n = forms.size(); i < n; ++i)
        note(wordsSwapped(forms.at(i)));
    forms.removeAll(base);
    return forms;
}

CatalogueMatcher::CatalogueMatcher(const CatalogueIndex& catalogue)
    : m_catalogue(catalogue)
    , m_matcher(catalogue.matcher())
{
    // Two rows of one text are one game: the first stands for both.
    const auto note = [&](QHash<QString, qsizetype>& hash, const QString& key, qsizetype row) {
        const auto at = hash.constFind(key);
        if (at == hash.cend())
            hash.insert(key, row);
        else if (*at >= 0 && catalogue.text(*at) != catalogue.text(row))
            hash.insert(key, -1);
    };
    QSet<QString> wholeKeys;
    QList<std::pair<QString, qsizetype>> starts;
    const QList<CatalogueBlock>& blocks = catalogue.blocks();
    for (qsizetype row = 0; row < catalogue.rowCount(); ++row) {
        if (!catalogue.isGame(row))
            continue;
        const int block = catalogue.blockOf(row);
        QStringView title = CatalogueIndex::title(catalogue.text(row));
        const QString& prefix = blocks.at(block).titlePrefix;
        if (!prefix.isEmpty() && title.startsWith(prefix, Qt::CaseInsensitive))
            title = title.mid(prefix.size());
        const QStringList words = tableWords(title);
        if (words.isEmpty())
            continue;
        for (const QString& w : words)
            m_vocabulary.insert(w);
        wholeKeys.insert(blockKey(block, words.join(QString())));
        if (const QString key = contentKey(words); !key.isEmpty())
            note(m_byWords, blockKey(block, key), row);
        if (const QString key = wordSetKey(words); !key.isEmpty())
            note(m_byWordSet, blockKey(block, key), row);
        // The starts a shorter name of the same game may be: two words or a long one, and not
        // followed by what makes a sequel or another edition.
        QString start;
        for (qsizetype n = 0; n + 1 < words.size(); ++n) {
            start += words.at(n);
            if ((n >= 1 || start.size() >= 8) && !isSequelWord(words.at(n + 1)))
                starts.append({blockKey(block, start), row});
        }
    }
    for (const auto& [start, row] : std::as_const(starts)) {
        if (wholeKeys.contains(start))
            m_byStart.insert(start, -1); // a start that is a game of its own names only that one
        else
            note(m_byStart, start, row);
    }
}

const CatalogueMatcher& CatalogueMatcher::forConsole(const QString& code)
{
    return CatalogueIndex::forConsole(code).catalogueMatcher();
}

int CatalogueMatcher::unknownWords(const QStringList& words) const
{
    return int(std::count_if(words.cbegin(), words.cend(),
                             [this](const QString& w) { return !isJoiningWord(w) && !m_vocabulary.contains(w); }));
}

TitleMatch CatalogueMatcher::matchFit(QStringView title, int block, QStringView publisher) const
{
    bool ambiguous = false;
    const qsizetype row = m_matcher.match(title, block, publisher, &ambiguous);
    if (row >= 0 || ambiguous)
        return {row, TitleFit::Whole};
    return matchOtherForms(title, block, publisher);
}

TitleMatch CatalogueMatcher::matchOtherForms(QStringView title, int block, QStringView publisher) const
{
    const QStringView whole = CatalogueIndex::body(title);
    const QList<CatalogueBlock>& blocks = m_catalogue.blocks();
    // The block as the title matcher finds it: the prefix of the block asked for, or of the
    // block the title names, stands in front of every form.
    int named = -1;
    QStringView rest = whole;
    for (int b = 1; b < blocks.size(); ++b) {
        const QString& prefix = blocks.at(b).titlePrefix;
        if (!prefix.isEmpty() && whole.startsWith(prefix, Qt::CaseInsensitive)) {
            named = b;
            rest = whole.mid(prefix.size());
        }
    }
    if (block < 0)
        block = named >= 0 ? named : 0;
    else if (named != block)
        rest = whole;
    if (block >= blocks.size())
        return {};
    // A further prefix ("32x " of a Sega CD 32X disc) is part of the row's title in its block.
    QString inner;
    for (bool more = true; more;) {
        more = false;
        for (int b = 1; b < blocks.size(); ++b) {
            const QString& prefix = blocks.at(b).titlePrefix;
            if (!prefix.isEmpty() && rest.startsWith(prefix, Qt::CaseInsensitive) && rest.size() > prefix.size()) {
                inner += rest.left(prefix.size());
                rest = rest.mid(prefix.size());
                more = true;
            }
        }
    }
    const QString lead = whole.left(whole.size() - rest.size() - inner.size()).toString();
    const QString base = rest.trimmed().toString();
    if (base.isEmpty())
        return {};

    QList<qsizetype> found;
    bool ambiguous = false;
    const auto take = [&](qsizetype row) {
        if (row < 0)
            return;
        for (qsizetype f : std::as_const(found))
            if (m_catalogue.text(f) == m_catalogue.text(row))
                return;
        found << row;
    };
    const auto lookUp = [&](const QHash<QString, qsizetype>& hash, const QString& key) {
        if (key.isEmpty())
            return;
        const auto it = hash.constFind(blockKey(block, key));
        if (it == hash.cend())
            return;
        if (*it < 0)
            ambiguous = true;
        take(*it);
    };
    // Each form's words are worked out once: a form with two words no catalogue title holds
    // cannot be a whole row's title, and is not put to the matcher (a list's own games come
    // here on every change of the list).
    const QStringList forms = longerTitleForms(base);
    QList<QStringList> formWords;
    formWords.reserve(forms.size() + 1);
    for (const QString& form : forms)
        formWords.append(tableWords(QString(inner + form)));
    formWords.append(tableWords(QString(inner + base)));
    for (qsizetype i = 0; i < forms.size(); ++i) {
        if (unknownWords(formWords.at(i)) > 1)
            continue;
        bool twoAlike = false;
        // A shortened title must be a whole row's title, not the main title of a longer one.
        take(m_matcher.match(QString(lead + inner + forms.at(i)), block, publisher, &twoAlike, false));
        ambiguous = ambiguous || twoAlike;
    }
    for (const QStringList& words : std::as_const(formWords)) {
        lookUp(m_byWords, contentKey(words));
        lookUp(m_byWordSet, wordSetKey(words));
    }
    if (ambiguous || found.size() > 1)
        return {};
    if (found.size() == 1)
        return {found.constFirst(), TitleFit::Shortened};

    if (unknownWords(formWords.constLast()) == 0)
        lookUp(m_byStart, formWords.constLast().join(QString()));
    if (const QString shorter = withoutLeadIn(base); !shorter.isEmpty()) {
        const qsizetype at = forms.indexOf(shorter);
        const QStringList words = at >= 0 ? formWords.at(at) : tableWords(QString(inner + shorter));
        if (unknownWords(words) == 0)
            lookUp(m_byStart, words.join(QString()));
    }
    if (ambiguous || found.size() != 1)
        return {};
    return {found.constFirst(), TitleFit::StartOfTitle};
}

} // namespace tallyvault
