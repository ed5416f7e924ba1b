// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace tallyvault::art {

// The program's icon for menus and task bars: a grey cartridge with a green tick on the
// blue of the program's frames. The same shapes give the PNG sizes and the scalable SVG.
inline const QList<int> appIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

QImage drawAppIcon(int size);
QByteArray appIconSvg();

} // namespace tallyvault::art
