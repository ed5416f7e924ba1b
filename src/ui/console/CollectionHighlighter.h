// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"

#include <QHash>
#include <QObject>
#include <QTextLayout>

#include <functional>

class QPlainTextEdit;
class QTextBlock;

namespace tallyvault {

// The bold bars and coloured condition words of one line, in the colours `colourOf` gives
// (made to read on the view's background, or darker ones for paper).
QList<QTextLayout::FormatRange> conditionFormats(const ConsoleProfile& profile, const QString& line,
                                                 const std::function<QColor(Rgb)>& colourOf);

// Colours the condition words and bolds every bar of a games view, from the profile's six
// rules. No keyword spans a line break, so each line is coloured on its own. A small edit
// (typing, an add) is coloured at once; a big one (a whole list loaded) is coloured as its
// lines come into view, so a list of any length costs only what is on screen.
class CollectionHighlighter : public QObject
{
    Q_OBJECT
public:
    // Lives as long as the view's document, as its child.
    CollectionHighlighter(const ConsoleProfile& profile, QPlainTextEdit* view);

    // Colours every line now, shown or not.
    void rehighlight();
    // A condition colour of the design as this view draws it: hue kept, lightness made to read
    // on the view's background (as designed on a light one where it reads already).
    QColor drawnColour(Rgb designed);

    // Edits spanning up to this many lines are coloured as they happen.
    static constexpr int colourAtOnceLines = 256;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void contentsChange(int from, int removed, int added);
    void colourBlock(const QTextBlock& block);
    void colourShownBlocks();
    void paletteChanged();

    const ConsoleProfile& m_profile;
    QPlainTextEdit* m_view;
    bool m_colouring = false;
    QHash<Rgb, QColor> m_drawn; // for the view's current background
};

} // namespace tallyvault
