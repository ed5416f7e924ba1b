// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BackupHistoryDialog.h"

#include "ConsoleTab.h"
#include "CollectionEditor.h"
#include "Dialogs.h"
#include "UnsavedTyping.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(BackupHistoryDialog)
};
QString notesSize(qint64 bytes)
{
    if (bytes < 0)
        return QStringLiteral("none");
    if (bytes < 1024)
        return Texts::tr("%1 bytes").arg(bytes);
    return Texts::tr("%1 KB").arg((bytes + 1023) / 1024);
}
} // namespace

BackupHistoryDialog::BackupHistoryDialog(ConsoleTab* tab)
    : QDialog(tab->window())
    , m_tab(tab)
{
    const BackupHistory history = readBackupHistory(tab->profile());
    m_generations = history.generations;
    setObjectName(QStringLiteral("BackupHistoryDialog"));
    setWindowTitle(tr("Older backups - %1").arg(tab->profile().tabCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(420, 360);

    auto* layout = new QVBoxLayout(this);
    // A history that cannot be read is said to be so, never shown as "no older backups yet".
    QString introText = tr("The newest %1 backups are kept. Restoring one replaces your list and notes "
                           "with it.")
                            .arg(keptGenerations);
    if (!history.error.isEmpty())
        introText = history.error;
    else if (m_generations.isEmpty())
        introText = tr("There are no older backups yet: every \"Create Backup!\" keeps one.");
    else if (m_generations.constFirst().kind != GenerationKind::Backup)
        introText += QStringLiteral(" ") + tr("The lists as they were before a restore or a save are kept too, until "
                                             "you make a backup of your own, and can be restored the same way.");
    auto* intro = new QLabel(introText, this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("BackupGenerations"));
    m_list->setAccessibleName(tr("Older backups"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({ tr("Date"), tr("Games"), tr("Notes") });
    for (const BackupGeneration& g : std::as_const(m_generations))
        m_list->addTopLevelItem(new QTreeWidgetItem(
            QStringList{generationLabel(g), g.hasGames ? (g.games < 0 ? tr("unreadable") : QString::number(g.games))
                                                       : tr("none"),
                        notesSize(g.notesBytes)}));
    // Dates in full; the notes column takes what is left.
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(true);
    if (!m_generations.isEmpty())
        m_list->setCurrentItem(m_list->topLevelItem(0));
    layout->addWidget(m_list);

    auto* buttons = new QDialogButtonBox(this);
    m_restore = buttons->addButton(tr("Restore"), QDialogButtonBox::AcceptRole);
    m_restore->setObjectName(QStringLiteral("RestoreGeneration"));
    m_restore->setAccessibleName(tr("Restore"));
    m_restore->setEnabled(!m_generations.isEmpty());
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("CloseOlderBackups"));
    connect(m_restore, &QPushButton::clicked, this, &BackupHistoryDialog::restoreSelected);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &BackupHistoryDialog::restoreSelected);
    layout->addWidget(buttons);
}

void BackupHistoryDialog::restoreSelected()
{
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    if (row < 0 || row >= m_generations.size())
        return;
    const BackupGeneration generation = m_generations.at(row);
    const auto answer = Dialogs::message(this, restoreQuestion(generation.made), Dialogs::Icon::Warning,
                                         Dialogs::Buttons::OkCancel);
    // The restore rebuilds the window from disk: unsaved typing is saved or let go first.
    if (answer == Dialogs::Answer::Cancel
        || !m_tab->unsavedTyping()->settle(m_tab->window()))
        return;
    const ConsoleProfile& profile = m_tab->profile();
    const RestoreResult result = restoreBackupGeneration(profile, generation);
    ConsoleTab* tab = m_tab;
    hide();
    if (result.outcome == RestoreOutcome::NoBackup) {
        Dialogs::message(tab->window(), tr("This backup has no files left."), Dialogs::Icon::Warning);
        accept();
        return;
    }
    if (result.outcome == RestoreOutcome::Failed)
        Dialogs::message(tab->window(), result.error, Dialogs::Icon::Warning);
    // The same rebuild as the designed restore, which also shows its message.
    emit restored(profile.code, result.outcome == RestoreOutcome::Restored);
    accept();
}

} // namespace tallyvault
