// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CollectionHighlighter.h"

#include "HighlightSpans.h"
#include "Look.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace tallyvault {

namespace {
// A block's user state says whether its colours match its text.
constexpr int coloured = 1;
constexpr int uncoloured = -1; // also the state of every new block
} // namespace

QList<QTextLayout::FormatRange> conditionFormats(const ConsoleProfile& profile, const QString& line,
                                                 const std::function<QColor(Rgb)>& colourOf)
{
    QList<QTextLayout::FormatRange> formats;
    for (const StyledRun& run : resolveStyles(line.size(), highlightSpans(line, profile.highlightRules))) {
        QTextLayout::FormatRange range;
        range.start = int(run.start);
        range.length = int(run.length);
        if (run.bold)
            range.format.setFontWeight(QFont::Bold);
        if (run.colour)
            range.format.setForeground(colourOf(*run.colour));
        formats.append(range);
    }
    return formats;
}

CollectionHighlighter::CollectionHighlighter(const ConsoleProfile& profile, QPlainTextEdit* view)
    : QObject(view->document())
    , m_profile(profile)
    , m_view(view)
{
    connect(view->document(), &QTextDocument::contentsChange, this, &CollectionHighlighter::contentsChange);
    view->viewport()->installEventFilter(this);
    view->installEventFilter(this);
    contentsChange(0, 0, view->document()->characterCount());
}

QColor CollectionHighlighter::drawnColour(Rgb designed)
{
    auto it = m_drawn.constFind(designed);
    if (it == m_drawn.cend())
        it = m_drawn.insert(designed, readableOn(toColor(designed), {m_view->palette().color(QPalette::Base)}));
    return *it;
}

void CollectionHighlighter::paletteChanged()
{
    // Another desktop theme: every line is coloured again, the shown ones now, the rest as
    // they come into view.
    m_drawn.clear();
    for (QTextBlock block = m_view->document()->begin(); block.isValid(); block = block.next())
        block.setUserState(uncoloured);
    m_view->viewport()->update();
}

void CollectionHighlighter::rehighlight()
{
    for (QTextBlock block = m_view->document()->begin(); block.isValid(); block = block.next())
        colourBlock(block);
}

bool CollectionHighlighter::eventFilter(QObject* watched, QEvent* event)
{
    // Just before the view paints: every line it is about to show gets its colours.
    if (event->type() == QEvent::Paint && watched == m_view->viewport())
        colourShownBlocks();
    else if (event->type() == QEvent::PaletteChange && watched == m_view)
        paletteChanged();
    return false;
}

void CollectionHighlighter::contentsChange(int from, int /*removed*/, int added)
{
    if (m_colouring)
        return;
    const QTextDocument* doc = m_view->document();
    QTextBlock block = doc->findBlock(from);
    QTextBlock last = doc->findBlock(from + added);
    if (!last.isValid())
        last = doc->lastBlock();
    const bool atOnce = last.blockNumber() - block.blockNumber() < colourAtOnceLines;
    for (; block.isValid(); block = block.next()) {
        if (atOnce)
            colourBlock(block);
        else
            block.setUserState(uncoloured);
        if (block == last)
            break;
    }
}

void CollectionHighlighter::colourShownBlocks()
{
    // One line per block (the view does not wrap); a couple more for a partly shown last line.
    const int lines = m_view->viewport()->height() / std::max(1, m_view->fontMetrics().lineSpacing()) + 2;
    QTextBlock block = m_view->cursorForPosition(QPoint(0, 0)).block();
    for (int i = 0; i < lines && block.isValid(); ++i, block = block.next()) {
        if (block.userState() != coloured)
            colourBlock(block);
    }
}

void CollectionHighlighter::colourBlock(const QTextBlock& block)
{
    const QString text = block.text();
    const QList<QTextLayout::FormatRange> ranges =
        conditionFormats(m_profile, text, [this](Rgb designed) { return drawnColour(designed); });
    QTextBlock target = block;
    target.setUserState(coloured);
    QTextLayout* layout = block.layout();
    if (ranges.isEmpty() && layout->formats().isEmpty())
        return;
    layout->setFormats(ranges);
    // The layout measures the line again (bold is wider); this is no edit of the text.
    const QScopedValueRollback guard(m_colouring, true);
    m_view->document()->markContentsDirty(block.position(), block.length());
}

} // namespace tallyvault
