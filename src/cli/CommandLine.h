// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tallyvault::cli {

// Whether the arguments ask for the command line rather than the window: any option of its
// own, or anything the window does not take. The window's Qt options (-style, -platform, …)
// leave it to the window.
bool wantsCommandLine(int argc, char* argv[]);

// Runs the command line with a core application only (no display needed) and returns the exit
// code: 0 done, 1 refused or failed (the reason on standard error), 2 bad usage.
int runCommandLine(int argc, char* argv[]);

} // namespace tallyvault::cli
