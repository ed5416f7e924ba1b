// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStyledItemDelegate>

namespace tallyvault {

class ConsoleSearch;

// Draws a catalogue row as usual and, when the list owns it, a check mark and the number of
// copies ("×2") at its right end; the row's text stays the catalogue's.
class OwnedRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // Items carry their catalogue row in this role; without it the item's row is taken.
    static constexpr int catalogueRowRole = Qt::UserRole + 41;

    OwnedRowDelegate(const ConsoleSearch* search, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Room the mark takes at the right of a row.
    static int markWidth(const QFontMetrics& metrics);
    static qsizetype catalogueRow(const QModelIndex& index);

private:
    const ConsoleSearch* m_search;
};

} // namespace tallyvault
