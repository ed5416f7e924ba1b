// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target over the way a list file travels through the program: the bytes are read
// (Windows-1252 or UTF-8), split into entries, sorted, coloured, and written back. Every
// invariant those steps promise is checked; a broken one traps so libFuzzer keeps the input.

#include "CollectionList.h"
#include "ConsoleProfile.h"
#include "FuzzCheck.h"
#include "HighlightSpans.h"
#include "TextEncoding.h"
#include "TextFile.h"

#include <QByteArray>
#include <QCollator>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace tallyvault;

namespace {

// Insertion one by one is quadratic; past this the cross-check only slows the search down.
constexpr qsizetype maxEntriesForInsertCheck = 300;

// The sorter falls back to US English under the "C" locale; a second language proves the
// order holds under other collation rules too.
const QList<QLocale>& locales()
{
    static const QList<QLocale> all = {QLocale(QLocale::English, QLocale::UnitedStates),
                                       QLocale(QLocale::Swedish, QLocale::Sweden)};
    return all;
}

const QList<QCollator>& collators()
{
    static const QList<QCollator> all = [] {
        QList<QCollator> c;
        for (const QLocale& l : locales()) {
            QCollator collator(l);
            collator.setCaseSensitivity(Qt::CaseInsensitive);
            c << collator;
        }
        return c;
    }();
    return all;
}

bool encodable(const QString& text)
{
    return encodeCp1252(text).ok;
}

void checkCp1252RoundTrip(const QByteArray& bytes)
{
    const QString text = decodeCp1252(bytes);
    CHECK(text.size() == bytes.size());
    const EncodeResult back = encodeCp1252(text);
    CHECK(back.ok);
    CHECK(back.bytes == bytes);
}

void checkDecode(const QByteArray& bytes, const QString& text)
{
    // Anything not read as Windows-1252 was read as UTF-8, and only well-formed UTF-8 may be,
    // so writing it back as UTF-8 gives the very same bytes (less a byte-order mark).
    if (text == decodeCp1252(bytes))
        return;
    const QByteArray utf8 = text.toUtf8();
    CHECK(utf8 == bytes || QByteArray("\xEF\xBB\xBF") + utf8 == bytes);
}

void checkSplit(const QString& text, const QStringList& entries)
{
    // A break is CR LF, a lone CR or a lone LF.
    qsizetype breaks = 0;
    qsizetype breakChars = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'\r' && text.at(i) != u'\n')
            continue;
        ++breaks;
        ++breakChars;
        if (text.at(i) == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            ++breakChars;
            ++i;
        }
    }
    qsizetype chars = 0;
    for (const QString& e : entries) {
        CHECK(!e.contains(u'\r') && !e.contains(u'\n'));
        chars += e.size();
    }
    // Each break ends exactly one entry; only text after the last break makes one more.
    const bool tail = !text.isEmpty() && text.back() != u'\r' && text.back() != u'\n';
    CHECK(entries.size() == breaks + (tail ? 1 : 0));
    CHECK(chars + breakChars == text.size());

    const QString joined = joinEntries(entries);
    CHECK(splitEntries(joined) == entries);
    CHECK(joined.size() == chars + 2 * entries.size());
}

void checkSorted(const QCollator& collator, const QStringList& entries)
{
    for (qsizetype i = 1; i < entries.size(); ++i)
        CHECK(collator.compare(entries.at(i - 1), entries.at(i)) <= 0);
}

void checkSorter(const QStringList& entries)
{
    for (qsizetype k = 0; k < locales().size(); ++k) {
        const QCollator& collator = collators().at(k);
        CollectionList filled(locales().at(k));
        filled.fill(entries);
        CHECK(filled.count() == entries.size());
        checkSorted(collator, filled.entries());

        // Nothing lost or made up: the same entries, each as often as before.
        QStringList a = filled.entries();
        QStringList b = entries;
        a.sort();
        b.sort();
        CHECK(a == b);

        if (entries.size() > maxEntriesForInsertCheck)
            continue;
        CollectionList inserted(locales().at(k));
        for (const QString& e : entries) {
            const qsizetype at = inserted.insert(e);
            CHECK(at >= 0 && at < inserted.count());
            CHECK(inserted.entries().at(at) == e);
            // Equal entries keep arrival order: the new one goes after all its equals.
            if (at + 1 < inserted.count())
                CHECK(collator.compare(e, inserted.entries().at(at + 1)) < 0);
        }
        CHECK(inserted.entries() == filled.entries());

        // Saving the sorted list writes the same lines, so it needs the same bytes.
        const EncodeResult before = encodeCp1252(joinEntries(entries));
        const EncodeResult after = encodeCp1252(joinEntries(filled.entries()));
        CHECK(before.ok == after.ok);
        if (before.ok)
            CHECK(before.bytes.size() == after.bytes.size());
    }
}

