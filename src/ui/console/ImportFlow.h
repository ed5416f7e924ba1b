// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace tallyvault {

class ConsoleTab;

// The window's one import, for the home tab's "Import collection…" (every console) and a
// console's "Import CSV…" (its console): choose the file, settle unsaved typing, preview,
// then one all-or-nothing write per list and the tabs reloaded from their files.
class ImportFlow {
public:
    // code: the console of a tab's import; empty for the whole collection. tabs: every console
    // tab whose list the import may change.
    static void run(
        QWidget* parent, const QString& title, const QString& code, const QList<ConsoleTab*>& tabs);
};

} // namespace tallyvault
