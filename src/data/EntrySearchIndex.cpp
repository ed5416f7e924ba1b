// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EntrySearchIndex.h"

#include "CatalogueIndex.h"
#include "TextFold.h"

#include <QHash>

#include <algorithm>
#include <string_view>

namespace tallyvault {

namespace {

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether folded text holds a word at a place where a number neither starts nor ends inside
// another number.
bool holdsWord(QStringView folded, QStringView w)
{
    const bool digitFirst = w.front().isDigit();
    const bool digitLast = w.back().isDigit();
    for (qsizetype p = folded.indexOf(w); p >= 0; p = folded.indexOf(w, p + 1)) {
        const qsizetype e = p + w.size();
        if (!(digitFirst && p > 0 && folded.at(p - 1).isDigit())
            && !(digitLast && e < folded.size() && folded.at(e).isDigit()))
            return true;
    }
    return false;
}

} // namespace

EntrySearchIndex::EntrySearchIndex(const CatalogueIndex& catalogue, const QStringList& entries,
                                   const QList<qsizetype>& rowOfEntry)
    : m_catalogue(catalogue)
{
    m_row.resize(entries.size());
    m_part.resize(entries.size());
    // Room for the longest case, given back at the end: growing a block of megabytes step
    // by step copies it over and over.
    qsizetype chars = 0;
    for (const QString& entry : entries)
        chars += entry.size() + 1;
    m_texts.reserve(chars);
    m_textStart.reserve(entries.size());
    QHash<QString, qint32> restNumbers; // by the rest as written: most rests are a few conditions
    QString rest;
    QString folded;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString& entry = entries.at(i);
        const qsizetype row = rowOfEntry.value(i, -1);
        if (row >= 0) {
            const QString& text = catalogue.text(row);
            // The rest must start with a blank, so that no word runs from the row into it.
            if (entry.startsWith(text) && (entry.size() == text.size() || entry.at(text.size()).isSpace())) {
                rest.resize(0);
                rest.append(QStringView(entry).mid(text.size()));
                auto it = restNumbers.constFind(rest);
                if (it == restNumbers.cend()) {
                    it = restNumbers.insert(rest, qint32(m_rests.size()));
                    m_rests.append(foldText(rest));
                }
                m_row[i] = qint32(row);
                m_part[i] = it.value();
                continue;
            }
        }
        foldTextInto(entry, folded);
        m_row[i] = -1;
        m_part[i] = qint32(m_textStart.size());
        const qsizetype start = m_texts.size();
        m_textStart.append(qint32(start));
        const QChar* in = folded.constData();
        const qsizetype n = folded.size();
        if (std::all_of(in, in + n, [](QChar c) { return c.unicode() < 0x80; })) {
            m_texts.resize(start + n + 1);
            char* out = m_texts.data() + start;
            for (qsizetype k = 0; k < n; ++k)
                out[k] = char(in[k].unicode());
            out[n] = '\n';
        } else {
            m_texts += folded.toUtf8();
            m_texts += '\n';
        }
    }
    m_texts.squeeze();
    m_textStart.squeeze();
}

bool EntrySearchIndex::holdsEveryWord(QStringView folded, const QStringList& words)
{
    for (const QString& w : words)
        if (!holdsWord(folded, w))
            return false;
    return true;
}

std::vector<char> EntrySearchIndex::entriesHolding(const QStringList& words) const
{
    std::vector<char> holding(size_t(m_row.size()), 1);
    // Each word is a bit of a mask; more than 64 words are taken 64 at a time.
    for (qsizetype from = 0; from < words.size(); from += 64) {
        const QStringList chunk = words.mid(from, 64);
        const quint64 all = chunk.size() == 64 ? ~quint64(0) : (quint64(1) << chunk.size()) - 1;
        const auto maskOf = [&](QStringView folded) {
            quint64 mask = 0;
            for (qsizetype k = 0; k < chunk.size(); ++k)
                if (holdsWord(folded, chunk.at(k)))
                    mask |= quint64(1) << k;
            return mask;
        };
        // Catalogue rows and rests: each once, whatever the number of entries holding them.
        std::vector<quint64> rowMask(size_t(m_catalogue.rowCount()), 0);
        std::vector<char> rowDone(size_t(m_catalogue.rowCount()), 0);
        std::vector<quint64> restMask(size_t(m_rests.size()));
        for (qsizetype r = 0; r < m_rests.size(); ++r)
            restMask[size_t(r)] = maskOf(m_rests.at(r));
        // The other entries: every word looked for through the whole block at once.
        std::vector<quint64> textMask(size_t(m_textStart.size()), 0);
        const char* block = m_texts.constData();
        const size_t blockSize = size_t(m_texts.size());
        const std::string_view haystack(block, blockSize);
        for (qsizetype k = 0; k < chunk.size(); ++k) {
            const QByteArray w = chunk.at(k).toUtf8();
            const bool digitFirst = isAsciiDigit(w.front());
            const bool digitLast = isAsciiDigit(w.back());
            const std::string_view needle(w.constData(), size_t(w.size()));
            size_t at = 0;
            while (at < blockSize) {
                const size_t p = haystack.find(needle, at);
                if (p == std::string_view::npos)
                    break;
                const size_t e = p + size_t(w.size());
                const auto next = std::upper_bound(m_textStart.cbegin(), m_textStart.cend(), qint32(p));
                const size_t text = size_t(next - m_textStart.cbegin()) - 1;
                if ((digitFirst && p > 0 && isAsciiDigit(block[p - 1]))
                    || (digitLast && isAsciiDigit(block[e]))) {
                    at = p + 1;
                    continue;
                }
                textMask[text] |= quint64(1) << k;
                // One hit a text is enough: on to the next text.
                at = next == m_textStart.cend() ? blockSize : size_t(*next);
            }
        }
        for (qsizetype i = 0; i < m_row.size(); ++i) {
            quint64 mask;
            const qint32 row = m_row.at(i);
            if (row >= 0) {
                if (!rowDone[size_t(row)]) {
                    rowMask[size_t(row)] = maskOf(m_catalogue.foldedText(row));
                    rowDone[size_t(row)] = 1;
                }
                mask = rowMask[size_t(row)] | restMask[size_t(m_part.at(i))];
            } else {
                mask = textMask[size_t(m_part.at(i))];
            }
            if (mask != all)
                holding[size_t(i)] = 0;
        }
    }
    return holding;
}

} // namespace tallyvault
