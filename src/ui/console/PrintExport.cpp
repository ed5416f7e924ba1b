#include "PrintExport.h"

#include "Clock.h"
#include "CollectionCsv.h"
#include "CollectionHighlighter.h"
#include "CollectionStore.h"
#include "Dialogs.h"
#include "FileNames.h"
#include "ExportLayout.h"
#include "Look.h"
#include "TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace tallyvault {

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

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PrintExport)
};

constexpr qreal minMarginMm = 15;

// Yellow on white paper cannot be read; it prints as dark goldenrod.
QColor onPaper(Rgb rgb)
{
    if (rgb == 0xFFFF00)
        return QColor(0xB8, 0x86, 0x0B);
    return toColor(rgb);
}


QString printFailure(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        if (printer.outputFileName().isEmpty())
            return Texts::tr("Could not print: no printer is available. The print dialog can print "
                             "into a PDF file instead.");
        return Texts::tr("Could not print to \"%1\": the file cannot be written.")
            .arg(QDir::toNativeSeparators(printer.outputFileName()));
    }
    if (printer.printerName().isEmpty())
        return Texts::tr("Could not print: no printer is available.");
    return Texts::tr("Could not print on \"%1\": the printer is not available.").arg(printer.printerName());
}

// The document's name outside of painting: the print dialog offers it, with ".pdf", as the
// name of a file to print to, so it holds no "/" of the caption ("Genesis - 32x - CD collection").
QString printFileStem(const ConsoleProfile& profile)
{
    return consoleFileName(profile, QStringLiteral("collection"), QStringLiteral("pdf")).chopped(4);
}
} // namespace

void printCollection(QWidget* parent, const ConsoleProfile& profile, const QStringList& entries,
                     const QString& accessoriesText)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(printFileStem(profile));
    printer.setPageMargins(QMarginsF(minMarginMm, minMarginMm, minMarginMm, minMarginMm), QPageLayout::Millimeter);
    bool printed = true;
    const bool went = Dialogs::printWithPreview(parent, &printer, [&](QPrinter* target) {
        printed = printDocument(target, profile, entries, accessoriesText);
    });
    if (went && !printed)
        Dialogs::message(parent, printFailure(printer), Dialogs::Icon::Warning);
}

QString printTitle(const ConsoleProfile& profile)
{
    return profile.tabCaption + QStringLiteral(" collection");
}


