// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HuntList.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;

namespace tallyvault {

class ConsoleSearch;

// The "Missing (N)" page of a console's list strip: how much of the catalogue the list owns
// (per block on the Genesis tab), the rows it does not own with a filter box, and the
// entries that own no row. A double-click on a missing row picks it in the picker; on an
// entry of the user's own, shows it in "Your Games". Each missing game carries a check box
// (Space, or the context menu) that puts it on the want list; with a price guide loaded the
// page says what the owned games are worth and what the missing ones would cost, and it
// prints or exports the hunt.
class MissingPage : public QWidget
{
    Q_OBJECT
public:
    MissingPage(ConsoleSearch* search, QTabWidget* strip);

    QString caption() const;
    QStringList ownedLines() const;
    // The lists are filled when the page is first looked at after a change: ten thousand
    // entries of the user's own need not be listed on every tab at start-up.
    QListWidget* missingList();
    QListWidget* notInCatalogueList();
    QLineEdit* filterBox() const { return m_filter; }
    QLabel* notInCatalogueLabel() const { return m_notInCatalogueLabel; }
    QLabel* valueLabel() const { return m_value; }
    QLabel* toCompleteLabel() const { return m_toComplete; }
    QCheckBox* wantedOnlyBox() const { return m_wantedOnly; }

    void refresh();
    // The games the hunt's print and export hold: the wanted ones, or every missing one.
    QList<HuntGame> huntGames() const;

public slots:
    void printHunt();
    void exportHunt();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillMissing();
    void fillLists();
    void updateValue();
    void toggleWanted(QListWidgetItem* item);

    ConsoleSearch* m_search;
    QTabWidget* m_strip;
    QList<QLabel*> m_lines;
    QLineEdit* m_filter;
    QListWidget* m_missing;
    QLabel* m_notInCatalogueLabel;
    QListWidget* m_notInCatalogue;
    QLabel* m_value;
    QLabel* m_toComplete;
    QCheckBox* m_wantedOnly;
    QPushButton* m_print;
    QPushButton* m_export;
    bool m_listsStale = true;
};

} // namespace tallyvault
