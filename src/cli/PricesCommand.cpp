// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Command.h"
#include "CommandSupport.h"

#include "ConsoleProfile.h"
#include "Folders.h"
#include "PriceGuide.h"
#include "ValueHistory.h"

#include <QCoreApplication>
#include <QDir>

namespace tallyvault::cli {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PricesCommand)
};

// tallyvault --prices FILE [--dry-run]: a price guide into the data folder, as "Load price
// guide…" does, printing how much of each console's catalogue it prices.
class PricesCommand : public Command {
public:
    QCommandLineOption option() const override
    {
        return QCommandLineOption(QStringLiteral("prices"),
            Texts::tr(
                "Loads a price guide (a CSV as price sites export it) in place of the one kept, and says how "
                "many catalogue games of each console it prices."),
            Texts::tr("FILE"));
    }

    QList<QCommandLineOption> modifiers() const override
    {
        return {dryRunOption()};
    }

    ExitCode run(const QCommandLineParser& parser, QTextStream& out, QTextStream& err) override
    {
        const bool dry = isDryRun(parser);
        WriteResult recorded = WriteResult::success();
        // A running window values the lists by the guide it read: it is not changed under it.
        DataFolderSession session;
        if (!openDataFolder(session, dry ? DataFolderSession::Access::Read : DataFolderSession::Access::Write, err,
                            Texts::tr("Close it, or use \"Load price guide…\" in its window. Nothing was changed.")))
            return Failed;
        const PriceGuideLoad guide = readPriceGuideFile(parser.value(QStringLiteral("prices")));
        if (!guide.ok) {
            err << guide.error << Qt::endl << Texts::tr("The prices kept stay as they are.") << Qt::endl;
            return Failed;
        }
        if (!dry) {
            const WriteResult kept = keepPriceGuide(guide);
            if (!kept.ok) {
                err << kept.error << Qt::endl;
                return Failed;
            }
            recorded = recordValueHistory();
        }
        for (const ConsolePricing& c : guide.consoles)
            out << QStringLiteral("%1 ").arg(c.code, -4) << PriceGuideLoad::pricedLine(c) << '\n';
        for (const QString& note : guide.notes())
            out << note << '\n';
        out.flush();
        if (dry)
            sayDryRun(err);
        // The guide is kept; a value history that could not take its rows is a failure all the same.
        if (!recorded.ok) {
            err << Texts::tr("The price guide is loaded, but its values could not be added to the value history: %1")
                       .arg(recorded.error)
                << Qt::endl;
            return Failed;
        }
        return Done;
    }
};

} // namespace

std::unique_ptr<Command> makePricesCommand() { return std::make_unique<PricesCommand>(); }

} // namespace tallyvault::cli
