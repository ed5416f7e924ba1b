// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdio>

namespace tallyvault::art {

// Problems that do not stop the run go to stderr, where the build log shows them.
inline void warn(const QString& text) { std::fprintf(stderr, "tallyvault_artgen: %s\n", qPrintable(text)); }

} // namespace tallyvault::art
