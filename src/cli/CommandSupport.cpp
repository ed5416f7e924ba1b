#include "CommandSupport.h"

#include "DataFolderLock.h"
#include "Folders.h"

#include <QCoreApplication>
#include <QDir>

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

bool dataFolderUsable(QTextStream& err)
{
    const QString problem = dataFolderProblem();
    if (problem.isEmpty())
        return true;
    err << problem << Qt::endl;
    return false;
}

bool lockDataFolder(DataFolderLock& lock, QTextStream& err, const QString& whatToDo)
{
    switch (lock.tryLock()) {
    case DataFolderLock::Outcome::Locked:
        return true;
    case DataFolderLock::Outcome::HeldByOther:
        err << Texts::tr("Tallyvault is running on \"%1\" (process %2).")
                   .arg(QDir::toNativeSeparators(dataFolder()))
                   .arg(lock.holderPid())
            << ' ' << whatToDo << Qt::endl;
        return false;
    case DataFolderLock::Outcome::Unwritable:
        err << lock.error() << Qt::endl;
        return false;
    }
    return false;
}

void sayDryRun(QTextStream& err)
{
    err << Texts::tr("Dry run: nothing was written.") << Qt::endl;
}

} // namespace tallyvault::cli
