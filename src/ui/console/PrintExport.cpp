// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PrintExport.h"

#include "CollectionCsv.h"
#include "CollectionHighlighter.h"
#include "CollectionStore.h"
#include "Dialogs.h"
#include "FileNames.h"
#include "ExportLayout.h"
#include "Look.h"
#include "PagePrinter.h"
#include "TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

#include <memory>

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

// Yellow on white paper cannot be read; it prints as dark goldenrod.
QColor onPaper(Rgb rgb)
{
    if (rgb == 0xFFFF00)
        return QColor(0xB8, 0x86, 0x0B);
    return toColor(rgb);
}

// The list's lines, each laid out once for the page width: a line too wide for the page wraps
// rather than running off it. The notes heading keeps the first line under it on its page.
PrintLayout collectionLayout(const ConsoleProfile& profile, const QStringList& entries, const QString& accessoriesText)
{
    return [&profile, entries, accessoriesText](QPrinter* printer, const QFont& font, qreal pageWidth) {
        QFont bold = font;
        bold.setBold(true);
        QStringList lines = printedLines(profile, entries, accessoriesText);
        const qsizetype entryLines = printedLines(profile, entries, QString()).size() - 3;
        const qsizetype notesHeading = entryLines + 2;
        lines[0] += QStringLiteral(" (%1 %2)")
                        .arg(entries.size())
                        .arg(entries.size() == 1 ? QStringLiteral("game") : QStringLiteral("games"));
        QList<PrintedBlock> blocks;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const bool heading = i == 0 || i == notesHeading;
            // Shared by the blocks of its lines, which draw from it.
            auto layout = std::make_shared<QTextLayout>(lines.at(i), heading ? bold : font, printer);
            if (i >= 1 && i <= entryLines)
                layout->setFormats(conditionFormats(profile, lines.at(i), onPaper));
            layout->beginLayout();
            for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
                line.setLeadingIncluded(true);
                line.setLineWidth(pageWidth);
            }
            layout->endLayout();
            for (int k = 0; k < layout->lineCount(); ++k) {
                blocks.append({layout->lineAt(k).height(), i == notesHeading && k == 0,
                               [layout, k](QPainter& painter, qreal y) {
                                   const QTextLine line = layout->lineAt(k);
                                   line.draw(&painter, QPointF(0, y - line.y()));
                               }});
            }
        }
        return blocks;
    };
}
} // namespace

void printCollection(QWidget* parent, const ConsoleProfile& profile, const QStringList& entries,
                     const QString& accessoriesText)
{
    printWithDialog(parent, profile, printTitle(profile), collectionLayout(profile, entries, accessoriesText));
}

QString printTitle(const ConsoleProfile& profile)
{
    return profile.tabCaption + QStringLiteral(" collection");
}

bool printDocument(QPrinter* printer, const ConsoleProfile& profile, const QStringList& entries,
                   const QString& accessoriesText)
{
    return printPages(printer, profile, printTitle(profile), collectionLayout(profile, entries, accessoriesText));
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
