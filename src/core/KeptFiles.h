#pragma once

#include <QString>

namespace tallyvault {

// Whether a path names a file the program keeps in the data folder for itself (a games list,
// notes, a want list, the price guide), which an export or a saved page must not replace.
bool isKeptDataFile(const QString& path);

} // namespace tallyvault
