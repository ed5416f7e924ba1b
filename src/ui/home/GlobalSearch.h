// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QWidget;

namespace tallyvault {

class ConsoleTab;

// "Search all consoles" on the home tab: one field over every list and catalogue. Results
// come grouped by console in tab order: the user's matching entries ("owned") and the
// matching catalogue games they do not own ("missing"). Enter or a double-click goes to the
// console's tab and selects the entry, or picks the catalogue row. Ctrl+K from any tab
// focuses the field.
class GlobalSearch : public QObject
{
    Q_OBJECT
public:
    GlobalSearch(QWidget* home, QTabWidget* tabs, const QList<ConsoleTab*>& consoles);

    QLineEdit* field() const { return m_field; }
    QListWidget* results() const { return m_results; }

    // Lists what the text finds (what each keystroke runs).
    void search(const QString& text);
    // Readies every list for searching by its text (once per change of a list); done when
    // the field takes the focus, so that the first keystroke costs no more than the next.
    void prepare();
    void focusField();
    // Goes to what a result line stands for; false for headings and "more" lines.
    bool activate(QListWidgetItem* item);

    static constexpr int perKindLimit = 50;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeResults();

    QWidget* m_home;
    QTabWidget* m_tabs;
    QList<ConsoleTab*> m_consoles;
    QLineEdit* m_field;
    QListWidget* m_results;
};

} // namespace tallyvault
