#include "HuntPrint.h"

#include "Clock.h"
#include "CollectionStore.h"
#include "Dialogs.h"
#include "PrintExport.h"
#include "TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(HuntPrint)
};

constexpr qreal minMarginMm = 15;

bool anyWanted(const QList<HuntGame>& games)
{
    return std::any_of(games.cbegin(), games.cend(), [](const HuntGame& g) { return g.wanted; });
}

QString failure(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return Texts::tr("Could not print to \"%1\": the file cannot be written.")
            .arg(QDir::toNativeSeparators(printer.outputFileName()));
    return Texts::tr("Could not print: no printer is available. The print dialog can print into a PDF file instead.");
}
} // namespace

QString huntTitle(const ConsoleProfile& profile, const QList<HuntGame>& games)
{
    return anyWanted(games) ? Texts::tr("%1 want list").arg(profile.tabCaption)
                            : Texts::tr("%1 missing games").arg(profile.tabCaption);
}

void printHunt(QWidget* parent, const ConsoleProfile& profile, const QList<HuntGame>& games, const QString& currency)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(huntTitle(profile, games));
    printer.setPageMargins(QMarginsF(minMarginMm, minMarginMm, minMarginMm, minMarginMm), QPageLayout::Millimeter);
    bool printed = true;
    const bool went = Dialogs::printWithPreview(parent, &printer, [&](QPrinter* target) {
        printed = printHuntDocument(target, profile, games, currency);
    });
    if (went && !printed)
        Dialogs::message(parent, failure(printer), Dialogs::Icon::Warning);
}

bool printHuntDocument(QPrinter* printer, const ConsoleProfile& profile, const QList<HuntGame>& games,
                       const QString& currency)
{
    printer->setDocName(huntTitle(profile, games));
    const QMarginsF chosen = printer->pageLayout().margins(QPageLayout::Millimeter);
    printer->setPageMargins(QMarginsF(qMax(chosen.left(), minMarginMm), qMax(chosen.top(), minMarginMm),
                                      qMax(chosen.right(), minMarginMm), qMax(chosen.bottom(), minMarginMm)),
                            QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    const QFont font = painter.font();
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF metrics(font, printer);
    const QFontMetricsF boldMetrics(bold, printer);
    const qreal pageWidth = printer->pageRect(QPrinter::DevicePixel).width();
    const qreal pageHeight = printer->pageRect(QPrinter::DevicePixel).height();
    const qreal lineHeight = metrics.height() * 1.35; // room to tick a box by hand
    const qreal footerHeight = metrics.height() * 2;

    // Columns: the box, the title, the publisher, then the two prices at the right.
    const qreal box = metrics.height() * 0.8;
    const qreal priceWidth = metrics.horizontalAdvance(QStringLiteral("CIB 00000.00 ") + currency) + metrics.height();
    const qreal titleX = box + metrics.height() * 0.6;
    const qreal cibX = pageWidth - priceWidth;
    const qreal looseX = cibX - priceWidth;
    const qreal publisherX = titleX + (looseX - titleX) * 0.62;
    const qreal gap = metrics.height() * 0.5;

    const QString heading = huntTitle(profile, games)
        + (games.size() == 1 ? Texts::tr(" (1 game)") : Texts::tr(" (%1 games)").arg(games.size()));
    const qreal headingHeight = boldMetrics.height() * 1.8;
    const int perFirstPage = qMax(1, int((pageHeight - footerHeight - headingHeight) / lineHeight));
    const int perPage = qMax(1, int((pageHeight - footerHeight) / lineHeight));
    const int rest = int(games.size()) - perFirstPage;
    const int pageCount = 1 + (rest > 0 ? (rest + perPage - 1) / perPage : 0);

    int first = 1;
    int last = pageCount;
    if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
        first = qMax(1, printer->fromPage());
        last = qMin(pageCount, printer->toPage() > 0 ? printer->toPage() : pageCount);
    }
    const QString date =
        QLocale(QLocale::English, QLocale::UnitedStates).toString(Clock::now().date(), QStringLiteral("M/d/yyyy"));
    const auto price = [&](const QString& pattern, const std::optional<Cents>& c) {
        return c ? pattern.arg(formatMoney(*c, currency)) : QString();
    };
    for (int p = first; p <= last; ++p) {
        if (p > first && !printer->newPage())
            return false;
        qreal y = 0;
        int from = 0;
        int count = perFirstPage;
        if (p == 1) {
            painter.setFont(bold);
            painter.drawText(QRectF(0, 0, pageWidth, boldMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter, heading);
            y = headingHeight;
        } else {
            from = perFirstPage + (p - 2) * perPage;
            count = perPage;
        }
        painter.setFont(font);
        painter.setPen(Qt::black);
        for (int i = from; i < qMin(int(games.size()), from + count); ++i) {
            const HuntGame& g = games.at(i);
            const QRectF row(0, y, pageWidth, lineHeight);
            painter.drawRect(QRectF(0, y + (lineHeight - box) / 2, box, box));
            const auto cell = [&](qreal x, qreal right, const QString& text, Qt::Alignment align = Qt::AlignLeft) {
                const QString fitted = metrics.elidedText(text, Qt::ElideRight, right - x - gap);
                painter.drawText(QRectF(x, row.y(), right - x - gap, lineHeight), align | Qt::AlignVCenter, fitted);
            };
            cell(titleX, publisherX, g.title);
            cell(publisherX, looseX, g.publisher);
            cell(looseX, cibX, price(Texts::tr("Loose %1"), g.loose), Qt::AlignRight);
            cell(cibX, pageWidth + gap, price(Texts::tr("CIB %1"), g.cib), Qt::AlignRight);
            y += lineHeight;
        }
        // The footer of the collection printout: date, console, page number.
        const QRectF footer(0, pageHeight - metrics.height(), pageWidth, metrics.height());
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, date);
        painter.drawText(footer, Qt::AlignHCenter | Qt::AlignVCenter, profile.tabCaption);
        painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, Texts::tr("Page %1 of %2").arg(p).arg(pageCount));
    }
    return painter.end() && printer->printerState() != QPrinter::Error;
}

void exportHunt(QWidget* parent, const ConsoleProfile& profile, const QList<HuntGame>& games)
{
    const QString name = anyWanted(games) ? Texts::tr("%1 want list.csv").arg(profile.code)
                                          : Texts::tr("%1 missing games.csv").arg(profile.code);
    const QString path = Dialogs::saveFileName(parent, Texts::tr("Export the hunt"), exportStartFolder(), name,
                                               {spreadsheetFilter()});
    if (path.isEmpty())
        return;
    if (const QString problem = exportTargetProblem(path); !problem.isEmpty()) {
        Dialogs::message(parent, problem, Dialogs::Icon::Warning);
        return;
    }
    const WriteResult written = writeBytesAtomic(path, huntCsvBytes(profile, games));
    if (!written.ok)
        Dialogs::message(parent, written.error, Dialogs::Icon::Warning);
}

} // namespace tallyvault
