// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImportFlow.h"

#include "Announcer.h"
#include "CollectionImport.h"
#include "ColumnMappingDialog.h"
#include "ConsoleTab.h"
#include "Dialogs.h"
#include "ImportPreviewDialog.h"
#include "PrintExport.h"
#include "UnsavedTyping.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ImportFlow)
};

void warn(QWidget* parent, const QString& text) { Dialogs::message(parent, text, Dialogs::Icon::Warning); }
} // namespace

void ImportFlow::run(
    QWidget* parent, const QString& title, const QString& code, const QList<ConsoleTab*>& tabs)
{
    const QString path = Dialogs::openFileName(parent, title, exportStartFolder(),
        { spreadsheetFilter(), Texts::tr("Tallyvault lists (*.txt)"), Texts::tr("All Files(*.*)") });
    if (path.isEmpty())
        return;
    // The rows go onto the lists as they are on disk, and the tabs then show their files:
    // typing not yet saved is saved or let go first, as before any other reload.
    QList<CollectionEditor*> editors;
    for (ConsoleTab* tab : tabs)
        editors << tab->editor();
    if (!UnsavedTyping::settle(parent, editors))
        return;

    ImportOptions options;
    options.console = code;
    options.fileName = QFileInfo(path).fileName();
    const auto plan = [&](bool furtherCopies) {
        ImportOptions o = options;
        o.furtherCopies = furtherCopies;
        return planCollectionImportFile(path, o);
    };
    CollectionImportPlan first = plan(false);
    if (!first.ok && first.columnsUnknown) {
        // The headers do not say which column is which: as chosen before for this header,
        // else the user says, and that is remembered.
        const QStringList header = first.header;
        options.columns = ColumnMappingDialog::remembered(header);
        if (!options.columns.isEmpty())
            first = plan(false);
        if (!first.ok && first.columnsUnknown) {
            QString allRows;
            const std::optional<QList<ColumnRole>> chosen
                = ColumnMappingDialog::ask(parent, header, first.sample, first.roles, code.isEmpty(), &allRows);
            if (!chosen)
                return;
            options.columns = *chosen;
            if (!allRows.isEmpty())
                options.console = allRows; // no column names the console: every row goes to the one chosen
            first = plan(false);
            if (first.ok)
                ColumnMappingDialog::remember(header, *chosen);
        }
    }
    if (!first.ok) {
        warn(parent, first.error);
        return;
    }
    const std::optional<bool> furtherCopies = ImportPreviewDialog::ask(parent, title, path, first, plan);
    if (!furtherCopies)
        return;
    // Read again once the question is answered: what the files hold now is what counts.
    const CollectionImportPlan final = plan(*furtherCopies);
    if (!final.ok) {
        warn(parent, final.error);
        return;
    }
    const ImportWriteResult written = writeCollectionImport(final);
    for (ConsoleTab* tab : tabs) {
        if (!written.written.contains(tab->profile().code))
            continue;
        tab->reloadFromFile();
    }
    if (!written.ok) {
        warn(parent, written.error);
        return;
    }
    // A console's import is said to assistive tools (the focus stays where it was, and nothing
    // else speaks); the whole collection's is said by its box, once.
    if (!code.isEmpty())
        Announcer::announce(
            parent, Texts::tr("Imported.") + QLatin1Char(' ') + final.doneLines().join(QStringLiteral("; ")));
    else
        Dialogs::message(parent, title,
            Texts::tr("Your lists now hold the imported games:") + QStringLiteral("\r\n")
                + final.doneLines().join(QStringLiteral("\r\n")),
            Dialogs::Icon::Information);
}

} // namespace tallyvault
