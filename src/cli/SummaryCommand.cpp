#include "Command.h"

#include "CollectionState.h"
#include "Folders.h"

#include <QCoreApplication>

namespace tallyvault::cli {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("SummaryCommand", text); }

// tallyvault --summary: one line per console, how much of its catalogue is owned, what it is
// worth when a price guide is kept, and how many games are wanted. Reads only.
class SummaryCommand : public Command {
public:
    QCommandLineOption option() const override
    {
        return QCommandLineOption(QStringLiteral("summary"),
            tr("Prints one line per console: games owned of the catalogue, their value when a price "
               "guide is loaded, and games wanted."));
    }

    ExitCode run(const QCommandLineParser&, QTextStream& out, QTextStream& err) override
    {
        if (const QString problem = dataFolderProblem(); !problem.isEmpty()) {
            err << problem << Qt::endl;
            return Failed;
        }
        for (const QString& line : summaryLines(readCollectionState()))
            out << line << '\n';
        out.flush();
        return Done;
    }
};

} // namespace

std::unique_ptr<Command> makeSummaryCommand() { return std::make_unique<SummaryCommand>(); }

} // namespace tallyvault::cli
