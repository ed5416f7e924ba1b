#pragma once

#include <QString>

namespace tallyvault {

// The user's lists live in DataFolder; the program's pictures, music and sounds beside the
// executable in InstallFolder. Both are looked up afresh on every call, never cached.
QString dataFolder();                 // ends with '/'
// Empty when dataFolder() is a usable absolute folder; otherwise a sentence for the user.
// Nothing may be written while it is not empty.
QString dataFolderProblem();
QString installFolder();              // no trailing '/'
QString installPath(const QString& relative); // installFolder() + '/' + relative

// Tests and the benchmark run from another folder than the program's assets.
void setInstallFolderOverride(const QString& folder);

} // namespace tallyvault
