// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OwnedRowDelegate.h"

#include "ConsoleSearch.h"
#include "Look.h"

#include <QPainter>
#include <QPainterPath>

namespace tallyvault {

OwnedRowDelegate::OwnedRowDelegate(const ConsoleSearch* search, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_search(search)
{
}

int OwnedRowDelegate::markWidth(const QFontMetrics& metrics)
{
    return metrics.height() + metrics.horizontalAdvance(QString::fromUtf8("\u00D799")) + 8;
}

qsizetype OwnedRowDelegate::catalogueRow(const QModelIndex& index)
{
    const QVariant row = index.data(catalogueRowRole);
    return row.isValid() ? row.toLongLong() : index.row();
}

QSize OwnedRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.rwidth() += markWidth(option.fontMetrics);
    return size;
}

void OwnedRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int copies = m_search->ownership().copies(catalogueRow(index));
    QStyleOptionViewItem textOption(option);
    if (copies > 0)
        textOption.rect.setRight(option.rect.right() - markWidth(option.fontMetrics));
    // The selection band spans the whole row, mark included.
    if (copies > 0 && (option.state & QStyle::State_Selected))
        painter->fillRect(option.rect, option.palette.brush(QPalette::Highlight));
    QStyledItemDelegate::paint(painter, textOption, index);
    if (copies <= 0)
        return;

    const QFontMetrics& fm = option.fontMetrics;
    const QRect mark(textOption.rect.right() + 4, option.rect.top(), markWidth(fm) - 4, option.rect.height());
    const int side = std::min(fm.height() - 4, mark.height() - 4);
    const QRectF box(mark.left(), mark.center().y() - side / 2.0, side, side);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(box.left() + side * 0.1, box.top() + side * 0.55);
    tick.lineTo(box.left() + side * 0.4, box.bottom() - side * 0.1);
    tick.lineTo(box.right(), box.top() + side * 0.1);
    const bool selected = option.state & QStyle::State_Selected;
    const QColor ink = selected ? option.palette.color(QPalette::HighlightedText)
                                : readableOn(QColor(0, 128, 0), {option.palette.color(QPalette::Base)});
    painter->setPen(QPen(ink, std::max(2.0, side / 6.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(tick);
    painter->setPen(selected ? option.palette.color(QPalette::HighlightedText) : option.palette.color(QPalette::Text));
    painter->drawText(QRect(int(box.right()) + 3, mark.top(), mark.right() - int(box.right()) - 3, mark.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("\u00D7%1").arg(copies));
    painter->restore();
}

} // namespace tallyvault
