// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConditionWords.h"

#include "EntryFields.h"

#include <QSet>
#include <QStringList>

namespace tallyvault {

namespace {

enum Label { Only = 0, WithManual = 1, WithBox = 2, Complete = 3, Sealed = 4 };

QStringList wordsOf(QStringView text)
{
    QStringList words;
    QString word;
    const auto flush = [&] {
        if (!word.isEmpty())
            words << word;
        word.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'.' && !word.isEmpty() && i + 1 < text.size() && text.at(i + 1).isLetter())
            continue; // "C.I.B." is one word
        if (c == u'&' || c == u'+') {
            flush();
            words << QStringLiteral("and");
        } else if (c.isLetterOrNumber()) {
            word += c.toLower();
        } else {
            flush();
        }
    }
    flush();
    return words;
}

bool isOneOf(const QString& word, std::initializer_list<const char*> list)
{
    for (const char* w : list)
        if (word == QLatin1String(w))
            return true;
    return false;
}

} // namespace

QString conditionLabelFor(QStringView words, const ConsoleProfile& profile)
{
    if (const QString own = matchConditionLabel(words.toString(), profile); !own.isEmpty())
        return own;
    const QStringList w = wordsOf(words);
    if (w.isEmpty())
        return {};
    bool sealed = false;
    bool box = false;
    bool manual = false;
    bool game = false;
    bool only = false;
    bool negating = false;
    for (const QString& word : w) {
        if (isOneOf(word, {"no", "without", "missing", "minus", "wo", "sans"})) {
            negating = true;
        } else if (isOneOf(word, {"with", "w", "plus", "incl", "including", "but"})) {
            negating = false;
        } else if (isOneOf(word, {"sealed", "nib", "new", "nis", "unopened", "mint", "factory", "brand"})) {
            // "mint" alone is a grade; only beside "sealed" or "new" does it say sealed.
            if (!isOneOf(word, {"mint", "factory", "brand"}))
                sealed = true;
        } else if (isOneOf(word, {"cib", "complete", "cic"})) {
            box = manual = !negating;
        } else if (isOneOf(word, {"box", "boxed", "case", "cased", "cover", "sleeve", "jewel", "cb"})) {
            box = box || !negating;
        } else if (isOneOf(word, {"manual", "manuals", "instructions", "booklet", "instruction"})) {
            if (negating)
                manual = false;
            else
                manual = true;
        } else if (isOneOf(word,
                       {"loose", "cart", "carts", "cartridge", "cartridges", "disc", "discs", "disk", "cd",
                           "game", "bare"})) {
            game = true;
        } else if (word == QLatin1String("only")) {
            only = true;
        } else if (!isOneOf(word, {"and", "in", "the", "a", "or", "of"})) {
            return {}; // a word this reading does not know: the text goes into the note
        }
    }
    const auto label = [&profile](Label l) { return profile.conditionLabels.at(l); };
    if (sealed)
        return label(Sealed);
    // "box only" or "manual only" is a part without its game: not one of the labels.
    if (only && !game && (box || manual))
        return {};
    if (box && manual)
        return label(Complete);
    if (box)
        return label(WithBox);
    if (manual)
        return label(WithManual);
    if (game || only || negating)
        return label(Only);
    return {};
}

std::optional<bool> flagValue(QStringView cell)
{
    const QString c = cell.trimmed().toString().toCaseFolded();
    if (c.isEmpty())
        return std::nullopt;
    static const QSet<QString> yes {QStringLiteral("yes"), QStringLiteral("y"), QStringLiteral("true"),
        QStringLiteral("1"), QStringLiteral("x"), QString(QChar(0x2713)), QString(QChar(0x2714)),
        QStringLiteral("included"), QStringLiteral("have"), QStringLiteral("owned"), QStringLiteral("ja"),
        QStringLiteral("oui"), QStringLiteral("si"), QStringLiteral("sim")};
    static const QSet<QString> no {QStringLiteral("no"), QStringLiteral("n"), QStringLiteral("false"),
        QStringLiteral("0"), QStringLiteral("none"), QStringLiteral("missing"), QStringLiteral("-"),
        QStringLiteral("nein"), QStringLiteral("non"), QStringLiteral("nao"), QString::fromUtf8("n\u00e3o")};
    if (yes.contains(c))
        return true;
    if (no.contains(c))
        return false;
    return std::nullopt;
}

QString conditionFromFlags(std::optional<bool> box, std::optional<bool> manual, const ConsoleProfile& profile)
{
    if (!box && !manual)
        return {};
    const bool b = box.value_or(false);
    const bool m = manual.value_or(false);
    if (b && m)
        return profile.conditionLabels.at(Complete);
    if (b)
        return profile.conditionLabels.at(WithBox);
    if (m)
        return profile.conditionLabels.at(WithManual);
    return profile.conditionLabels.at(Only);
}

} // namespace tallyvault
