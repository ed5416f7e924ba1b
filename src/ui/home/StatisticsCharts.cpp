// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StatisticsCharts.h"

#include "CollectionStatistics.h"
#include "Money.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(tallyvault::StatisticsCharts)
};

QColor mix(const QColor& a, const QColor& b, qreal t)
{
    return QColor::fromRgbF(a.redF() * (1 - t) + b.redF() * t, a.greenF() * (1 - t) + b.greenF() * t,
                            a.blueF() * (1 - t) + b.blueF() * t);
}

struct Colours {
    QColor background, text, grid, series[2];
    explicit Colours(const QPalette& p)
    {
        background = p.color(QPalette::Base);
        text = p.color(QPalette::Text);
        grid = mix(text, background, 0.8);
        series[0] = p.color(QPalette::Highlight);
        // The second series is a grey between text and background: it reads on light and dark.
        series[1] = mix(text, background, 0.55);
    }
};

qint64 total(const Chart& c, qsizetype i)
{
    qint64 sum = 0;
    for (const Chart::Series& s : c.series)
        sum += s.values.value(i);
    return sum;
}

// "12 + 894" for a stacked bar, the value alone for others.
QString barText(const Chart& c, qsizetype i)
{
    QStringList parts;
    for (const Chart::Series& s : c.series)
        parts << c.text(s.values.value(i));
    return parts.join(QStringLiteral(" + "));
}

// A round top for a value axis: 1, 2 or 5 times a power of ten, at least `max`.
qint64 niceTop(qint64 max)
{
    if (max <= 0)
        return 1;
    qint64 step = 1;
    while (step * 10 <= max)
        step *= 10;
    for (qint64 f : {1, 2, 5, 10})
        if (f * step >= max)
            return f * step;
    return 10 * step;
}

void paintBars(QPainter& p, const QRectF& body, const Chart& c, const Colours& colours)
{
    const QFontMetricsF fm(p.font());
    const qsizetype n = c.categories.size();
    const qreal rowH = std::min<qreal>(fm.height() * 1.9, body.height() / qreal(n));
    const qreal barH = std::max<qreal>(2.0, rowH * 0.62);
    qreal labelW = 0, valueW = 0;
    for (qsizetype i = 0; i < n; ++i) {
        labelW = std::max(labelW, fm.horizontalAdvance(c.categories.at(i)));
        valueW = std::max(valueW, fm.horizontalAdvance(barText(c, i)));
    }
    labelW = std::min(labelW, body.width() * 0.4);
    const qreal gap = fm.averageCharWidth();
    const qreal barLeft = body.left() + labelW + gap;
    const qreal barSpace = std::max<qreal>(10.0, body.right() - barLeft - valueW - gap);
    qint64 max = c.unit == Chart::Unit::Percent ? 100 : 0;
    for (qsizetype i = 0; i < n; ++i)
        max = std::max(max, total(c, i));
    if (max <= 0)
        max = 1;
    // The zero line.
    p.setPen(QPen(colours.grid, 1));
    p.drawLine(QPointF(barLeft, body.top()), QPointF(barLeft, body.top() + rowH * n));
    for (qsizetype i = 0; i < n; ++i) {
        const qreal top = body.top() + rowH * i;
        const QRectF label(body.left(), top, labelW, rowH);
        p.setPen(colours.text);
        p.drawText(label, Qt::AlignRight | Qt::AlignVCenter,
                   fm.elidedText(c.categories.at(i), Qt::ElideRight, labelW));
        qreal x = barLeft;
        for (qsizetype s = 0; s < c.series.size(); ++s) {
            const qint64 v = c.series.at(s).values.value(i);
            const qreal w = barSpace * qreal(std::max<qint64>(v, 0)) / qreal(max);
            if (w > 0)
                p.fillRect(QRectF(x, top + (rowH - barH) / 2, w, barH), colours.series[std::min<qsizetype>(s, 1)]);
            x += w;
        }
        p.setPen(colours.text);
        p.drawText(QRectF(x + gap / 2, top, valueW + gap, rowH), Qt::AlignLeft | Qt::AlignVCenter, barText(c, i));
    }
}

