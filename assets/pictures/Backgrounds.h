// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace tallyvault::art {

// The home tab's backgrounds, 896 x 440: "main" and one per music track ("1b", "2" .. "6").
QStringList backgroundNames();
QImage drawBackground(const QString& name);

} // namespace tallyvault::art
