// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"
#include "CollectionList.h"
#include "TextFile.h"

namespace tallyvault {

// Paths of a console's four files, built from DataFolder looked up afresh.
QString collectionFilePath(const ConsoleProfile& profile);
QString accessoriesFilePath(const ConsoleProfile& profile);
QString collectionBackupFilePath(const ConsoleProfile& profile);
QString accessoriesBackupFilePath(const ConsoleProfile& profile);

// Creates DataFolder and every missing games list and notes file, empty, so that start-up
// never fails for want of them. Returns an error text when the folder cannot be made.
WriteResult ensureDataFiles();

// Writes the list back to the games file, each entry followed by CR LF, atomically.
WriteResult rewriteCollectionFile(const ConsoleProfile& profile, const CollectionList& list);

// Whether a path leads, through any links, to one of `files` (in the file system's case rule).
bool leadsToOneOf(const QString& path, const QStringList& files);
// Whether a path names one of the live games lists or notes files of the data folder (through
// a symbolic link too), which nothing but their own saves may replace.
bool isLiveDataFile(const QString& path);
// The same for every file the data folder keeps: the lists and notes, their backups, the backup
// history, the want lists, the prices and their value history, and the program's own journals,
// files being written and lock. No export or archive may be written there.
bool isDataFolderFile(const QString& path);
// Why an export, archive, spreadsheet or page may not be written at path (one of the data
// folder's own files, through links too); empty when it may. The one rule every export asks.
QString exportTargetProblem(const QString& path);

// "Total SMS Games 12".
QString totalText(const ConsoleProfile& profile, qsizetype count);

// The four layouts of an added entry: picker text, then note (when not empty) and label
// (when a condition is ticked), joined with " | ".
QString composeEntry(const QString& pickerText, const QString& note, const QString& label);

} // namespace tallyvault
