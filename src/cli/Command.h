// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QTextStream>

#include <memory>

namespace tallyvault::cli {

// What a command's run ends with; the program's exit code.
enum ExitCode { Done = 0, Failed = 1, BadUsage = 2 };

// One thing the command line does, asked for by its own option ("--import FILE"). A command
// is one file: its class, and a make<Name>Command() factory that CommandList.h names.
class Command {
public:
    virtual ~Command() = default;

    // The option that asks for this command.
    virtual QCommandLineOption option() const = 0;
    // Options that only change what a command does (such as --dry-run). Several commands may
    // list the same one; it is offered once.
    virtual QList<QCommandLineOption> modifiers() const { return {}; }
    // Runs with the parsed command line; out is standard output, err standard error.
    virtual ExitCode run(const QCommandLineParser& parser, QTextStream& out, QTextStream& err) = 0;
};

} // namespace tallyvault::cli
