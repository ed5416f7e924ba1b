// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TextFile.h"

namespace tallyvault {

// Before a file of the program's own is written into the data folder: refuses when there is
// no usable data folder, and makes the folder when it is not there yet (a first run from the
// command line, say).
WriteResult readyDataFolder();

} // namespace tallyvault