void paintLine(QPainter& p, const QRectF& body, const Chart& c, const Colours& colours)
{
    const QFontMetricsF fm(p.font());
    qint64 max = 0;
    for (const Chart::Series& s : c.series)
        for (qint64 v : s.values)
            max = std::max(max, v);
    // Money on the axis in whole units: a step of cents is never round.
    const qint64 top = c.unit == Chart::Unit::Money ? niceTop((max + 99) / 100) * 100 : niceTop(max);
    constexpr int steps = 4;
    qreal axisW = 0;
    for (int k = 0; k <= steps; ++k)
        axisW = std::max(axisW, fm.horizontalAdvance(c.text(top / steps * k)));
    const QRectF plot(body.left() + axisW + fm.averageCharWidth(), body.top() + fm.height() / 2,
                      body.width() - axisW - fm.averageCharWidth() * 2, body.height() - fm.height() * 2);
    for (int k = 0; k <= steps; ++k) {
        const qreal y = plot.bottom() - plot.height() * k / steps;
        p.setPen(QPen(colours.grid, 1));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(colours.text);
        p.drawText(QRectF(body.left(), y - fm.height() / 2, axisW, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   c.text(top / steps * k));
    }
    const qsizetype n = c.categories.size();
    // Dates stand as far apart as they are; anything else evenly.
    QList<qint64> days;
    for (const QString& category : c.categories)
        if (const QDate d = QDate::fromString(category, Qt::ISODate); d.isValid())
            days << d.toJulianDay();
    const bool byDate = days.size() == n && n > 1 && days.constLast() > days.constFirst()
        && std::is_sorted(days.cbegin(), days.cend());
    const auto xOf = [&](qsizetype i) {
        if (n == 1)
            return plot.center().x();
        const qreal at = byDate ? qreal(days.at(i) - days.constFirst()) / qreal(days.constLast() - days.constFirst())
                                : qreal(i) / qreal(n - 1);
        return plot.left() + plot.width() * at;
    };
    // Dates under the axis: the first and the last, and between them as many as fit apart.
    const qreal labelW = fm.horizontalAdvance(c.categories.value(0)) + fm.averageCharWidth() * 2;
    QList<QRectF> drawn;
    QList<qsizetype> order;
    if (n > 1)
        order << 0 << n - 1;
    else
        order << 0;
    for (qsizetype i = 1; i + 1 < n; ++i)
        order << i;
    p.setPen(colours.text);
    for (qsizetype i : std::as_const(order)) {
        const Qt::Alignment align = n == 1 ? Qt::AlignHCenter : i == 0 ? Qt::AlignLeft : i == n - 1 ? Qt::AlignRight : Qt::AlignHCenter;
        const qreal x = xOf(i);
        const qreal left = align == Qt::AlignLeft ? x : align == Qt::AlignRight ? x - labelW : x - labelW / 2;
        const QRectF where(left, plot.bottom() + 2, labelW, fm.height() * 1.4);
        if (std::any_of(drawn.cbegin(), drawn.cend(), [&where](const QRectF& r) { return r.intersects(where); }))
            continue;
        drawn << where;
        p.drawText(where, align | Qt::AlignTop, c.categories.at(i));
    }
    for (qsizetype s = c.series.size() - 1; s >= 0; --s) {
        const QColor colour = colours.series[std::min<qsizetype>(s, 1)];
        QPainterPath path;
        QList<QPointF> points;
        for (qsizetype i = 0; i < n; ++i) {
            const QPointF pt(xOf(i), plot.bottom() - plot.height() * qreal(c.series.at(s).values.value(i)) / qreal(top));
            points << pt;
            if (i == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        p.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setBrush(colour);
        p.setPen(Qt::NoPen);
        for (const QPointF& pt : std::as_const(points))
            p.drawEllipse(pt, 4, 4);
    }
}
} // namespace

bool Chart::isEmpty() const
{
    if (categories.isEmpty() || series.isEmpty())
        return true;
    for (const Series& s : series)
        for (qint64 v : s.values)
            if (v != 0)
                return false;
    // Counts of nothing are still a picture (nothing owned of each console); sums of nothing
    // without a guide are not.
    return unit == Unit::Money;
}

QString Chart::text(qint64 value) const
{
    switch (unit) {
    case Unit::Money:
        return formatTotal(value, currency);
    case Unit::Percent:
        return QStringLiteral("%1%").arg(value);
    case Unit::Count:
        break;
    }
    return QString::number(value);
}

QList<Chart> statisticsCharts(const CollectionStatistics& s)
{
    QList<Chart> charts;
    const QString noGuide = Texts::tr("No price guide is loaded: \"Load price guide\u2026\" on the home tab values "
                                      "your games.");

    Chart owned;
    owned.fileName = QStringLiteral("owned-and-missing");
    owned.title = Texts::tr("Owned and missing per console");
    owned.kind = Chart::Kind::StackedBars;
    owned.categoryName = Texts::tr("Console");
    owned.series = {{Texts::tr("Owned"), {}}, {Texts::tr("Missing"), {}}};
    Chart completion;
    completion.fileName = QStringLiteral("completion");
    completion.title = Texts::tr("Completion per console");
    completion.unit = Chart::Unit::Percent;
    completion.categoryName = Texts::tr("Console");
    completion.series = {{Texts::tr("Completion"), {}}};
    Chart value;
    value.fileName = QStringLiteral("value-per-console");
    value.title = Texts::tr("Value per console");
    value.unit = Chart::Unit::Money;
    value.categoryName = Texts::tr("Console");
    value.currency = s.currency;
    value.series = {{Texts::tr("Value"), {}}};
    value.emptyText = noGuide;
    for (const ConsoleStatistics& c : s.consoles) {
        if (!c.listError.isEmpty())
            continue;
        owned.categories << c.caption;
        owned.series[0].values << c.owned;
        owned.series[1].values << c.missing();
        for (const RegionCount& r : c.regions) {
            owned.categories << QStringLiteral("%1 \u2013 %2").arg(c.caption, regionWord(r.region));
            owned.series[0].values << r.owned;
            owned.series[1].values << r.games - r.owned;
        }
        completion.categories << c.caption;
        completion.series[0].values << (c.games > 0 ? c.owned * 100 / c.games : 0);
        if (s.hasGuide) {
            value.categories << c.caption;
            value.series[0].values << c.value;
        }
    }
    if (s.hasGuide && s.value == 0)
        value.emptyText = Texts::tr("The loaded price guide prices none of your games.");
    charts << owned << completion << value;

    Chart overTime;
    overTime.fileName = QStringLiteral("value-over-time");
    overTime.title = Texts::tr("Value over time");
    overTime.kind = Chart::Kind::Line;
    overTime.unit = Chart::Unit::Money;
    overTime.categoryName = Texts::tr("Price guide of");
    overTime.currency = s.currency;
    overTime.series = {{Texts::tr("Value"), {}}};
    overTime.emptyText = Texts::tr("Each price guide loaded adds a point: none has been loaded yet.");
    for (const CollectionStatistics::Point& p : s.valueOverTime) {
        overTime.categories << p.date;
        overTime.series[0].values << p.value;
    }
    charts << overTime;

    Chart paid;
    paid.fileName = QStringLiteral("paid-and-value");
    paid.title = Texts::tr("Paid and worth now");
    paid.unit = Chart::Unit::Money;
    paid.categoryName = Texts::tr("Copies with a price paid");
    paid.currency = s.currency;
    paid.series = {{Texts::tr("Amount"), {}}};
    paid.emptyText = Texts::tr("No note says what a copy cost (such as \"paid $12.00\").");
    if (s.paidCopies > 0) {
        paid.categories << Texts::tr("Paid (%n copies)", nullptr, int(s.paidCopies));
        paid.series[0].values << s.paid;
        if (s.hasGuide) {
            paid.categories << Texts::tr("Worth now (%n priced)", nullptr, int(s.paidCopiesPriced));
            paid.series[0].values << s.paidCopiesValue;
        }
    }
    charts << paid;

    Chart bought;
    bought.fileName = QStringLiteral("bought-per-year");
    bought.title = Texts::tr("Games bought per year");
    bought.categoryName = Texts::tr("Year");
    bought.series = {{Texts::tr("Games"), {}}};
    bought.emptyText = Texts::tr("No note says when a copy was bought (such as \"bought 2024-05-01\").");
    for (auto it = s.boughtPerYear.cbegin(); it != s.boughtPerYear.cend(); ++it) {
        bought.categories << QString::number(it.key());
        bought.series[0].values << it.value();
    }
    if (bought.categories.isEmpty())
        bought.series.clear();
    charts << bought;

    Chart conditions;
    conditions.fileName = QStringLiteral("conditions");
    conditions.title = Texts::tr("Conditions");
    conditions.categoryName = Texts::tr("Condition");
    conditions.series = {{Texts::tr("Copies"), {}}};
    for (int g = 0; g < conditionGroupCount; ++g) {
        conditions.categories << conditionGroupName(ConditionGroup(g));
        conditions.series[0].values << s.conditions.at(g);
    }
    charts << conditions;

    Chart top;
    top.fileName = QStringLiteral("most-valuable");
    top.title = Texts::tr("The 10 most valuable games you own");
    top.unit = Chart::Unit::Money;
    top.categoryName = Texts::tr("Game");
    top.currency = s.currency;
    top.series = {{Texts::tr("Value"), {}}};
    top.emptyText = s.hasGuide ? Texts::tr("The loaded price guide prices none of your games.") : noGuide;
    for (const ValuedCopy& v : s.mostValuable) {
        top.categories << (v.condition.isEmpty() ? QStringLiteral("%1 (%2)").arg(v.game, v.console)
                                                 : QStringLiteral("%1 (%2, %3)").arg(v.game, v.console, v.condition));
        top.series[0].values << v.value;
    }
    charts << top;
    return charts;
}

void paintChart(QPainter& p, const QRectF& area, const Chart& c, const QPalette& palette)
{
    const Colours colours(palette);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(area, colours.background);
    const QFontMetricsF fm(p.font());
    const qreal margin = fm.height() * 0.8;
    QRectF body = area.adjusted(margin, margin, -margin, -margin);

    QFont titleFont = p.font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() > 0 ? titleFont.pointSizeF() * 1.2 : 12);
    p.setFont(titleFont);
    p.setPen(colours.text);
    const QRectF titleRect = p.boundingRect(body, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, c.title);
    p.drawText(body, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, c.title);
    p.restore();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    body.setTop(titleRect.bottom() + fm.height() * 0.6);

    if (c.isEmpty()) {
        p.setPen(colours.text);
        p.drawText(body, Qt::AlignCenter | Qt::TextWordWrap, c.emptyText);
        p.restore();
        return;
    }
    if (c.series.size() > 1) {
        // The legend: a swatch and a name per series.
        qreal x = body.left();
        for (qsizetype s = 0; s < c.series.size(); ++s) {
            const qreal side = fm.height() * 0.7;
            p.fillRect(QRectF(x, body.top() + (fm.height() - side) / 2, side, side), colours.series[std::min<qsizetype>(s, 1)]);
            x += side + fm.averageCharWidth();
            p.setPen(colours.text);
            p.drawText(QPointF(x, body.top() + fm.ascent()), c.series.at(s).name);
            x += fm.horizontalAdvance(c.series.at(s).name) + fm.averageCharWidth() * 3;
        }
        body.setTop(body.top() + fm.height() * 1.6);
    }
    if (c.kind == Chart::Kind::Line)
        paintLine(p, body, c, colours);
    else
        paintBars(p, body, c, colours);
    p.restore();
}

QByteArray chartPng(const Chart& chart, const QSize& size, const QPalette& palette)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(palette.color(QPalette::Base));
    {
        QPainter p(&image);
        paintChart(p, QRectF(QPointF(0, 0), QSizeF(size)), chart, palette);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray chartSvg(const Chart& chart, const QSize& size, const QPalette& palette)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(chart.title);
    svg.setDescription(QStringLiteral("Tallyvault"));
    {
        QPainter p(&svg);
        paintChart(p, QRectF(QPointF(0, 0), QSizeF(size)), chart, palette);
    }
    return bytes;
}

} // namespace tallyvault
