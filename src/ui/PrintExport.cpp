#include "PrintExport.h"

#include "CollectionStore.h"
#include "Dialogs.h"
#include "ExportLayout.h"
#include "TextFile.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

namespace tallyvault {

namespace {

// The folder the save dialog opens in: the root of drive C: where there is one, the user's
// home everywhere else.
QString exportStartFolder()
{
#ifdef Q_OS_WIN
    if (QDir(QStringLiteral("C:/")).exists())
        return QStringLiteral("C:/");
#endif
    return QDir::homePath();
}

QString printFailure(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        if (printer.outputFileName().isEmpty())
            return QStringLiteral("Could not print: no printer is available. The print dialog can print "
                                  "into a PDF file instead.");
        return QStringLiteral("Could not print to \"%1\": the file cannot be written.")
            .arg(QDir::toNativeSeparators(printer.outputFileName()));
    }
    if (printer.printerName().isEmpty())
        return QStringLiteral("Could not print: no printer is available.");
    return QStringLiteral("Could not print on \"%1\": the printer is not available.")
        .arg(printer.printerName());
}

} // namespace

void printCollection(QWidget* parent, const ConsoleProfile& profile, const QStringList& entries,
                     const QString& accessoriesText)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!Dialogs::choosePrinter(parent, &printer))
        return;
    if (!printDocument(&printer, profile, entries, accessoriesText))
        Dialogs::message(parent, printFailure(printer), Dialogs::Icon::Warning);
}

bool printDocument(QPrinter* printer, const ConsoleProfile& profile, const QStringList& entries,
                   const QString& accessoriesText)
{
    QPainter painter;
    if (!painter.begin(printer))
        return false;

    // The printer's own default font, margins and page size. A line too wide for the page
    // wraps rather than running off it; a line never straddles two pages.
    const QFont font = painter.font();
    const qreal pageWidth = printer->pageRect(QPrinter::DevicePixel).width();
    const qreal pageHeight = printer->pageRect(QPrinter::DevicePixel).height();
    qreal y = 0;
    for (const QString& text : printedLines(profile, entries, accessoriesText)) {
        QTextLayout layout(text, font, printer);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(pageWidth);
        }
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            if (y > 0 && y + line.height() > pageHeight) {
                if (!printer->newPage())
                    return false;
                y = 0;
            }
            line.draw(&painter, QPointF(0, y - line.y()));
            y += line.height();
        }
    }
    return painter.end() && printer->printerState() != QPrinter::Error;
}

void exportCollection(QWidget* parent, const ConsoleProfile& profile, const QString& gamesText,
                      const QString& accessoriesText)
{
    // Shown as two entries, the first one selected.
    const QStringList filters{QStringLiteral("Text Files(*.txt)"), QStringLiteral("All Files(*.*)")};
    const QString path = Dialogs::saveFileName(parent, QStringLiteral("Save - Browse To Phone Dir."),
                                               exportStartFolder(), profile.code + QStringLiteral(" collection.txt"),
                                               filters);
    if (path.isEmpty())
        return;
    // The export is a different file from the list it is made of: replacing a live list or
    // notes file with it would lose that file's entries.
    if (isLiveDataFile(path)) {
        Dialogs::message(parent,
                         QStringLiteral("\"%1\" is one of Tallyvault's own games lists or notes files, which an "
                                        "export must not replace. Nothing was saved: choose another name or folder.")
                             .arg(QDir::toNativeSeparators(path)),
                         Dialogs::Icon::Warning);
        return;
    }
    const ExportBytes file = exportBytes(profile, gamesText, accessoriesText);
    if (!file.ok) {
        Dialogs::message(parent, file.error, Dialogs::Icon::Warning);
        return;
    }
    // All or nothing: a file already at the path is replaced only by a complete new one.
    const WriteResult written = writeBytesAtomic(path, file.bytes);
    if (!written.ok)
        Dialogs::message(parent, written.error, Dialogs::Icon::Warning);
}

} // namespace tallyvault
