// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"

#include <QString>

namespace tallyvault {

// A name every file system takes: the characters Windows, macOS or Linux refuse in a file name
// ('/', '\\', ':', '*', '?', '"', '<', '>', '|' and control characters) become " - " or a
// blank, runs of blanks one, no dot or blank at the end, no device name such as "CON", at
// most 120 characters; "Tallyvault" when nothing is left.
QString cleanFileName(const QString& text);

// The name offered when a console's list is saved or printed to a file: the cleaned tab
// caption and what it is, e.g. "Genesis - 32x - CD collection.pdf".
QString consoleFileName(const ConsoleProfile& profile, const QString& what, const QString& extension);
// The same from the console's code: "GEN collection.txt".
QString consoleCodeFileName(const ConsoleProfile& profile, const QString& what, const QString& extension);

} // namespace tallyvault
