// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tallyvault {

// The user's lists live in DataFolder; the program's pictures, music and sounds in
// InstallFolder: beside the executable in the build tree, ../share/tallyvault from it once
// installed. Both are looked up afresh on every call, never cached.
QString dataFolder();                 // ends with '/'
// Empty when dataFolder() is a usable absolute folder; otherwise a sentence for the user.
// Nothing may be written while it is not empty.
QString dataFolderProblem();
QString installFolder();              // no trailing '/'
QString installPath(const QString& relative); // installFolder() + '/' + relative

// Where the assets are for an executable in executableFolder: that folder when it holds
// Images/, else ../share/tallyvault when that exists, else that folder.
QString assetFolderFor(const QString& executableFolder);

// Tests and the benchmark run from another folder than the program's assets.
void setInstallFolderOverride(const QString& folder);

} // namespace tallyvault
