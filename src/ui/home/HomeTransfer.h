// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

namespace tallyvault {

class UnsavedTyping;

// Data in and out of the program as a whole, from the bottom right of the home tab: every
// list in one spreadsheet, the one-file archive of the data folder, and its restore.
class HomeTransfer : public QObject
{
    Q_OBJECT
public:
    // Adds "Import collection…", "Export all consoles…", "Back up everything…" and
    // "Restore everything…".
    HomeTransfer(UnsavedTyping* unsaved, QWidget* homeTab);

signals:
    // Files under every tab were replaced: the window rebuilds itself, then says this.
    void reloadRequested(const QString& message);

public slots:
    // A collection file from anywhere onto every console's list, after a preview.
    void importCollection();
    // Every console's saved list in one spreadsheet.
    void exportAllConsoles();
    // The whole data folder in one .zip at a path the user picks.
    void backUpEverything();
    // Checks an archive, says what it replaces, saves the current folder beside the data
    // folder and replaces the files.
    void restoreEverything();

private:
    UnsavedTyping* m_unsaved;
    QWidget* m_home;
};

} // namespace tallyvault
