// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CollectionImport.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;

namespace tallyvault {

// What an import would do, before anything is written: per console the games to add (how many
// matched the catalogue) and those already in the list, then every skipped row by reason.
// "add as further copies" plans again with the list's games added anyway; "Save report…"
// keeps the text in a file.
class ImportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    using Replan = std::function<CollectionImportPlan(bool furtherCopies)>;

    ImportPreviewDialog(const QString& title, const QString& path, const CollectionImportPlan& plan,
        Replan replan, QWidget* parent = nullptr);

    const CollectionImportPlan& plan() const { return m_plan; }
    bool furtherCopies() const;

    // The preview as text: what the dialog shows, and what "Save report…" writes.
    static QString previewText(const QString& path, const CollectionImportPlan& plan);

    // Shows the preview (through Dialogs, so tests answer it). Nothing when the user cancels
    // or there is nothing to add; otherwise whether further copies were chosen.
    static std::optional<bool> ask(QWidget* parent, const QString& title, const QString& path,
        const CollectionImportPlan& plan, const Replan& replan);

private:
    void show(const CollectionImportPlan& plan);
    void saveReport();

    QString m_path;
    CollectionImportPlan m_plan;
    Replan m_replan;
    QLabel* m_summary = nullptr;
    QPlainTextEdit* m_skipped = nullptr;
    QCheckBox* m_furtherCopies = nullptr;
    QPushButton* m_import = nullptr;
};

} // namespace tallyvault
