// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShortcutText.h"

#include <QCoreApplication>

namespace tallyvault {

QString shortcutText(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::NativeText);
}

QString withShortcut(const QString& tip, const QKeySequence& keys)
{
    return QCoreApplication::translate("Shortcuts", "%1 (%2)").arg(tip, shortcutText(keys));
}

} // namespace tallyvault
