// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"

#include "Accessibility.h"

#include <QAccessible>
#include <QWidget>

namespace tallyvault {

namespace {
const QString noticeName = QStringLiteral("Announcement");

QWidget* notice(QWidget* window, bool create)
{
    if (!window)
        return nullptr;
    auto* found = window->findChild<QWidget*>(noticeName, Qt::FindDirectChildrenOnly);
    if (found || !create)
        return found;
    found = new QWidget(window);
    found->setObjectName(noticeName);
    Accessibility::setRole(found, QAccessible::Notification);
    found->setFocusPolicy(Qt::NoFocus);
    found->setAttribute(Qt::WA_TransparentForMouseEvents);
    found->setGeometry(0, 0, 0, 0); // nothing to see: it only speaks
    return found;
}
} // namespace

void Announcer::announce(QWidget* from, const QString& text)
{
    if (!from || text.isEmpty())
        return;
    QWidget* n = notice(from->window(), true);
    // Hidden, renamed and shown again: the name changes and the notice appears, both of which
    // screen readers present.
    n->hide();
    n->setAccessibleName(text);
    n->show();
}

QString Announcer::lastAnnouncement(const QWidget* from)
{
    const QWidget* n = from ? notice(const_cast<QWidget*>(from)->window(), false) : nullptr;
    return n ? n->accessibleName() : QString();
}

} // namespace tallyvault
