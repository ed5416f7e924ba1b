// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandSupport.h"

#include <QCoreApplication>

namespace tallyvault::cli {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};
const QString dryRunName = QStringLiteral("dry-run");
} // namespace

QCommandLineOption dryRunOption()
{
    return QCommandLineOption(dryRunName, Texts::tr("Says what --import or --prices would do, and writes nothing."));
}

bool isDryRun(const QCommandLineParser& parser)
{
    return parser.isSet(dryRunName);
}

bool openDataFolder(DataFolderSession& session, DataFolderSession::Access access, QTextStream& err,
                    const QString& whatToDo)
{
    const DataFolderSession::Opened opened = session.open(access);
    for (const QString& line : opened.recovered)
        err << line << Qt::endl;
    if (!opened.warning.isEmpty())
        err << opened.warning << Qt::endl;
    if (opened.ok)
        return true;
    err << opened.error;
    if (opened.heldByOther && !whatToDo.isEmpty())
        err << ' ' << whatToDo;
    err << Qt::endl;
    return false;
}

void sayDryRun(QTextStream& err)
{
    err << Texts::tr("Dry run: nothing was written.") << Qt::endl;
}

} // namespace tallyvault::cli
