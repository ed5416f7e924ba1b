// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CollectionStatistics.h"
#include "StatisticsCharts.h"

#include <QDialog>
#include <QList>

class QTabWidget;

namespace tallyvault {

// "Statistics…": the collection's figures as pictures, one tab each, every picture with its
// numbers in a table beside it (the table is what a screen reader reads) and savable as PNG
// and SVG.
class StatisticsDialog : public QDialog
{
    Q_OBJECT
public:
    StatisticsDialog(const CollectionStatistics& stats, QWidget* parent = nullptr);

    const QList<Chart>& charts() const { return m_charts; }
    QTabWidget* tabs() const { return m_tabs; }
    // Asks for a file name and writes the picture of tab `index`; false when cancelled or refused.
    bool savePicture(int index, bool svg);

private:
    QList<Chart> m_charts;
    QTabWidget* m_tabs;
};

} // namespace tallyvault
