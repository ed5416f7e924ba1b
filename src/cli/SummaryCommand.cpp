// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Command.h"
#include "CommandSupport.h"

#include "CollectionState.h"
#include "ConflictCopies.h"
#include "Folders.h"

#include <QCoreApplication>

namespace tallyvault::cli {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SummaryCommand)
};

// tallyvault --summary: one line per console, what it owns of the catalogue, what the games are
// worth by the loaded guide, and how many are wanted. Reads only; runs beside the window too.
class SummaryCommand : public Command {
public:
    QCommandLineOption option() const override
    {
        return QCommandLineOption(QStringLiteral("summary"),
            Texts::tr("Prints one line per console: how many catalogue games you own, their value by the "
                      "loaded price "
                      "guide, and how many you want."));
    }

    ExitCode run(const QCommandLineParser&, QTextStream& out, QTextStream& err) override
    {
        DataFolderSession session;
        if (!openDataFolder(session, DataFolderSession::Access::Read, err))
            return Failed;
        const CollectionState state = readCollectionState();
        for (const QString& line : summaryLines(state))
            out << line << '\n';
        // Copies a sync tool left beside a list hold entries the list may lack: named, one a line.
        for (const ConflictCopy& copy : findConflictCopies())
            out << QStringLiteral("%1 ").arg(copy.code, -4) << conflictCopyLine(copy) << '\n';
        out.flush();
        // A file that could not be read is named; its console's line says what is known.
        const QStringList errors = state.errors();
        for (const QString& e : errors)
            err << e << Qt::endl;
        return errors.isEmpty() ? Done : Failed;
    }
};

} // namespace

std::unique_ptr<Command> makeSummaryCommand() { return std::make_unique<SummaryCommand>(); }

} // namespace tallyvault::cli
