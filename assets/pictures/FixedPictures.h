// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's fixed pictures: splash, banners, legends, donate button, preview frames.

#include <QImage>
#include <QSize>

namespace tallyvault::art {

struct ConsoleStyle;

QImage drawSplash();
QImage drawHeader(const ConsoleStyle& style);
QImage drawLegend(const ConsoleStyle& style);
QImage drawDonate();
QImage drawPreview(const QSize& size);

} // namespace tallyvault::art
