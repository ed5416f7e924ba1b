// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>
#include <QList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace tallyvault {

// A find bar laid over the top right of a text view: every match highlighted, "3 of 12",
// Enter / F3 next, Shift+Enter / Shift+F3 previous, Esc closes. Matches are case- and
// accent-blind. The highlight is a set of extra selections: the text, its colours and the
// document's modified flag stay as they are. Every match is counted, but only those on screen
// (and a screen above and below) carry a selection, renewed as the view scrolls: a letter that
// matches twenty thousand times in a long list costs no more to show than one that matches ten.
class FindBar : public QFrame
{
    Q_OBJECT
public:
    FindBar(QPlainTextEdit* view, const QString& fieldName);

    void open();
    void close();
    void findNext();
    void findPrevious();

    QLineEdit* field() const { return m_field; }
    // "3 of 12", "0 of 0" while nothing matches.
    QString countText() const;
    qsizetype matchCount() const { return m_starts.size(); }
    // The position in the document of the current match, -1 when none.
    qsizetype currentMatchStart() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search();
    void step(int direction);
    void showMatches();
    void highlightVisible();
    void scheduleSearch();

    QPlainTextEdit* m_view;
    QLineEdit* m_field;
    QLabel* m_count;
    const QString& foldedText();

    QString m_folded; // the view's text folded for matching, kept while the text stays the same
    int m_foldedRevision = -1;
    QList<qsizetype> m_starts;
    qsizetype m_length = 0;
    qsizetype m_current = -1;
    bool m_searchPending = false;
};

} // namespace tallyvault
