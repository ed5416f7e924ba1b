// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HuntPrint.h"

#include "CollectionStore.h"
#include "Dialogs.h"
#include "PagePrinter.h"
#include "PrintExport.h"
#include "TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(HuntPrint)
};

bool anyWanted(const QList<HuntGame>& games)
{
    return std::any_of(games.cbegin(), games.cend(), [](const HuntGame& g) { return g.wanted; });
}

// A heading with the console and the count, then per game a row with room to tick a box by
// hand: the box, title, publisher, loose and CIB price where known.
PrintLayout huntLayout(const ConsoleProfile& profile, const QList<HuntGame>& games, const QString& currency)
{
    return [&profile, games, currency](QPrinter* printer, const QFont& font, qreal pageWidth) {
        QFont bold = font;
        bold.setBold(true);
        const QFontMetricsF metrics(font, printer);
        const QFontMetricsF boldMetrics(bold, printer);
        const qreal lineHeight = metrics.height() * 1.35;
        // Columns: the box, the title, the publisher, then the two prices at the right.
        const qreal box = metrics.height() * 0.8;
        const qreal priceWidth =
            metrics.horizontalAdvance(QStringLiteral("CIB 00000.00 ") + currency) + metrics.height();
        const qreal titleX = box + metrics.height() * 0.6;
        const qreal cibX = pageWidth - priceWidth;
        const qreal looseX = cibX - priceWidth;
        const qreal publisherX = titleX + (looseX - titleX) * 0.62;
        const qreal gap = metrics.height() * 0.5;

        QList<PrintedBlock> blocks;
        const QString heading = huntTitle(profile, games)
            + (games.size() == 1 ? Texts::tr(" (1 game)") : Texts::tr(" (%1 games)").arg(games.size()));
        blocks.append({boldMetrics.height() * 1.8, true, [=](QPainter& painter, qreal y) {
                           painter.setFont(bold);
                           painter.setPen(Qt::black);
                           painter.drawText(QRectF(0, y, pageWidth, boldMetrics.height()),
                                            Qt::AlignLeft | Qt::AlignVCenter, heading);
                       }});
        const auto price = [&currency](const QString& pattern, const std::optional<Cents>& c) {
            return c ? pattern.arg(formatMoney(*c, currency)) : QString();
        };
        for (const HuntGame& g : games) {
            const QStringList cells {g.title, g.genre.isEmpty() ? g.publisher : g.publisher + QLatin1Char('/') + g.genre, price(Texts::tr("Loose %1"), g.loose),
                                     price(Texts::tr("CIB %1"), g.cib)};
            blocks.append({lineHeight, false, [=](QPainter& painter, qreal y) {
                               painter.setFont(font);
                               painter.setPen(Qt::black);
                               painter.drawRect(QRectF(0, y + (lineHeight - box) / 2, box, box));
                               const auto cell = [&](qreal x, qreal right, const QString& text,
                                                     Qt::Alignment align = Qt::AlignLeft) {
                                   const QString fitted = metrics.elidedText(text, Qt::ElideRight, right - x - gap);
                                   painter.drawText(QRectF(x, y, right - x - gap, lineHeight),
                                                    align | Qt::AlignVCenter, fitted);
                               };
                               cell(titleX, publisherX, cells.at(0));
                               cell(publisherX, looseX, cells.at(1));
                               cell(looseX, cibX, cells.at(2), Qt::AlignRight);
                               cell(cibX, pageWidth + gap, cells.at(3), Qt::AlignRight);
                           }});
        }
        return blocks;
    };
}
} // namespace

QString huntTitle(const ConsoleProfile& profile, const QList<HuntGame>& games)
{
    return anyWanted(games) ? Texts::tr("%1 want list").arg(profile.tabCaption)
                            : Texts::tr("%1 missing games").arg(profile.tabCaption);
}

void printHunt(QWidget* parent, const ConsoleProfile& profile, const QList<HuntGame>& games, const QString& currency)
{
    printWithDialog(parent, profile, huntTitle(profile, games), huntLayout(profile, games, currency));
}

bool printHuntDocument(QPrinter* printer, const ConsoleProfile& profile, const QList<HuntGame>& games,
                       const QString& currency)
{
    return printPages(printer, profile, huntTitle(profile, games), huntLayout(profile, games, currency));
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
