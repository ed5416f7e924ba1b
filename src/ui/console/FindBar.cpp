// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FindBar.h"

#include "Announcer.h"
#include "ConsoleLayout.h"
#include "DesignedGeometry.h"
#include "FindableTextEdit.h"
#include "ShortcutText.h"
#include "Look.h"
#include "TextFold.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace tallyvault {

namespace {
QToolButton* barButton(QWidget* parent, const QString& text, const QString& name, const QKeySequence& keys)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(withShortcut(name, keys));
    b->setAccessibleName(name);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::TabFocus);
    b->setFixedSize(design::scaled(consolelayout::findBarButton));
    return b;
}
} // namespace

FindBar::FindBar(QPlainTextEdit* view, const QString& fieldName)
    : QFrame(view->parentWidget())
    , m_view(view)
{
    setObjectName(view->objectName() + QStringLiteral("FindBar"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    // At the view's top right, inside its scroll bar, and there as the view grows.
    const QRect area = design::baseGeometry(view);
    const int scrollBar = view->verticalScrollBar()->sizeHint().width();
    const QSize bar = design::scaled(consolelayout::findBar);
    design::placeScaled(this, QRect(area.right() - scrollBar - bar.width() - 1, area.top() + 1, bar.width(), bar.height()),
                        design::movesRight);

    m_field = new QLineEdit(this);
    m_field->setObjectName(fieldName);
    m_field->setAccessibleName(fieldName);
    m_field->setPlaceholderText(fieldName);
    makePlaceholderReadable(m_field);
    m_field->setClearButtonEnabled(true);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("FindCount"));
    m_count->setMinimumWidth(m_count->fontMetrics().horizontalAdvance(QStringLiteral("9999 of 9999")));
    m_count->setAlignment(Qt::AlignCenter);
    // The count labels the field: a screen reader reads it with the field, and hears it change.
    m_count->setBuddy(m_field);
    auto* previous = barButton(this, QString::fromUtf8("\u25B2"), tr("Previous match"), QKeySequence(Qt::SHIFT | Qt::Key_F3));
    auto* next = barButton(this, QString::fromUtf8("\u25BC"), tr("Next match"), QKeySequence(Qt::Key_F3));
    auto* closeButton = barButton(this, QString::fromUtf8("\u2715"), tr("Close find bar"), QKeySequence(Qt::Key_Escape));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(2);
    row->addWidget(m_field, 1);
    row->addWidget(m_count);
    row->addWidget(previous);
    row->addWidget(next);
    row->addWidget(closeButton);

    connect(previous, &QToolButton::clicked, this, &FindBar::findPrevious);
    connect(next, &QToolButton::clicked, this, &FindBar::findNext);
    connect(closeButton, &QToolButton::clicked, this, &FindBar::close);
    connect(m_field, &QLineEdit::textChanged, this, [this] {
        m_current = -1;
        search();
    });
    m_field->installEventFilter(this);

    // F3 works from the view as well as from the field.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(view)}) {
        auto* nextKey = new QShortcut(QKeySequence(Qt::Key_F3), w, this, &FindBar::findNext, Qt::WidgetWithChildrenShortcut);
        auto* previousKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), w, this, &FindBar::findPrevious,
                                          Qt::WidgetWithChildrenShortcut);
        Q_UNUSED(nextKey)
        Q_UNUSED(previousKey)
    }
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (isVisible() && !m_starts.isEmpty())
            highlightVisible();
    });
    // Typing in the view moves the matches; they are found again once the edit is done.
    connect(view->document(), &QTextDocument::contentsChanged, this, &FindBar::scheduleSearch);
    hide();
}

void FindBar::open()
{
    show();
    raise();
    // The text moves down below the bar rather than hiding its first line under it.
    if (auto* view = qobject_cast<FindableTextEdit*>(m_view))
        view->setTopRoom(geometry().bottom() + 1 - view->geometry().top());
    m_field->setFocus();
    m_field->selectAll();
    // Folding a long list is the costly part of a search: done as the bar opens, the first
    // letter typed only looks.
    foldedText();
    search();
}

const QString& FindBar::foldedText()
{
    const int revision = m_view->document()->revision();
    if (revision != m_foldedRevision) {
        m_folded = foldText(m_view->document()->toPlainText());
        m_foldedRevision = revision;
    }
    return m_folded;
}

void FindBar::close()
{
    hide();
    if (auto* view = qobject_cast<FindableTextEdit*>(m_view))
        view->setTopRoom(0);
    m_starts.clear();
    m_current = -1;
    m_folded.clear();
    m_foldedRevision = -1;
    m_view->setExtraSelections({});
    m_view->setFocus();
}

