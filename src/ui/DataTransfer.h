#pragma once

#include <QString>

class QWidget;

namespace tallyvault {

class ConsoleTab;

// Data in and out of the program as a whole: spreadsheets, the one-file archive of the data
// folder, and a console's older backups. Each action runs its own dialogs through Dialogs.
class DataTransfer
{
public:
    // "Export all consoles…", "Back up everything…", "Restore everything…" at the bottom
    // right of the home tab.
    static void addHomeButtons(QWidget* homeTab);
    // "Import CSV…" and "Older backups…" under the backup buttons of a Resources page.
    static void addResourcesButtons(ConsoleTab* tab, QWidget* resourcesPage);

    // Every console's saved list in one spreadsheet.
    static void exportAllConsoles(QWidget* parent);
    // The whole data folder in one .zip at a path the user picks.
    static void backUpEverything(QWidget* parent);
    // Checks an archive, says what it replaces, saves the current folder beside the data
    // folder, replaces the files and rebuilds the window.
    static void restoreEverything(QWidget* parent);
    // Adds a spreadsheet's rows to the tab's list in one write, after saying what it adds.
    static void importCsv(ConsoleTab* tab);
    // The console's backup generations, one of which can be restored.
    static void showOlderBackups(ConsoleTab* tab);
};

} // namespace tallyvault
