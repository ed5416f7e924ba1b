// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tallyvault {

// The help texts of every console tab: paragraphs, each ended by CR LF, for a box that wraps.
QString selectHelpText();
QString editHelpText();

} // namespace tallyvault
