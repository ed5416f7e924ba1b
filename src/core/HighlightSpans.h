// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"

#include <QList>

namespace tallyvault {

struct HighlightSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    std::optional<Rgb> colour; // none: the text keeps its colour
    bool bold = true;
};

// Every occurrence of each rule's keyword, rules in order, exact case-sensitive matches; a
// rule's matches never overlap and the search never looks back. Later spans lie over
// earlier ones.
QList<HighlightSpan> highlightSpans(const QString& text, const std::array<HighlightRule, 6>& rules);

struct StyledRun {
    qsizetype start = 0;
    qsizetype length = 0;
    std::optional<Rgb> colour;
    bool bold = false;
};

// The spans laid over one another, as the user sees them: maximal runs of one look, plain
// text left out.
QList<StyledRun> resolveStyles(qsizetype textLength, const QList<HighlightSpan>& spans);

} // namespace tallyvault
