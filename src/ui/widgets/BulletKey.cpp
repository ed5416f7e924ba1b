// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BulletKey.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tallyvault {

namespace {

const QString bullet = QString(QChar(0x2022));

bool isBulletKey(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers mods = key->modifiers();
    if (!(mods & Qt::KeypadModifier) || (mods & ~Qt::KeypadModifier) != Qt::AltModifier)
        return false;
    // With Num Lock off, keypad 7 arrives as Home.
    return key->key() == Qt::Key_7 || key->key() == Qt::Key_Home;
}

// Types the bullet into the editor; false when the widget takes no typing.
bool typeBullet(QObject* target)
{
    if (auto* combo = qobject_cast<QComboBox*>(target))
        target = combo->lineEdit(); // null when the box takes no typing
    if (auto* line = qobject_cast<QLineEdit*>(target)) {
        if (line->isReadOnly())
            return false;
        line->insert(bullet);
        return true;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(target)) {
        if (plain->isReadOnly())
            return false;
        plain->insertPlainText(bullet);
        return true;
    }
    if (auto* rich = qobject_cast<QTextEdit*>(target)) {
        if (rich->isReadOnly())
            return false;
        rich->insertPlainText(bullet);
        return true;
    }
    return false;
}

} // namespace

void BulletKey::install()
{
#ifndef Q_OS_WIN // Windows types the bullet itself when Alt is let go; this would double it.
    static BulletKey* filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new BulletKey(qApp);
    qApp->installEventFilter(filter);
#endif
}

bool BulletKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !isBulletKey(static_cast<QKeyEvent*>(event)))
        return false;
    // Only the widget the key is for types it; its parents see the event pass by unhandled.
    return typeBullet(watched);
}

} // namespace tallyvault
