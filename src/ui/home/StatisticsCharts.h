// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QPalette>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

namespace tallyvault {

struct CollectionStatistics;

// One picture of the statistics page and the numbers it shows, which its table lists too.
struct Chart {
    enum class Kind {
        Bars,        // one bar per category
        StackedBars, // two series end to end in one bar (owned, then missing)
        Line,        // the series over the categories left to right, placed by date when they are dates
    };
    enum class Unit { Count, Money, Percent };
    struct Series {
        QString name;
        QList<qint64> values; // one per category; cents for money
    };

    QString fileName; // a name to save it under, without extension: "value-per-console"
    QString title;
    Kind kind = Kind::Bars;
    Unit unit = Unit::Count;
    QString currency;
    QString categoryName; // what the categories are: "Console", "Date", the table's first column
    QStringList categories;
    QList<Series> series;
    QString emptyText; // said instead of a picture when there is nothing to show

    bool isEmpty() const;
    // A value as the picture and the table write it: "12", "$4.50", "37%".
    QString text(qint64 value) const;
};

// The page's eight pictures of the figures, in the order the page shows them.
QList<Chart> statisticsCharts(const CollectionStatistics& stats);

// Draws the picture into `area`, in the palette's colours: its base as the background, its
// text, and its highlight for the first series.
void paintChart(QPainter& painter, const QRectF& area, const Chart& chart, const QPalette& palette);

// The picture as a file: PNG, or SVG (text as text, bars as shapes).
QByteArray chartPng(const Chart& chart, const QSize& size, const QPalette& palette);
QByteArray chartSvg(const Chart& chart, const QSize& size, const QPalette& palette);

} // namespace tallyvault
