// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextFold.h"

#include <array>

namespace tallyvault {

namespace {

const QChar bulletChar(0x2022);

char16_t foldUnitSlow(char16_t c)
{
    switch (c) {
    case 0x00A0: // no-break space
        return u' ';
    case 0x2018: case 0x2019: case 0x201B: case 0x2032: // typographic apostrophes
        return u'\'';
    case 0x201C: case 0x201D: case 0x2033:
        return u'"';
    case 0x2013: case 0x2014: case 0x2212:
        return u'-';
    default:
        break;
    }
    QChar ch(c);
    if (ch.isSurrogate())
        return c;
    // A precomposed letter decomposes to its base letter first ("ü" = "u" + diaeresis).
    while (ch.decompositionTag() == QChar::Canonical) {
        const QString d = ch.decomposition();
        if (d.isEmpty() || d.at(0).isSurrogate())
            break;
        ch = d.at(0);
    }
    return ch.toCaseFolded().unicode();
}

// Latin-1 and Latin Extended fill most lists; their folds are worked out once.
const std::array<char16_t, 0x250>& latinTable()
{
    static const std::array<char16_t, 0x250> table = [] {
        std::array<char16_t, 0x250> t{};
        for (char16_t c = 0; c < t.size(); ++c)
            t[c] = c < 0x80 ? ((c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c) : foldUnitSlow(c);
        return t;
    }();
    return table;
}

inline char16_t foldUnit(char16_t c, const std::array<char16_t, 0x250>& table)
{
    return c < table.size() ? table[c] : foldUnitSlow(c);
}

} // namespace

void foldTextInto(QStringView text, QString& out)
{
    const auto& table = latinTable();
    out.resize(text.size());
    QChar* o = out.data();
    const QChar* in = text.data();
    for (qsizetype i = 0, n = text.size(); i < n; ++i)
        o[i] = QChar(foldUnit(in[i].unicode(), table));
}

QString foldText(QStringView text)
{
    QString out;
    foldTextInto(text, out);
    return out;
}

namespace {
// Calls `unit` with each unit of the text's match key in turn, until it answers false.
template <typename Unit>
void forEachMatchKeyUnit(QStringView text, Unit unit)
{
    const auto& table = latinTable();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            if (u != u' ' && (u < 9 || u > 13) && !unit(QChar(table[u])))
                return;
            continue;
        }
        if (c.isSpace() || c.category() == QChar::Mark_NonSpacing)
            continue;
        const QChar f(foldUnit(u, table));
        if (!f.isSpace() && !unit(f))
            return;
    }
}
} // namespace

void appendMatchKey(QStringView text, QString& out)
{
    forEachMatchKeyUnit(text, [&out](QChar f) {
        out.append(f);
        return true;
    });
}

bool hasMatchKey(QStringView text, QStringView key)
{
    // Compared as the key is made, so that most texts are told apart by their first letters.
    qsizetype at = 0;
    bool same = true;
    forEachMatchKeyUnit(text, [&](QChar f) {
        same = at < key.size() && key[at++] == f;
        return same;
    });
    return same && at == key.size();
}

QString matchKey(QStringView text)
{
    QString out;
    out.reserve(text.size());
    appendMatchKey(text, out);
    return out;
}

QStringList searchWords(QStringView query)
{
    QStringList words;
    const QString folded = foldText(query);
    qsizetype start = -1;
    for (qsizetype i = 0; i <= folded.size(); ++i) {
        const bool separator = i == folded.size() || folded.at(i).isSpace() || folded.at(i) == bulletChar;
        if (!separator && start < 0)
            start = i;
        if (separator && start >= 0) {
            words.append(folded.mid(start, i - start));
            start = -1;
        }
    }
    return words;
}

bool containsAllWords(QStringView folded, const QStringList& words)
{
    for (const QString& w : words)
        if (!folded.contains(w))
            return false;
    return true;
}

} // namespace tallyvault
