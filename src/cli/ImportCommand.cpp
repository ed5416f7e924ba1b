// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Command.h"
#include "CommandSupport.h"

#include "CollectionImport.h"
#include "ConsoleNames.h"
#include "ConsoleProfile.h"
#include "Folders.h"
#include "WantedGames.h"

#include <QCoreApplication>
#include <QDir>

namespace tallyvault::cli {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ImportCommand)
};

// tallyvault --import FILE [--console CODE] [--dry-run]: a collection file onto the six lists,
// as "Import collection…" does, printing what it added per console and what it skipped and why.
// --console puts a file with no console column onto one console, as a console tab's import.
class ImportCommand : public Command {
public:
    QCommandLineOption option() const override
    {
        return QCommandLineOption(QStringLiteral("import"),
            Texts::tr("Adds the games of a collection file (a spreadsheet of any collector's tool, "
                      "or Tallyvault's own export or list file) to your lists, each on its console."),
            Texts::tr("FILE"));
    }

    QList<QCommandLineOption> modifiers() const override
    {
        return {dryRunOption(),
                QCommandLineOption(QStringLiteral("console"),
                                   Texts::tr("With --import: the console every row of the file is for, when "
                                             "no column names it (SMS, GEN, SAT, DC, GG or PICO)."),
                                   Texts::tr("CODE"))};
    }

    ExitCode run(const QCommandLineParser& parser, QTextStream& out, QTextStream& err) override
    {
        const QString path = parser.value(QStringLiteral("import"));
        const bool dry = isDryRun(parser);
        ImportOptions options;
        if (parser.isSet(QStringLiteral("console"))) {
            const QString named = parser.value(QStringLiteral("console"));
            const std::optional<ConsolePlace> place = consolePlace(named);
            if (!place || place->code.isEmpty()) {
                err << Texts::tr("\"%1\" is none of Tallyvault's consoles: name one of SMS, GEN, SAT, DC, GG or "
                                 "PICO. Nothing was imported.")
                           .arg(named)
                    << Qt::endl;
                return BadUsage;
            }
            options.console = place->code;
        }
        DataFolderSession session;
        if (!openDataFolder(session, dry ? DataFolderSession::Access::Read : DataFolderSession::Access::Write, err, Texts::tr("Close it, then import again. Nothing was imported.")))
            return Failed;

        const CollectionImportPlan plan = planCollectionImportFile(path, options);
        if (!plan.ok && plan.consoleUnknown) {
            err << Texts::tr("\"%1\" has no column naming the console of its games. Say which console they are "
                             "for: tallyvault --import FILE --console CODE (SMS, GEN, SAT, DC, GG or PICO). "
                             "Nothing was imported.")
                       .arg(QDir::toNativeSeparators(path))
                << Qt::endl;
            return Failed;
        }
        if (!plan.ok) {
            err << plan.error << Qt::endl;
            return Failed;
        }
        if (!plan.warning.isEmpty())
            err << plan.warning << Qt::endl;
        if (!dry) {
            const ImportWriteResult written = writeCollectionImport(plan);
            if (!written.ok) {
                err << written.error << Qt::endl;
                return Failed;
            }
            // Games now owned leave the want lists, as they do after an import in the window.
            if (const WriteResult wants = dropOwnedWantsOfLists(written.written); !wants.ok)
                err << wants.error << Qt::endl;
        }
        const QStringList lines = plan.consoleLines(true);
        for (const QString& line : lines)
            out << line << '\n';
        if (lines.isEmpty())
            out << Texts::tr("No row of the file is for one of Tallyvault's consoles: nothing to add.")
                << '\n';
        for (const QString& line : plan.skippedLines(false))
            out << line << '\n';
        for (const QString& line : plan.respelledLines(true))
            out << line << '\n';
        out.flush();
        if (dry)
            sayDryRun(err);
        return Done;
    }
};

} // namespace

std::unique_ptr<Command> makeImportCommand() { return std::make_unique<ImportCommand>(); }

} // namespace tallyvault::cli
