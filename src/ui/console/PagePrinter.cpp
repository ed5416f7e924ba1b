// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PagePrinter.h"

#include "Clock.h"
#include "CollectionStore.h"
#include "Dialogs.h"
#include "FileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PagePrinter)
};

constexpr qreal minMarginMm = 15;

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

// The pages, each the blocks on it with their tops.
using Page = QList<std::pair<const PrintedBlock*, qreal>>;

QList<Page> cutIntoPages(const QList<PrintedBlock>& blocks, qreal bodyHeight)
{
    QList<Page> pages(1);
    qreal y = 0;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        qreal needed = blocks.at(i).height;
        if (blocks.at(i).keepWithNext && i + 1 < blocks.size())
            needed += blocks.at(i + 1).height;
        if (y > 0 && y + needed > bodyHeight) {
            pages.append(Page());
            y = 0;
        }
        pages.last().append({&blocks.at(i), y});
        y += blocks.at(i).height;
    }
    return pages;
}

// The pages to print in order: the chosen range, each as often as the printer cannot copy it.
QList<int> printOrder(const QPrinter& printer, int pageCount)
{
    int first = 1;
    int last = pageCount;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = qMax(1, printer.fromPage());
        last = qMin(pageCount, printer.toPage() > 0 ? printer.toPage() : pageCount);
    }
    const int copies = printer.supportsMultipleCopies() ? 1 : qMax(1, printer.copyCount());
    QList<int> order;
    if (printer.collateCopies()) {
        for (int c = 0; c < copies; ++c)
            for (int p = first; p <= last; ++p)
                order.append(p);
    } else {
        for (int p = first; p <= last; ++p)
            for (int c = 0; c < copies; ++c)
                order.append(p);
    }
    return order;
}
} // namespace

bool printPages(QPrinter* printer, const ConsoleProfile& profile, const QString& title, const PrintLayout& layout)
{
    printer->setDocName(title);
    const QMarginsF chosen = printer->pageLayout().margins(QPageLayout::Millimeter);
    printer->setPageMargins(QMarginsF(qMax(chosen.left(), minMarginMm), qMax(chosen.top(), minMarginMm),
                                      qMax(chosen.right(), minMarginMm), qMax(chosen.bottom(), minMarginMm)),
                            QPageLayout::Millimeter);
    // A print dialog opened again (after a preview) offers the title as a file name.
    const auto done = [printer, &title](bool printed) {
        printer->setDocName(cleanFileName(title));
        return printed;
    };
    QPainter painter;
    if (!painter.begin(printer))
        return done(false);

    const QFont font = painter.font();
    const qreal pageWidth = printer->pageRect(QPrinter::DevicePixel).width();
    const qreal pageHeight = printer->pageRect(QPrinter::DevicePixel).height();
    const QFontMetricsF footerMetrics(font, printer);
    const qreal footerHeight = footerMetrics.height() * 2; // the footer line and a gap above it

    const QList<PrintedBlock> blocks = layout(printer, font, pageWidth);
    const QList<Page> pages = cutIntoPages(blocks, pageHeight - footerHeight);
    const int pageCount = int(pages.size());
    const QString date =
        QLocale(QLocale::English, QLocale::UnitedStates).toString(Clock::now().date(), QStringLiteral("M/d/yyyy"));
    bool firstSheet = true;
    for (const int p : printOrder(*printer, pageCount)) {
        if (!firstSheet && !printer->newPage())
            return done(false);
        firstSheet = false;
        for (const auto& [block, y] : pages.at(p - 1))
            block->draw(painter, y);
        painter.setFont(font);
        painter.setPen(Qt::black);
        const QRectF footer(0, pageHeight - footerMetrics.height(), pageWidth, footerMetrics.height());
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, date);
        painter.drawText(footer, Qt::AlignHCenter | Qt::AlignVCenter, profile.tabCaption);
        painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, Texts::tr("Page %1 of %2").arg(p).arg(pageCount));
    }
    return done(painter.end() && printer->printerState() != QPrinter::Error);
}

void printWithDialog(QWidget* parent, const ConsoleProfile& profile, const QString& title, const PrintLayout& layout)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(cleanFileName(title));
    printer.setPageMargins(QMarginsF(minMarginMm, minMarginMm, minMarginMm, minMarginMm), QPageLayout::Millimeter);
    bool printed = true;
    QString refused;
    const bool went = Dialogs::printWithPreview(parent, &printer, [&](QPrinter* target) {
        // Printing into a file is an export like any other: never onto the data folder's own files.
        if (target->outputFormat() == QPrinter::PdfFormat && !target->outputFileName().isEmpty()) {
            refused = exportTargetProblem(target->outputFileName());
            if (!refused.isEmpty())
                return;
        }
        printed = printPages(target, profile, title, layout);
    });
    if (went && !refused.isEmpty())
        Dialogs::message(parent, refused, Dialogs::Icon::Warning);
    else if (went && !printed)
        Dialogs::message(parent, printFailure(printer), Dialogs::Icon::Warning);
}

} // namespace tallyvault
