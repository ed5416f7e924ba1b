// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PriceBook.h"

#include <QFileInfo>

namespace tallyvault {

PriceBook& PriceBook::instance()
{
    static PriceBook* book = new PriceBook; // lives as long as the program, across window rebuilds
    return *book;
}

void PriceBook::refreshIfChanged()
{
    const QString path = pricesFilePath();
    const QFileInfo info(path);
    const qint64 size = info.exists() ? info.size() : -1;
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    if (m_read && path == m_path && size == m_size && modified == m_modified)
        return;
    m_path = path;
    m_size = size;
    m_modified = modified;
    read();
    emit changed();
}

void PriceBook::read()
{
    m_read = true;
    const PriceTableRead r = readPriceTable();
    m_error = r.error;
    m_table = r.ok ? r.table : PriceTable();
    m_hasGuide = r.ok && r.exists;
}

void PriceBook::take(const PriceTable& table)
{
    m_table = table;
    m_hasGuide = true;
    m_error.clear();
    m_path = pricesFilePath();
    const QFileInfo info(m_path);
    m_read = true;
    m_size = info.exists() ? info.size() : -1;
    m_modified = info.exists() ? info.lastModified() : QDateTime();
    emit changed();
}

} // namespace tallyvault
