// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Command.h"
#include "CommandSupport.h"

#include "CollectionState.h"
#include "CollectionStatistics.h"
#include "ValueHistory.h"

#include <QCoreApplication>

namespace tallyvault::cli {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(StatsCommand)
};

// tallyvault --stats: the statistics page's figures, one fact a line as "<fact>: <value>", for
// scripts. Reads only; runs beside the window too.
class StatsCommand : public Command {
public:
    QCommandLineOption option() const override
    {
        return QCommandLineOption(QStringLiteral("stats"),
            Texts::tr("Prints the collection's figures one fact a line as \"<fact>: <value>\": owned and missing "
                      "games per console, completion, value, what you paid, games bought per year, conditions, "
                      "the value by each price guide loaded and the ten most valuable games you own."));
    }

    ExitCode run(const QCommandLineParser&, QTextStream& out, QTextStream& err) override
    {
        DataFolderSession session;
        if (!openDataFolder(session, DataFolderSession::Access::Read, err))
            return Failed;
        const CollectionState state = readCollectionState();
        const ValueHistoryRead history = readValueHistory();
        for (const QString& line : statisticsLines(collectionStatistics(state, history.rows)))
            out << line << '\n';
        out.flush();
        // A file that could not be read is named; the figures leave it out.
        QStringList errors = state.errors();
        if (!history.ok)
            errors << history.error;
        for (const QString& e : std::as_const(errors))
            err << e << Qt::endl;
        return errors.isEmpty() ? Done : Failed;
    }
};

} // namespace

std::unique_ptr<Command> makeStatsCommand() { return std::make_unique<StatsCommand>(); }

} // namespace tallyvault::cli
