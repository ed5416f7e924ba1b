// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConsoleSearch.h"

#include "Background.h"
#include "CatalogueMatcher.h"
#include "ConsoleTab.h"
#include "ConsoleWants.h"
#include "FindBar.h"
#include "MissingPage.h"
#include "PickerSearch.h"
#include "ShortcutText.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolButton>

namespace tallyvault {

ConsoleSearch::ConsoleSearch(ConsoleTab* tab, const Parts& parts)
    : QObject(tab)
    , m_tab(tab)
    , m_parts(parts)
    , m_catalogue(CatalogueIndex::forConsole(tab->profile().code))
    , m_ownership(m_catalogue, {})
{
    setObjectName(QStringLiteral("ConsoleSearch"));
    m_wants = new ConsoleWants(tab->profile(), this);
    m_wants->follow(m_ownership);
    m_pickerSearch = new PickerSearch(this, parts.picker, parts.selectPage);
    m_missing = new MissingPage(this, parts.listStrip);
    m_gamesFind = new FindBar(parts.gamesView, tr("Find in your games"));
    m_notesFind = new FindBar(parts.notesView, tr("Find in your notes"));

    // The list strip's captions leave room at its right end for a button that does the same.
    auto* findButton = new QToolButton;
    findButton->setObjectName(QStringLiteral("FindButton"));
    findButton->setText(tr("Find"));
    findButton->setToolTip(withShortcut(tr("Find in this list"), QKeySequence::Find));
    findButton->setAccessibleName(tr("Find in this list"));
    findButton->setAutoRaise(true);
    findButton->setFocusPolicy(Qt::TabFocus);
    parts.listStrip->setCornerWidget(findButton, Qt::TopRightCorner);
    connect(findButton, &QToolButton::clicked, this, &ConsoleSearch::openFind);

    // The window's key wherever the focus is (the tab strip too); only the console on show
    // answers it, its hidden siblings' shortcuts being off with them.
    auto* find = new QShortcut(QKeySequence::Find, tab);
    connect(find, &QShortcut::activated, this, &ConsoleSearch::openFind);
    connect(tab, &ConsoleTab::collectionChanged, this, &ConsoleSearch::refresh);
}

void ConsoleSearch::refresh()
{
    settle(); // a matching still running is the one this builds on
    if (m_matchInBackground) {
        // The thread only reads: the matchers are made here, and the list is a shared copy.
        const CatalogueIndex* catalogue = &m_catalogue;
        catalogue->catalogueMatcher();
        m_matching = runInBackground(
            [catalogue, entries = m_tab->collectionList().entries(), previous = std::move(m_ownership)] {
                return Ownership(*catalogue, entries, previous);
            });
        return;
    }
    m_ownership = Ownership(m_catalogue, m_tab->collectionList().entries(), m_ownership);
    // Added, imported or typed in: a game now owned is no longer hunted for.
    m_wants->follow(m_ownership);
    emit ownershipChanged();
}

void ConsoleSearch::settle()
{
    if (!m_matching.valid())
        return;
    m_ownership = m_matching.get();
    m_wants->follow(m_ownership);
    emit ownershipChanged();
}

const Ownership& ConsoleSearch::ownership() const
{
    // Asked before a background matching is taken over: wait for it here.
    if (m_matching.valid())
        const_cast<ConsoleSearch*>(this)->settle();
    return m_ownership;
}

void ConsoleSearch::setMatchInBackground(bool on)
{
    m_matchInBackground = on;
    if (!on)
        settle();
}

void ConsoleSearch::pickRow(qsizetype row)
{
    QComboBox* picker = m_parts.picker;
    if (row < 0 || row >= picker->count())
        return;
    picker->setCurrentIndex(int(row));
    // Also when the row was current already and the user has typed over its text since.
    picker->setEditText(picker->itemText(int(row)));
    emit picker->activated(int(row));
}

bool ConsoleSearch::showEntry(qsizetype entry)
{
    m_tab->fillView(); // a tab not shown yet may still wait for its text
    const QStringList& entries = m_tab->collectionList().entries();
    if (entry < 0 || entry >= entries.size())
        return false;
    const QString& text = entries.at(entry);
    // Equal entries stand side by side; the view is the list line for line unless the
    // user has typed in it, so look there first and search only when it differs.
    qsizetype nth = 0;
    while (entry - nth - 1 >= 0 && entries.at(entry - nth - 1) == text)
        ++nth;
    QTextDocument* doc = m_parts.gamesView->document();
    QTextBlock block = doc->findBlockByNumber(int(entry));
    if (!block.isValid() || block.text() != text) {
        block = {};
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            if (b.text() == text && nth-- == 0) {
                block = b;
                break;
            }
        }
    }
    if (!block.isValid())
        return false;
    m_parts.listStrip->setCurrentWidget(m_parts.gamesView->parentWidget());
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    m_parts.gamesView->setTextCursor(cursor);
    m_parts.gamesView->centerCursor();
    m_parts.gamesView->setFocus();
    return true;
}

void ConsoleSearch::openFind()
{
    const bool notes = m_parts.listStrip->currentWidget() == m_parts.notesView->parentWidget();
    if (!notes)
        m_parts.listStrip->setCurrentWidget(m_parts.gamesView->parentWidget());
    (notes ? m_notesFind : m_gamesFind)->open();
}

} // namespace tallyvault
