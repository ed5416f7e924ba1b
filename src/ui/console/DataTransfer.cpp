#include "DataTransfer.h"

#include "Announcer.h"
#include "BackupHistoryDialog.h"
#include "CollectionCsv.h"
#include "CollectionStore.h"
#include "ConsoleTab.h"
#include "CollectionEditor.h"
#include "Dialogs.h"
#include "Look.h"
#include "UnsavedTyping.h"
#include "PrintExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimer>

namespace tallyvault {

namespace {
// A spreadsheet larger than this is not a games list; reading it whole would only stall.
constexpr qint64 maxCsvBytes = 64LL * 1024 * 1024;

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        warn(parent, QStringLiteral("Could not read \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return;
    }
    if (file.size() > maxCsvBytes) {
        warn(parent, QStringLiteral("\"%1\" is too large to be a games list.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    const QByteArray csv = file.readAll();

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

    const ImportPlan plan = planCsvImport(profile, list.entries(), csv);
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
    list.fill(list.entries() + plan.entries);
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
    const int added = int(plan.entries.size());
    Announcer::announce(tab, (added == 1 ? QCoreApplication::translate("DataTransfer", "One game imported into %1.")
                                         : QCoreApplication::translate("DataTransfer", "%n games imported into %1.",
                                                                       nullptr, added))
                                 .arg(profile.tabCaption));
}

void DataTransfer::showOlderBackups(ConsoleTab* tab)
{
    auto* dialog = new BackupHistoryDialog(tab);
    // The restore rebuilds the whole window, which the tab asks of it as after the designed one.
    QObject::connect(dialog, &BackupHistoryDialog::restored, tab, &ConsoleTab::restoreRequested);
    dialog->open();
}

} // namespace tallyvault
