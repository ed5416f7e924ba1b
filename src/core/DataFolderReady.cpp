// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DataFolderReady.h"

#include "Folders.h"

#include <QCoreApplication>
#include <QDir>

namespace tallyvault {

WriteResult readyDataFolder()
{
    const QString problem = dataFolderProblem();
    if (!problem.isEmpty())
        return {false, problem};
    const QString folder = dataFolder();
    if (!QDir().mkpath(folder))
        return {false, QCoreApplication::translate("DataFolder", "Could not create the data folder \"%1\".")
                           .arg(QDir::toNativeSeparators(folder))};
    return WriteResult::success();
}

} // namespace tallyvault
