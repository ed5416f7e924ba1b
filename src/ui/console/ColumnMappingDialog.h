// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ColumnRoles.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <optional>

class QComboBox;

namespace tallyvault {

// The import's column step: a file whose headers do not say which column holds the titles
// (or the consoles) shows its first rows, and the user says what each column is. The choice
// is remembered for files with the same header.
class ColumnMappingDialog : public QDialog {
    Q_OBJECT
public:
    ColumnMappingDialog(const QStringList& header, const QList<QStringList>& sample,
        const QList<ColumnRole>& roles, bool needsConsole, QWidget* parent = nullptr);

    QList<ColumnRole> roles() const;
    // The console every row is for, when no column says (a file with no console column): its
    // code, or empty.
    QString console() const;

    // Asks (through Dialogs, so tests answer it); nothing when cancelled. `console`, when
    // given, gets the console chosen for every row (empty when a column names them).
    static std::optional<QList<ColumnRole>> ask(QWidget* parent, const QStringList& header,
        const QList<QStringList>& sample, const QList<ColumnRole>& roles, bool needsConsole,
        QString* console = nullptr);

    // The choice made before for a file with this header; empty when none.
    static QList<ColumnRole> remembered(const QStringList& header);
    static void remember(const QStringList& header, const QList<ColumnRole>& roles);

private:
    void check();

    QList<QComboBox*> m_choices;
    QComboBox* m_console = nullptr;
    bool m_needsConsole = false;
    QPushButton* m_ok = nullptr;
};

} // namespace tallyvault
