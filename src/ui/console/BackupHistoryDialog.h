// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BackupHistory.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;

namespace tallyvault {

class ConsoleTab;

// "Older backups": a console's backup generations, newest first, with date, number of games
// and notes size; "Restore" puts the chosen one back through the designed restore's path.
class BackupHistoryDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BackupHistoryDialog(ConsoleTab* tab);

    QTreeWidget* list() const { return m_list; }

signals:
    // A generation was restored (or the restore failed part-way): the window rebuilds itself.
    void restored(const QString& code, bool restored);

public slots:
    void restoreSelected();

private:
    ConsoleTab* m_tab;
    QList<BackupGeneration> m_generations;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_restore = nullptr;
};

} // namespace tallyvault
