#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QTextStream>

namespace tallyvault {
class DataFolderLock;
}

namespace tallyvault::cli {

// --dry-run, offered once however many commands take it.
QCommandLineOption dryRunOption();
bool isDryRun(const QCommandLineParser& parser);

// Whether the data folder can be used at all; says why not on err.
bool dataFolderUsable(QTextStream& err);

// Takes the data folder for a command that writes it: the window and the command line never
// change one folder's files at once. When a running window holds it, err says so, followed by
// `whatToDo` ("Close it, then import again. …").
bool lockDataFolder(DataFolderLock& lock, QTextStream& err, const QString& whatToDo);

// The last line of a dry run, on err so that standard output is what a real run prints.
void sayDryRun(QTextStream& err);

} // namespace tallyvault::cli
