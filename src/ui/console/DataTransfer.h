// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace tallyvault {

class ConsoleTab;

// Data in and out of one console: a spreadsheet's rows into its list, and its older backups.
// Each action runs its own dialogs through Dialogs.
class DataTransfer
{
public:
    // "Import CSV…" and "Older backups…" under the backup buttons of a Resources page.
    static void addResourcesButtons(ConsoleTab* tab, QWidget* resourcesPage);
    // Adds a spreadsheet's rows to the tab's list in one write, after saying what it adds.
    static void importCsv(ConsoleTab* tab);
    // The console's backup generations, one of which can be restored.
    static void showOlderBackups(ConsoleTab* tab);
};

} // namespace tallyvault