void checkEncode(const QString& text)
{
    const EncodeResult r = encodeCp1252(text);
    if (r.ok) {
        CHECK(r.bytes.size() == text.size());
        CHECK(decodeCp1252(r.bytes) == text);
        return;
    }
    CHECK(r.bytes.isEmpty());
    CHECK(!r.badCharacter.isEmpty() && r.badCharacter.size() <= 2);
    CHECK(!encodable(r.badCharacter));
    // The named character is the first one refused, on the line the message gives.
    const qsizetype at = text.indexOf(r.badCharacter);
    CHECK(at >= 0);
    CHECK(encodable(text.left(at)));
    if (r.badCharacter.size() == 2)
        CHECK(r.badCharacter.at(0).isHighSurrogate() && r.badCharacter.at(1).isLowSurrogate());
    qsizetype line = 1;
    for (qsizetype i = 0; i < at; ++i) {
        if (text.at(i) == u'\n' || (text.at(i) == u'\r' && text.at(i + 1) != u'\n'))
            ++line;
    }
    CHECK(r.badLine == line);
    CHECK(r.errorText().contains(r.badCharacter));
}

void checkHighlight(const QString& text, const std::array<HighlightRule, 6>& rules)
{
    const QList<HighlightSpan> spans = highlightSpans(text, rules);

    // Each rule's matches, in rule order, left to right, none skipped, none overlapping.
    qsizetype s = 0;
    for (const HighlightRule& rule : rules) {
        if (rule.keyword.isEmpty())
            continue;
        qsizetype from = 0;
        while (s < spans.size() && spans.at(s).length == rule.keyword.size()
               && spans.at(s).colour == rule.colour && spans.at(s).start >= from
               && text.indexOf(rule.keyword, from) == spans.at(s).start) {
            const HighlightSpan& span = spans.at(s);
            CHECK(span.start >= 0 && span.start + span.length <= text.size());
            CHECK(QStringView(text).mid(span.start, span.length) == rule.keyword);
            CHECK(span.bold);
            from = span.start + span.length;
            ++s;
        }
        CHECK(text.indexOf(rule.keyword, from) < 0);
    }
    CHECK(s == spans.size());

    const QList<StyledRun> runs = resolveStyles(text.size(), spans);

    // What each character should look like: later spans over earlier ones.
    struct Look {
        bool styled = false;
        std::optional<Rgb> colour;
    };
    std::vector<Look> looks(size_t(text.size()));
    for (const HighlightSpan& span : spans) {
        for (qsizetype i = span.start; i < span.start + span.length; ++i) {
            looks[size_t(i)].styled = true;
            if (span.colour)
                looks[size_t(i)].colour = span.colour;
        }
    }

    qsizetype end = 0;
    std::vector<bool> covered(size_t(text.size()), false);
    for (qsizetype r = 0; r < runs.size(); ++r) {
        const StyledRun& run = runs.at(r);
        CHECK(run.length > 0);
        CHECK(run.start >= end); // in order, never overlapping
        CHECK(run.start + run.length <= text.size());
        CHECK(run.bold || run.colour);
        for (qsizetype i = run.start; i < run.start + run.length; ++i) {
            CHECK(looks[size_t(i)].styled);
            CHECK(looks[size_t(i)].colour == run.colour);
            covered[size_t(i)] = true;
        }
        // Maximal: two touching runs never look the same.
        if (r > 0 && runs.at(r - 1).start + runs.at(r - 1).length == run.start)
            CHECK(runs.at(r - 1).colour != run.colour || runs.at(r - 1).bold != run.bold);
        end = run.start + run.length;
    }
    for (qsizetype i = 0; i < text.size(); ++i)
        CHECK(covered[size_t(i)] == looks[size_t(i)].styled);
}

void checkText(const QString& text)
{
    const QStringList entries = splitEntries(text);
    checkSplit(text, entries);
    checkSorter(entries);
    checkEncode(text);

    // The view colours one line at a time; the whole text at once must hold up as well.
    for (const ConsoleProfile& profile : consoleProfiles()) {
        for (const QString& e : entries)
            checkHighlight(e, profile.highlightRules);
    }
    checkHighlight(text, consoleProfiles().front().highlightRules);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));

    // As a list file read from disk.
    checkCp1252RoundTrip(bytes);
    const QString text = decodeListFile(bytes);
    checkDecode(bytes, text);
    checkText(text);

    // As typed or pasted text, which can hold any UTF-16 at all.
    if (size >= 2) {
        QString typed(qsizetype(size / 2), Qt::Uninitialized);
        std::memcpy(typed.data(), data, (size / 2) * 2);
        checkText(typed);
    }
    return 0;
}
