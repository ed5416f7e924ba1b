// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A child process for the kill-during-restore test: runs one restore or backup of a console,
// or a restore of everything from an archive, in the data folder XDG_DATA_HOME points at, and
// may be killed at any moment.
#include "BackupStore.h"
#include "Clock.h"
#include "DataArchive.h"
#include "UserFile.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The test wrote the files a moment ago; the kills are meant for the restore, not the wait.
    tallyvault::setSettleTimeForTests(20);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("everything")) {
        const tallyvault::DataArchive archive = tallyvault::readDataArchive(args.at(2));
        const tallyvault::WriteResult w =
            tallyvault::restoreDataArchive(archive, tallyvault::safetyArchivePath(tallyvault::Clock::now()));
        if (!w.ok)
            std::fprintf(stderr, "%s\n", qPrintable(w.error));
        return w.ok ? 0 : 1;
    }
    const tallyvault::ConsoleProfile* profile = args.size() == 3 ? tallyvault::profileByCode(args.at(2)) : nullptr;
    if (!profile || (args.at(1) != QLatin1String("restore") && args.at(1) != QLatin1String("backup"))) {
        std::fputs("usage: tallyvault_restore_child restore|backup CODE, or everything ARCHIVE\n", stderr);
        return 2;
    }
    if (args.at(1) == QLatin1String("restore")) {
        const tallyvault::RestoreResult r = tallyvault::restoreBackup(*profile);
        if (r.outcome != tallyvault::RestoreOutcome::Restored) {
            std::fprintf(stderr, "%s\n", qPrintable(r.error));
            return 1;
        }
        return 0;
    }
    const tallyvault::WriteResult w = tallyvault::createBackup(*profile);
    if (!w.ok)
        std::fprintf(stderr, "%s\n", qPrintable(w.error));
    return w.ok ? 0 : 1;
}
