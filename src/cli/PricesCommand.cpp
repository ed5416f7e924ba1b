#include "Command.h"

#include "DataFolderLock.h"
#include "Folders.h"
#include "PriceGuide.h"

#include <QCoreApplication>
#include <QDir>

namespace tallyvault::cli {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("PricesCommand", text); }

const QString dryRun = QStringLiteral("dry-run");

// tallyvault --prices FILE [--dry-run]: a downloaded price guide in place of the kept one, as
// "Load price guide…" does, printing how much of each console it prices.
class PricesCommand : public Command {
public:
    QCommandLineOption option() const override
    {
        return QCommandLineOption(QStringLiteral("prices"),
            tr("Loads a price guide (a CSV as price sites offer them) in place of the one kept, and "
               "says how many catalogue games of each console it prices."),
            tr("FILE"));
    }

    QList<QCommandLineOption> modifiers() const override
    {
        return {QCommandLineOption(dryRun, tr("Says what --import or --prices would do, and writes nothing."))};
    }

    ExitCode run(const QCommandLineParser& parser, QTextStream& out, QTextStream& err) override
    {
        const bool dry = parser.isSet(dryRun);
        if (const QString problem = dataFolderProblem(); !problem.isEmpty()) {
            err << problem << Qt::endl;
            return Failed;
        }
        DataFolderLock lock(dataFolder());
        switch (lock.tryLock()) {
        case DataFolderLock::Outcome::Locked:
            break;
        case DataFolderLock::Outcome::HeldByOther:
            err << tr("Tallyvault is running on \"%1\" (process %2). Close it, then load the guide again. "
                      "Nothing was changed.")
                       .arg(QDir::toNativeSeparators(dataFolder()))
                       .arg(lock.holderPid())
                << Qt::endl;
            return Failed;
        case DataFolderLock::Outcome::Unwritable:
            err << lock.error() << Qt::endl;
            return Failed;
        }

        const PriceGuideLoad guide = readPriceGuideFile(parser.value(QStringLiteral("prices")));
        if (!guide.ok) {
            err << guide.error << Qt::endl;
            return Failed;
        }
        if (!dry) {
            const WriteResult kept = keepPriceGuide(guide);
            if (!kept.ok) {
                err << kept.error << Qt::endl;
                return Failed;
            }
        }
        for (const ConsolePricing& console : guide.consoles)
            out << console.code.leftJustified(5) << PriceGuideLoad::pricedLine(console) << '\n';
        for (const QString& note : guide.notes())
            out << note << '\n';
        out.flush();
        if (dry)
            err << tr("Dry run: nothing was written.") << Qt::endl;
        return Done;
    }
};

} // namespace

std::unique_ptr<Command> makePricesCommand() { return std::make_unique<PricesCommand>(); }

} // namespace tallyvault::cli
