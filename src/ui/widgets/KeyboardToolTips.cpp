// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyboardToolTips.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

namespace tallyvault {

namespace {
// The widget whose tip belongs to the one with the focus: a combo box speaks for its line edit.
QString tipFor(const QWidget* w)
{
    for (int hops = 0; w && hops < 2; ++hops, w = w->parentWidget()) {
        if (!w->toolTip().isEmpty())
            return w->toolTip();
        if (!qobject_cast<const QComboBox*>(w->parentWidget()))
            break;
    }
    return {};
}
} // namespace

void KeyboardToolTips::install()
{
    static KeyboardToolTips* filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new KeyboardToolTips(qApp);
    qApp->installEventFilter(filter);
}

bool KeyboardToolTips::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->isWindow())
        return false;
    if (event->type() == QEvent::FocusOut) {
        if (QToolTip::isVisible())
            QToolTip::hideText();
        return false;
    }
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason)
        return false;
    if (tipFor(widget).isEmpty())
        return false;
    // Once the focus has settled: a tip shown while the focus is still moving is hidden again
    // by that move.
    QTimer::singleShot(0, widget, [widget] {
        const QString tip = tipFor(widget);
        if (widget->hasFocus() && !tip.isEmpty())
            QToolTip::showText(widget->mapToGlobal(QPoint(0, widget->height())), tip, widget);
    });
    return false;
}

} // namespace tallyvault
