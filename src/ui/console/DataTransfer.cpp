// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DataTransfer.h"

#include "Announcer.h"
#include "BackupHistoryDialog.h"
#include "CollectionStore.h"
#include "ConsoleTab.h"
#include "ImportFlow.h"
#include "CollectionEditor.h"
#include "ConsoleLayout.h"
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
    QPushButton* import = makeButton(resourcesPage, QStringLiteral("ImportCsv"),
        QCoreApplication::translate("DataTransfer", "Import CSV\u2026"), consolelayout::importCsv,
        buttonFace());
    QObject::connect(import, &QPushButton::clicked, tab, [tab] { importCsv(tab); });
    QPushButton* older = makeButton(resourcesPage, QStringLiteral("OlderBackups"),
        QCoreApplication::translate("DataTransfer", "Older backups\u2026"), consolelayout::olderBackups,
        buttonFace());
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
