// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace tallyvault::art {

// A stylised drawing of the console (plain shapes, no markings) for its Fun Facts page
// and its banner. With a backdrop it sits on a light rounded panel; without, on nothing.
QImage drawConsole(const QString& code, const QSize& size, bool backdrop);

} // namespace tallyvault::art
