// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>

class QWidget;

namespace tallyvault {

class CollectionEditor;

// The one rule for typing not yet saved, for everything that is about to reload lists from
// disk (add, restore, import, closing): it is asked about once, Save All / Discard / Cancel.
// The main window makes one and hands it down; each console tab registers its editor.
class UnsavedTyping : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    void add(CollectionEditor* editor);
    const QList<CollectionEditor*>& editors() const { return m_editors; }

    // "These changes are not saved:" and the pages. True when the caller may go on (nothing
    // unsaved, all saved, or discarded); false on Cancel or when a save did not happen.
    bool settle(QWidget* parent) const { return settle(parent, m_editors); }
    // The same question about some editors only: an action that reloads one console's list.
    static bool settle(QWidget* parent, const QList<CollectionEditor*>& editors);

private:
    QList<CollectionEditor*> m_editors;
};

} // namespace tallyvault
