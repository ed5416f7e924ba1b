// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Command.h"
#include "CommandSupport.h"

#include "Clock.h"
#include "CollectionStore.h"
#include "Folders.h"
#include "PhonePage.h"

#include <QCoreApplication>
#include <QDir>

namespace tallyvault::cli {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ExportHtmlCommand)
};

// tallyvault --export-html FILE: the page for the phone, as "Save for phone…" writes it.
class ExportHtmlCommand : public Command {
public:
    QCommandLineOption option() const override
    {
        return QCommandLineOption(QStringLiteral("export-html"),
            Texts::tr(
                "Writes one web page with your games, your want list, the missing games and their values, to "
                "open on a phone without a network."),
            Texts::tr("FILE"));
    }

    ExitCode run(const QCommandLineParser& parser, QTextStream& out, QTextStream& err) override
    {
        const QString path = parser.value(QStringLiteral("export-html"));
        // Asked first: finishing what a stopped program left may move the very file named.
        if (const QString problem = exportTargetProblem(path); !problem.isEmpty()) {
            err << problem << Qt::endl;
            return Failed;
        }
        DataFolderSession session;
        if (!openDataFolder(session, DataFolderSession::Access::Read, err))
            return Failed;
        const WriteResult written = writePhonePage(path, Clock::now());
        if (!written.ok) {
            err << written.error << Qt::endl << Texts::tr("Nothing was written.") << Qt::endl;
            return Failed;
        }
        out << Texts::tr("Saved \"%1\".").arg(QDir::toNativeSeparators(path)) << Qt::endl;
        return Done;
    }
};

} // namespace

std::unique_ptr<Command> makeExportHtmlCommand() { return std::make_unique<ExportHtmlCommand>(); }

} // namespace tallyvault::cli
