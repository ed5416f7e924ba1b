// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QComboBox;
class QLabel;
class QListWidget;
class QWidget;

namespace tallyvault {

class ConsoleSearch;

// Find-as-you-type for a console's picker: typing opens a pop-up of the catalogue rows whose
// title holds every typed word; arrows and Enter or a click pick a row as a mouse pick does.
// The typed text is never changed unless a row is picked; Esc closes the pop-up. Also marks
// owned rows in both lists, widens the picker's own list to its longest row and says
// "Already in your list" beside the picker after a pick of an owned row.
class PickerSearch : public QObject
{
    Q_OBJECT
public:
    PickerSearch(ConsoleSearch* search, QComboBox* picker, QWidget* selectPage);

    QListWidget* popup() const { return m_popup; }
    QLabel* ownedLabel() const { return m_owned; }

    // Lists the rows for typed text and shows the pop-up, or hides it when none match.
    void updateFor(const QString& typed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(int popupRow);
    void placePopup();
    void widenPickerList();
    void showOwnedFor(int row);

    ConsoleSearch* m_search;
    QComboBox* m_picker;
    QListWidget* m_popup;
    QLabel* m_owned;
    int m_announcedCount = -1; // the number of games last spoken
};

} // namespace tallyvault