bool printDocument(QPrinter* printer, const ConsoleProfile& profile, const QStringList& entries,
                   const QString& accessoriesText)
{
    printer->setDocName(printTitle(profile));
    // Margins of at least 15 mm, so no printer crops a line and a page can be punched.
    const QMarginsF chosen = printer->pageLayout().margins(QPageLayout::Millimeter);
    printer->setPageMargins(QMarginsF(qMax(chosen.left(), minMarginMm), qMax(chosen.top(), minMarginMm),
                                      qMax(chosen.right(), minMarginMm), qMax(chosen.bottom(), minMarginMm)),
                            QPageLayout::Millimeter);

    QPainter painter;
    if (!painter.begin(printer)) {
        printer->setDocName(printFileStem(profile));
        return false;
    }

    // The printer's own default font and page size. A line too wide for the page wraps rather
    // than running off it; a line never straddles two pages.
    const QFont font = painter.font();
    QFont bold = font;
    bold.setBold(true);
    const qreal pageWidth = printer->pageRect(QPrinter::DevicePixel).width();
    const qreal pageHeight = printer->pageRect(QPrinter::DevicePixel).height();

    QStringList lines = printedLines(profile, entries, accessoriesText);
    const qsizetype entryLines = printedLines(profile, entries, QString()).size() - 3;
    const qsizetype notesHeading = entryLines + 2;
    lines[0] += QStringLiteral(" (%1 %2)").arg(entries.size()).arg(entries.size() == 1 ? QStringLiteral("game") : QStringLiteral("games"));

    // Every printed line laid out once; pages are then cut from them.
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool heading = i == 0 || i == notesHeading;
        auto layout = std::make_unique<QTextLayout>(lines.at(i), heading ? bold : font, printer);
        if (i >= 1 && i <= entryLines)
            layout->setFormats(conditionFormats(profile, lines.at(i), onPaper));
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(pageWidth);
        }
        layout->endLayout();
        layouts.push_back(std::move(layout));
    }

    const QFontMetricsF footerMetrics(font, printer);
    const qreal footerHeight = footerMetrics.height() * 2; // the footer line and a gap above it
    const qreal bodyHeight = pageHeight - footerHeight;

    struct Placed {
        const QTextLayout* layout;
        int line;
        qreal y;
    };
    QList<QList<Placed>> pages(1);
    qreal y = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QTextLayout& layout = *layouts[size_t(i)];
        for (int k = 0; k < layout.lineCount(); ++k) {
            qreal needed = layout.lineAt(k).height();
            // A heading keeps the first line under it on its page.
            if (i == notesHeading && k == 0 && i + 1 < lines.size() && layouts[size_t(i + 1)]->lineCount() > 0)
                needed += layouts[size_t(i + 1)]->lineAt(0).height();
            if (y > 0 && y + needed > bodyHeight) {
                pages.append(QList<Placed>());
                y = 0;
            }
            pages.last().append({&layout, k, y});
            y += layout.lineAt(k).height();
        }
    }

    // The chosen page range, and copies where the printer cannot make them itself.
    const int pageCount = int(pages.size());
    int first = 1;
    int last = pageCount;
    if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
        first = qMax(1, printer->fromPage());
        last = qMin(pageCount, printer->toPage() > 0 ? printer->toPage() : pageCount);
    }
    const int copies = printer->supportsMultipleCopies() ? 1 : qMax(1, printer->copyCount());
    QList<int> order;
    if (printer->collateCopies()) {
        for (int c = 0; c < copies; ++c)
            for (int p = first; p <= last; ++p)
                order.append(p);
    } else {
        for (int p = first; p <= last; ++p)
            for (int c = 0; c < copies; ++c)
                order.append(p);
    }

    const QString date = QLocale(QLocale::English, QLocale::UnitedStates).toString(Clock::now().date(), QStringLiteral("M/d/yyyy"));
    bool firstSheet = true;
    for (const int p : std::as_const(order)) {
        if (!firstSheet && !printer->newPage())
            return false;
        firstSheet = false;
        painter.setFont(font);
        for (const Placed& placed : pages.at(p - 1)) {
            const QTextLine line = placed.layout->lineAt(placed.line);
            line.draw(&painter, QPointF(0, placed.y - line.y()));
        }
        // Footer: date at the left, the console in the middle, the page number at the right.
        painter.setFont(font);
        painter.setPen(Qt::black);
        const QRectF footer(0, pageHeight - footerMetrics.height(), pageWidth, footerMetrics.height());
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, date);
        painter.drawText(footer, Qt::AlignHCenter | Qt::AlignVCenter, profile.tabCaption);
        painter.drawText(
            footer, Qt::AlignRight | Qt::AlignVCenter, Texts::tr("Page %1 of %2").arg(p).arg(pageCount));
    }
    const bool printed = painter.end() && printer->printerState() != QPrinter::Error;
    // The printout is titled by the caption; a print dialog opened after a preview offers a
    // file name again.
    printer->setDocName(printFileStem(profile));
    return printed;
}

void exportCollection(QWidget* parent, const ConsoleProfile& profile, const QString& gamesText,
                      const QString& accessoriesText)
{
    // Shown as two entries, the first one selected.
    // The text layout stays first and so the default; a spreadsheet is there to be chosen.
    const QStringList filters { Texts::tr("Text Files(*.txt)"), spreadsheetFilter(),
        Texts::tr("All Files(*.*)") };
    QString filter;
    const QString path = Dialogs::saveFileName(parent, Texts::tr("Save - Browse To Phone Dir."),
        exportStartFolder(),
        consoleCodeFileName(profile, QStringLiteral("collection"), QStringLiteral("txt")), filters, &filter);
    if (path.isEmpty())
        return;
    // The export is a different file from the list it is made of: replacing a live list or
    // notes file with it would lose that file's entries.
    if (const QString problem = exportTargetProblem(path); !problem.isEmpty()) {
        Dialogs::message(parent, problem, Dialogs::Icon::Warning);
        return;
    }
    if (filter == spreadsheetFilter() || path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
        const WriteResult written =
            writeBytesAtomic(path, collectionCsvBytes(collectionCsvRows(profile, splitEntries(gamesText))));
        if (!written.ok)
            Dialogs::message(parent, written.error, Dialogs::Icon::Warning);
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

QString spreadsheetFilter() { return Texts::tr("Spreadsheet (*.csv)"); }

} // namespace tallyvault
