// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PriceTable.h"

#include "ConsoleProfile.h"
#include "Csv.h"
#include "DataFolderReady.h"
#include "Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace tallyvault {

namespace {
const QChar keySeparator(u'\n');

QString keyOf(const QString& code, const QString& rowText)
{
    return code + keySeparator + rowText;
}

// The columns of prices.csv, in the order they are written.
enum Column { ConsoleColumn, RowColumn, LooseColumn, CibColumn, NewColumn, BoxOnlyColumn, ManualOnlyColumn,
              DateColumn, CurrencyColumn, BarcodeColumn, ColumnCount };

const QStringList& header()
{
    static const QStringList names{QStringLiteral("console"),        QStringLiteral("catalogue-row"),
                                   QStringLiteral("loose-cents"),    QStringLiteral("cib-cents"),
                                   QStringLiteral("new-cents"),      QStringLiteral("box-only-cents"),
                                   QStringLiteral("manual-only-cents"), QStringLiteral("guide-date"),
                                   QStringLiteral("currency"),       QStringLiteral("barcode")};
    return names;
}

QString readFailure(const QString& why)
{
    return QCoreApplication::translate("PriceTable", "The price guide \"%1\" cannot be read: %2")
        .arg(QDir::toNativeSeparators(pricesFilePath()), why);
}
} // namespace

bool GamePrices::isEmpty() const
{
    for (const std::optional<Cents>& c : cents)
        if (c)
            return false;
    return true;
}

QString barcodeKey(QStringView typed)
{
    QString digits;
    for (const QChar c : typed) {
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
        else if (c != u' ' && c != u'-')
            return {};
    }
    if (digits.size() < 8 || digits.size() > 14)
        return {};
    if (digits.size() == 13 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    return digits;
}

void PriceTable::add(const QString& code, const QString& rowText, const GamePrices& prices, const QString& typedBarcode)
{
    // Kept in the one form barcodes are compared in, so that a look-up compares strings only.
    const QString barcode = barcodeKey(typedBarcode);
    const QString key = keyOf(code, rowText);
    const auto it = m_index.constFind(key);
    if (it != m_index.cend()) {
        m_rows[it.value()].prices = prices;
        if (!barcode.isEmpty())
            m_rows[it.value()].barcode = barcode;
        return;
    }
    m_index.insert(key, m_rows.size());
    m_rows.append({code, rowText, prices, barcode});
}

QList<const PricedRow*> PriceTable::rowsWithBarcode(const QString& code, QStringView barcode) const
{
    QList<const PricedRow*> found;
    const QString key = barcodeKey(barcode);
    if (key.isEmpty())
        return found;
    for (const PricedRow& row : m_rows)
        if (row.barcode == key && row.code.section(u'@', 0, 0) == code)
            found.append(&row);
    return found;
}

const GamePrices* PriceTable::find(const QString& code, const QString& rowText) const
{
    const auto it = m_index.constFind(keyOf(code, rowText));
    return it == m_index.cend() ? nullptr : &m_rows.at(it.value()).prices;
}

qsizetype PriceTable::pricedRows(const QString& code) const
{
    qsizetype n = 0;
    for (const PricedRow& row : m_rows)
        if (row.code == code && !row.prices.isEmpty())
            ++n;
    return n;
}

QByteArray PriceTable::csvBytes() const
{
    // A guide without barcodes is kept as it always was.
    const bool barcodes = std::any_of(m_rows.cbegin(), m_rows.cend(), [](const PricedRow& r) { return !r.barcode.isEmpty(); });
    QList<QStringList> records{barcodes ? header() : header().mid(0, BarcodeColumn)};
    for (const PricedRow& row : m_rows) {
        QStringList r{row.code, row.rowText};
        for (const std::optional<Cents>& c : row.prices.cents)
            r << (c ? QString::number(*c) : QString());
        r << date << currency;
        if (barcodes)
            r << row.barcode;
        records.append(r);
    }
    return csvText(records).toUtf8();
}

QString pricesFileName()
{
    return QStringLiteral("prices.csv");
}

QString valueHistoryFileName()
{
    return QStringLiteral("value-history.csv");
}

QString pricesFilePath()
{
    return dataFolder() + pricesFileName();
}

PriceTableRead parsePriceTable(const QByteArray& bytes)
{
    PriceTableRead out;
    out.exists = true;
    const CsvTable csv = readCsvBytes(bytes);
    if (!csv.ok) {
        out.error = readFailure(csv.error);
        return out;
    }
    if (csv.records.isEmpty()) {
        out.ok = true; // an empty file: no prices
        return out;
    }
    // Columns by name, so a file a person reordered in a spreadsheet still reads.
    QList<qsizetype> at(ColumnCount, -1);
    const QStringList& names = csv.records.constFirst().fields;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const qsizetype c = header().indexOf(names.at(i).trimmed().toLower());
        if (c >= 0 && at[c] < 0)
            at[c] = i;
    }
    if (at[ConsoleColumn] < 0 || at[RowColumn] < 0) {
        out.error = readFailure(QCoreApplication::translate("PriceTable", "it has no console and catalogue-row columns."));
        return out;
    }
    for (qsizetype r = 1; r < csv.records.size(); ++r) {
        const QStringList& f = csv.records.at(r).fields;
        const auto cell = [&](Column c) { return at[c] >= 0 ? f.value(at[c]).trimmed() : QString(); };
        const QString code = cell(ConsoleColumn);
        const QString rowText = f.value(at[RowColumn]);
        // "GEN@Europe": the prices of a region's copies, kept beside the console's.
        if (!profileByCode(code.section(QLatin1Char('@'), 0, 0)) || rowText.isEmpty())
            continue;
        GamePrices prices;
        for (int k = 0; k < priceKindCount; ++k) {
            const QString text = cell(Column(LooseColumn + k));
            bool number = false;
            const qlonglong cents = text.toLongLong(&number);
            if (number && cents >= 0)
                prices.cents.at(k) = cents;
        }
        if (out.table.date.isEmpty())
            out.table.date = cell(DateColumn);
        if (out.table.currency.isEmpty())
            out.table.currency = cell(CurrencyColumn);
        out.table.add(code, rowText, prices, cell(BarcodeColumn));
    }
    out.ok = true;
    return out;
}

PriceTableRead readPriceTable()
{
    return readOptionalFile<PriceTableRead>(pricesFilePath(), parsePriceTable);
}

WriteResult writePriceTable(const PriceTable& table)
{
    const WriteResult ready = readyDataFolder();
    if (!ready.ok)
        return ready;
    return writeBytesAtomic(pricesFilePath(), table.csvBytes());
}

} // namespace tallyvault