void FindBar::scheduleSearch()
{
    if (!isVisible() || m_searchPending)
        return;
    m_searchPending = true;
    QTimer::singleShot(0, this, [this] {
        m_searchPending = false;
        if (isVisible())
            search();
    });
}

void FindBar::search()
{
    const qsizetype previousStart = currentMatchStart();
    m_starts.clear();
    const QString needle = foldText(m_field->text());
    m_length = needle.size();
    if (!needle.isEmpty()) {
        // Folding keeps every unit in place, so a match in the folded text is a match at the
        // same position of the document.
        const QString& haystack = foldedText();
        for (qsizetype at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, at + needle.size()))
            m_starts.append(at);
    }
    m_current = -1;
    if (!m_starts.isEmpty()) {
        // Stay on the match the user was at, or go to the first one after the caret.
        const qsizetype from = previousStart >= 0 ? previousStart : m_view->textCursor().selectionStart();
        const auto it = std::lower_bound(m_starts.cbegin(), m_starts.cend(), from);
        m_current = it == m_starts.cend() ? 0 : it - m_starts.cbegin();
    }
    showMatches();
}

qsizetype FindBar::currentMatchStart() const
{
    return m_current >= 0 && m_current < m_starts.size() ? m_starts.at(m_current) : -1;
}

void FindBar::step(int direction)
{
    if (!isVisible()) {
        open();
        return;
    }
    if (m_starts.isEmpty())
        return;
    const qsizetype n = m_starts.size();
    m_current = ((m_current < 0 ? (direction > 0 ? -1 : 0) : m_current) + direction + n) % n;
    showMatches();
}

void FindBar::findNext()
{
    step(1);
}

void FindBar::findPrevious()
{
    step(-1);
}

QString FindBar::countText() const
{
    return QStringLiteral("%1 of %2").arg(m_starts.isEmpty() ? 0 : m_current + 1).arg(m_starts.size());
}

void FindBar::showMatches()
{
    const QString count = countText();
    if (count != m_count->text()) {
        m_count->setText(count);
        m_field->setAccessibleDescription(count);
        // Spoken as well: a changed description is not read while the user types.
        if (!count.isEmpty())
            Announcer::announce(m_field, count);
    }
    if (m_current >= 0) {
        // The caret goes to the match without selecting it, so its colours stay visible.
        QTextCursor caret(m_view->document());
        caret.setPosition(int(m_starts.at(m_current)));
        m_view->setTextCursor(caret);
        m_view->ensureCursorVisible();
    }
    highlightVisible();
}

void FindBar::highlightVisible()
{
    QList<QTextEdit::ExtraSelection> selections;
    if (!m_starts.isEmpty()) {
        // The document positions on screen, widened by a screen each way so a short scroll
        // shows shaded matches at once.
        QTextDocument* doc = m_view->document();
        const QRect shown = m_view->viewport()->rect();
        const int firstLine = m_view->cursorForPosition(shown.topLeft()).blockNumber();
        const int lastLine = m_view->cursorForPosition(shown.bottomRight()).blockNumber();
        const int lines = lastLine - firstLine + 1;
        const QTextBlock above = doc->findBlockByNumber(std::max(0, firstLine - lines));
        QTextBlock below = doc->findBlockByNumber(lastLine + lines);
        if (!below.isValid())
            below = doc->lastBlock();
        const int top = above.position();
        const int bottom = below.position() + below.length();
        const auto first = std::lower_bound(m_starts.cbegin(), m_starts.cend(), top - m_length);
        const auto last = std::upper_bound(first, m_starts.cend(), qsizetype(bottom));
        // Backgrounds only: the foreground keeps the condition colours.
        QTextCharFormat all;
        all.setBackground(findMatchShade(m_view->palette()));
        QTextCharFormat current;
        current.setBackground(findCurrentShade(m_view->palette()));
        selections.reserve(last - first);
        for (auto it = first; it != last; ++it) {
            QTextEdit::ExtraSelection s;
            s.cursor = QTextCursor(doc);
            s.cursor.setPosition(int(*it));
            s.cursor.setPosition(int(*it + m_length), QTextCursor::KeepAnchor);
            s.format = (it - m_starts.cbegin()) == m_current ? current : all;
            selections.append(s);
        }
    }
    m_view->setExtraSelections(selections);
}

bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            step(key->modifiers() & Qt::ShiftModifier ? -1 : 1);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace tallyvault
