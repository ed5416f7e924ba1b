#include "DataTransfer.h"

#include "BackupHistoryDialog.h"
#include "CollectionCsv.h"
#include "CollectionStore.h"
#include "ConsoleTab.h"
#include "CollectionEditor.h"
#include "Dialogs.h"
#include "Look.h"
#include "UnsavedTyping.h"
#include "PrintExport.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimer>

namespace tallyvault {

namespace {
void warn(QWidget* parent, const QString& text)
{
    Dialogs::message(parent, text, Dialogs::Icon::Warning);
}
} // namespace

void DataTransfer::addResourcesButtons(ConsoleTab* tab, QWidget* resourcesPage)
{
    // Below "Restore Backup!" (page y 43 to 68), a small gap between each.
    QPushButton* import = makeButton(resourcesPage, QStringLiteral("ImportCsv"), QString::fromUtf8("Import CSV\u2026"),
                                 QRect(304, 72, 131, 22), buttonFace());
    QObject::connect(import, &QPushButton::clicked, tab, [tab] { importCsv(tab); });
    QPushButton* older = makeButton(resourcesPage, QStringLiteral("OlderBackups"), QString::fromUtf8("Older backups\u2026"),
                                QRect(304, 97, 131, 22), buttonFace());
    QObject::connect(older, &QPushButton::clicked, tab, [tab] { showOlderBackups(tab); });
}

void DataTransfer::importCsv(ConsoleTab* tab)
{
    QWidget* parent = tab->window();
    const ConsoleProfile& profile = tab->profile();
    const QString path = Dialogs::openFileName(parent, QStringLiteral("Import CSV"), exportStartFolder(),
                                               {spreadsheetFilter(), QStringLiteral("All Files(*.*)")});
    if (path.isEmpty())
        return;
    // Through the guard for user files: a FIFO or a link to a device is refused, never waited on.
    QString error;
    const std::optional<QByteArray> csv = readCsvFile(path, error);
    if (!csv) {
        warn(parent, error);
        return;
    }

    // The rows go onto the list as it is on disk now, and the tab then shows the file: typing
    // not yet saved is saved or let go first, as before any other reload.
    if (!UnsavedTyping::settle(parent, {tab->editor()}))
        return;
    const ReadResult current = readTextFile(collectionFilePath(profile));
    if (!current.ok) {
        warn(parent, current.error);
        return;
    }
    CollectionList list;
    list.fill(splitEntries(current.text));

    const ImportPlan plan = planCsvImport(profile, list.entries(), *csv);
    if (!plan.ok) {
        warn(parent, QStringLiteral("\"%1\" cannot be imported. %2").arg(QDir::toNativeSeparators(path), plan.error));
        return;
    }
    if (plan.entries.isEmpty()) {
        Dialogs::message(parent, QStringLiteral("Import CSV"), plan.summary(), Dialogs::Icon::Information);
        return;
    }
    if (Dialogs::message(parent, QStringLiteral("Import CSV"), plan.summary(), Dialogs::Icon::Information,
                         Dialogs::Buttons::OkCancel)
        == Dialogs::Answer::Cancel)
        return;
    // Read again: another program may have changed the list while the question was open, and
    // the rows go onto what it holds now (a row it now has is not added twice).
    const ReadResult now = readTextFile(collectionFilePath(profile));
    if (!now.ok) {
        warn(parent, now.error);
        return;
    }
    list.fill(splitEntries(now.text));
    const ImportPlan again = planCsvImport(profile, list.entries(), *csv);
    list.fill(list.entries() + again.entries);
    const WriteResult written = rewriteCollectionFile(profile, list);
    if (!written.ok) {
        warn(parent, written.error);
        return;
    }
    // The tab shows the file as the load sequence would.
    tab->loadView();
    tab->fillList();
    tab->updateTotal();
    tab->moveCaretToStart();
}

void DataTransfer::showOlderBackups(ConsoleTab* tab)
{
    auto* dialog = new BackupHistoryDialog(tab);
    // The restore rebuilds the whole window, which the tab asks of it as after the designed one.
    QObject::connect(dialog, &BackupHistoryDialog::restored, tab, &ConsoleTab::restoreRequested);
    dialog->open();
}

} // namespace tallyvault
