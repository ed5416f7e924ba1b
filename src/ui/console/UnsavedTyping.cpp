// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UnsavedTyping.h"

#include "CollectionEditor.h"
#include "Dialogs.h"

namespace tallyvault {

void UnsavedTyping::add(CollectionEditor* editor)
{
    m_editors.append(editor);
    // A rebuilt window makes new editors; the old ones leave with their tabs.
    connect(editor, &QObject::destroyed, this, [this, editor] { m_editors.removeOne(editor); });
}

bool UnsavedTyping::settle(QWidget* parent, const QList<CollectionEditor*>& editors)
{
    QStringList pages;
    for (const CollectionEditor* e : editors)
        pages << e->unsavedPages();
    if (pages.isEmpty())
        return true;
    const auto answer = Dialogs::message(parent,
        tr("These changes are not saved:") + QStringLiteral("\r\n\r\n") + pages.join(QStringLiteral("\r\n")),
        Dialogs::Icon::Warning, Dialogs::Buttons::SaveAllDiscardCancel);
    if (answer == Dialogs::Answer::Cancel)
        return false;
    if (answer == Dialogs::Answer::Save) {
        for (CollectionEditor* e : editors)
            if (!e->saveUnsavedPages())
                return false;
    }
    return true;
}

} // namespace tallyvault
