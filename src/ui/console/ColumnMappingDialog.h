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

    // Asks (through Dialogs, so tests answer it); nothing when cancelled.
    static std::optional<QList<ColumnRole>> ask(QWidget* parent, const QStringList& header,
        const QList<QStringList>& sample, const QList<ColumnRole>& roles, bool needsConsole);

    // The choice made before for a file with this header; empty when none.
    static QList<ColumnRole> remembered(const QStringList& header);
    static void remember(const QStringList& header, const QList<ColumnRole>& roles);

private:
    void check();

    QList<QComboBox*> m_choices;
    bool m_needsConsole = false;
    QPushButton* m_ok = nullptr;
};

} // namespace tallyvault
