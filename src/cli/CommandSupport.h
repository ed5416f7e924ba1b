// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QTextStream>

#include "DataFolderSession.h"

namespace tallyvault::cli {

// --dry-run, offered once however many commands take it.
QCommandLineOption dryRunOption();
bool isDryRun(const QCommandLineParser& parser);

// Opens the data folder for a command as a window start does: usable, held (for a command that
// writes it; the window and the command line never change one folder's files at once), and with
// what a stopped program left half done finished first, which err reports. When a running window
// holds a folder the command must write, err says so, followed by `whatToDo` ("Close it, then
// import again. …").
bool openDataFolder(DataFolderSession& session, DataFolderSession::Access access, QTextStream& err,
                    const QString& whatToDo = {});

// The last line of a dry run, on err so that standard output is what a real run prints.
void sayDryRun(QTextStream& err);

} // namespace tallyvault::cli
