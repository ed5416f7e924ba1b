// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>
#include <QString>

namespace tallyvault {

// "Save this list (Ctrl+S)": a tooltip that also names the keys doing the same, written the
// way the platform writes them.
QString withShortcut(const QString& tip, const QKeySequence& keys);
QString shortcutText(const QKeySequence& keys);

} // namespace tallyvault
