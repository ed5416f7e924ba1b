// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every command of the command line, in the order --help lists them. A new command is its
// own file (SomethingCommand.cpp with makeSomethingCommand()) and one line here.
// clang-format off
#define TALLYVAULT_CLI_COMMANDS(X) \
    X(Import) \
    X(Prices) \
    X(Summary) \
    X(Stats) \
    X(ExportHtml)
// clang-format on
