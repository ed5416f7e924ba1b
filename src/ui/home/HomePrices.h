// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>

class QLabel;
class QPushButton;
class QWidget;

namespace tallyvault {

class ConsoleTab;

// What the collection is worth, from the right of the home tab: "Load price guide…" takes a
// guide into the data folder, the whole collection's value shows above it, and
// "Save for phone…" writes the page that carries the collection and the hunt offline;
// "Statistics…" shows the collection's figures in pictures.
class HomePrices : public QObject
{
    Q_OBJECT
public:
    HomePrices(QWidget* home, const QList<ConsoleTab*>& consoles);

    QLabel* valueLabel() const { return m_value; }

public slots:
    void loadPriceGuide();
    void saveForPhone();
    void updateValue();
    void showStatistics();

private:
    QWidget* m_home;
    QList<ConsoleTab*> m_consoles;
    QLabel* m_value;
};

} // namespace tallyvault
