// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HighlightSpans.h"

#include <vector>

namespace tallyvault {

QList<HighlightSpan> highlightSpans(const QString& text, const std::array<HighlightRule, 6>& rules)
{
    QList<HighlightSpan> spans;
    for (const HighlightRule& rule : rules) {
        if (rule.keyword.isEmpty())
            continue;
        qsizetype from = 0;
        while (true) {
            const qsizetype at = text.indexOf(rule.keyword, from, Qt::CaseSensitive);
            if (at < 0)
                break;
            spans.append({at, rule.keyword.size(), rule.colour, true});
            from = at + rule.keyword.size();
        }
    }
    return spans;
}

QList<StyledRun> resolveStyles(qsizetype textLength, const QList<HighlightSpan>& spans)
{
    QList<StyledRun> runs;
    if (spans.isEmpty() || textLength <= 0)
        return runs;
    struct Look {
        std::optional<Rgb> colour;
        bool bold = false;
        bool operator==(const Look& o) const { return bold == o.bold && colour == o.colour; }
    };
    std::vector<Look> looks(static_cast<size_t>(textLength));
    for (const HighlightSpan& s : spans) {
        const qsizetype end = std::min(textLength, s.start + s.length);
        for (qsizetype i = std::max<qsizetype>(0, s.start); i < end; ++i) {
            Look& l = looks[size_t(i)];
            if (s.colour)
                l.colour = s.colour;
            l.bold = l.bold || s.bold;
        }
    }
    qsizetype i = 0;
    while (i < textLength) {
        const Look& l = looks[size_t(i)];
        qsizetype j = i + 1;
        while (j < textLength && looks[size_t(j)] == l)
            ++j;
        if (l.bold || l.colour)
            runs.append({i, j - i, l.colour, l.bold});
        i = j;
    }
    return runs;
}

} // namespace tallyvault
