#include "DataTransfer.h"

#include "BackupHistoryDialog.h"
#include "CollectionStore.h"
#include "ConsoleTab.h"
#include "ImportFlow.h"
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
    ImportFlow::run(tab->window(), QCoreApplication::translate("DataTransfer", "Import CSV"), tab->profile().code,
                    {tab});
}

void DataTransfer::showOlderBackups(ConsoleTab* tab)
{
    auto* dialog = new BackupHistoryDialog(tab);
    // The restore rebuilds the whole window, which the tab asks of it as after the designed one.
    QObject::connect(dialog, &BackupHistoryDialog::restored, tab, &ConsoleTab::restoreRequested);
    dialog->open();
}

} // namespace tallyvault
