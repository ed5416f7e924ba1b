// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StatisticsDialog.h"

#include "CollectionStore.h"
#include "Dialogs.h"
#include "PrintExport.h"
#include "TextFile.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tallyvault {

namespace {
// The picture itself, in the window's palette, redrawn at any size.
class ChartView : public QWidget
{
public:
    ChartView(const Chart& chart, QWidget* parent) : QWidget(parent), m_chart(chart)
    {
        setMinimumSize(420, 300);
        setAccessibleName(chart.title);
        setAccessibleDescription(QCoreApplication::translate("tallyvault::StatisticsDialog",
                                                             "A picture of the numbers in the table beside it."));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        paintChart(p, rect(), m_chart, palette());
    }

private:
    Chart m_chart;
};

QTableWidget* tableOf(const Chart& chart, QWidget* parent)
{
    auto* table = new QTableWidget(parent);
    table->setAccessibleName(chart.title);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->setWordWrap(false);
    if (chart.isEmpty()) {
        table->setColumnCount(1);
        table->setHorizontalHeaderLabels({chart.title});
        table->setRowCount(1);
        table->setItem(0, 0, new QTableWidgetItem(chart.emptyText));
        table->horizontalHeader()->setStretchLastSection(true);
        return table;
    }
    QStringList headers {chart.categoryName};
    for (const Chart::Series& s : chart.series)
        headers << s.name;
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->setRowCount(int(chart.categories.size()));
    for (int r = 0; r < chart.categories.size(); ++r) {
        table->setItem(r, 0, new QTableWidgetItem(chart.categories.at(r)));
        for (int s = 0; s < chart.series.size(); ++s) {
            auto* item = new QTableWidgetItem(chart.text(chart.series.at(s).values.value(r)));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, s + 1, item);
        }
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}
} // namespace

StatisticsDialog::StatisticsDialog(const CollectionStatistics& stats, QWidget* parent)
    : QDialog(parent)
    , m_charts(statisticsCharts(stats))
    , m_tabs(new QTabWidget(this))
{
    setObjectName(QStringLiteral("StatisticsDialog"));
    setWindowTitle(tr("Statistics"));
    m_tabs->setObjectName(QStringLiteral("StatisticsTabs"));
    for (int i = 0; i < m_charts.size(); ++i) {
        const Chart& chart = m_charts.at(i);
        auto* page = new QWidget(m_tabs);
        page->setObjectName(chart.fileName);
        auto* row = new QHBoxLayout;
        auto* view = new ChartView(chart, page);
        view->setObjectName(QStringLiteral("Chart"));
        QTableWidget* table = tableOf(chart, page);
        table->setObjectName(QStringLiteral("Numbers"));
        row->addWidget(view, 3);
        row->addWidget(table, 2);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        auto* png = new QPushButton(tr("Save as PNG\u2026"), page);
        png->setObjectName(QStringLiteral("SavePng"));
        auto* svg = new QPushButton(tr("Save as SVG\u2026"), page);
        svg->setObjectName(QStringLiteral("SaveSvg"));
        png->setEnabled(!chart.isEmpty());
        svg->setEnabled(!chart.isEmpty());
        connect(png, &QPushButton::clicked, this, [this, i] { savePicture(i, false); });
        connect(svg, &QPushButton::clicked, this, [this, i] { savePicture(i, true); });
        buttons->addWidget(png);
        buttons->addWidget(svg);
        auto* column = new QVBoxLayout(page);
        column->addLayout(row, 1);
        column->addLayout(buttons);
        m_tabs->addTab(page, chart.title);
    }
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(close);
    resize(880, 560);
}

bool StatisticsDialog::savePicture(int index, bool svg)
{
    if (index < 0 || index >= m_charts.size())
        return false;
    const Chart& chart = m_charts.at(index);
    const QString extension = svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    const QString path = Dialogs::saveFileName(this, tr("Save picture"), exportStartFolder(),
                                               chart.fileName + extension,
                                               {svg ? tr("SVG picture (*.svg)") : tr("PNG picture (*.png)")});
    if (path.isEmpty())
        return false;
    if (const QString problem = exportTargetProblem(path); !problem.isEmpty()) {
        Dialogs::message(this, problem, Dialogs::Icon::Warning);
        return false;
    }
    // The picture as it shows, at least large enough to read on its own.
    QSize size(800, 500);
    if (QWidget* view = m_tabs->widget(index)->findChild<QWidget*>(QStringLiteral("Chart")))
        size = size.expandedTo(view->size());
    const QByteArray bytes = svg ? chartSvg(chart, size, palette()) : chartPng(chart, size, palette());
    const WriteResult written = writeBytesAtomic(path, bytes);
    if (!written.ok) {
        Dialogs::message(this, written.error, Dialogs::Icon::Warning);
        return false;
    }
    return true;
}

} // namespace tallyvault
