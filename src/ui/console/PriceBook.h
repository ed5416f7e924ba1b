// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PriceTable.h"

#include <QDateTime>
#include <QObject>

namespace tallyvault {

// The price guide the window values the collection by: prices.csv as last read. Every tab
// asks the same book; loading a guide, or a rebuild after a restore that replaced the file,
// tells them all through changed().
class PriceBook : public QObject
{
    Q_OBJECT
public:
    static PriceBook& instance();

    const PriceTable& table() const { return m_table; }
    bool hasGuide() const { return m_hasGuide; }
    QString currency() const { return m_table.currency; }
    // Why prices.csv could not be read; empty when it could (or there is none).
    QString error() const { return m_error; }

    // Reads prices.csv again when it is not what was read last (a restore put another one
    // in place, say).
    void refreshIfChanged();
    // Takes a guide just kept in the data folder.
    void take(const PriceTable& table);

signals:
    void changed();

private:
    PriceBook() = default;
    void read();

    PriceTable m_table;
    bool m_hasGuide = false;
    QString m_error;
    bool m_read = false;
    QString m_path; // the data folder is looked up afresh: another folder is another file
    qint64 m_size = -1;
    QDateTime m_modified;
};

} // namespace tallyvault
