#include "Command.h"

#include "Clock.h"
#include "Folders.h"
#include "PhonePage.h"

#include <QCoreApplication>
#include <QDir>

namespace tallyvault::cli {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("ExportHtmlCommand", text); }

// tallyvault --export-html FILE: the page for the phone, as "Save for phone…" writes it.
class ExportHtmlCommand : public Command {
public:
    QCommandLineOption option() const override
    {
        return QCommandLineOption(QStringLiteral("export-html"),
            tr("Writes one self-contained HTML page of every console's games, wants, missing games "
               "and values, to read offline on a phone."),
            tr("FILE"));
    }

    ExitCode run(const QCommandLineParser& parser, QTextStream& out, QTextStream& err) override
    {
        if (const QString problem = dataFolderProblem(); !problem.isEmpty()) {
            err << problem << Qt::endl;
            return Failed;
        }
        const QString path = parser.value(QStringLiteral("export-html"));
        const WriteResult written = writePhonePage(path, Clock::now());
        if (!written.ok) {
            err << written.error << Qt::endl;
            return Failed;
        }
        out << tr("Saved \"%1\".").arg(QDir::toNativeSeparators(path)) << '\n';
        out.flush();
        return Done;
    }
};

} // namespace

std::unique_ptr<Command> makeExportHtmlCommand() { return std::make_unique<ExportHtmlCommand>(); }

} // namespace tallyvault::cli
