// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Money.h"
#include "TextFile.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace tallyvault {

// The prices a guide gives for one game, by what comes with it.
enum class PriceKind { Loose, Cib, New, BoxOnly, ManualOnly };
constexpr int priceKindCount = 5;

struct GamePrices {
    std::array<std::optional<Cents>, priceKindCount> cents;

    std::optional<Cents> operator[](PriceKind kind) const { return cents.at(static_cast<int>(kind)); }
    void set(PriceKind kind, std::optional<Cents> value) { cents.at(static_cast<int>(kind)) = value; }
    bool isEmpty() const;
    bool operator==(const GamePrices&) const = default;
};

struct PricedRow {
    QString code;    // console code
    QString rowText; // the catalogue row exactly as the catalogue has it
    GamePrices prices;
    QString barcode; // the release's UPC or EAN as barcodeKey() gives it; may be empty
};

// A barcode as scanned or typed, as barcodes are compared: its digits only, and a 13-digit EAN
// that is a 12-digit UPC with a leading 0 as that UPC. Empty when it holds anything but digits,
// blanks and dashes, or fewer than 8 or more than 14 digits.
QString barcodeKey(QStringView typed);

// The loaded price guide as the program keeps it: prices per catalogue row, in cents, with
// the guide's date and currency. Kept in the data folder as prices.csv (plain UTF-8).
class PriceTable
{
public:
    QString date;     // the guide's date, yyyy-MM-dd; empty when unknown
    QString currency; // the guide's currency sign

    // A second price for the same row replaces the first (and its barcode, when it has one). The
    // barcode is kept as barcodeKey() gives it; one that is none is left out.
    void add(const QString& code, const QString& rowText, const GamePrices& prices, const QString& barcode = {});
    const GamePrices* find(const QString& code, const QString& rowText) const;
    const QList<PricedRow>& rows() const { return m_rows; }
    bool isEmpty() const { return m_rows.isEmpty(); }
    // The priced rows of a console (its regional prices too: "GEN@Europe") whose release carries
    // the barcode (any form barcodeKey() reads), in the guide's order.
    QList<const PricedRow*> rowsWithBarcode(const QString& code, QStringView barcode) const;
    // Catalogue rows of a console that have at least one price.
    qsizetype pricedRows(const QString& code) const;

    // The prices.csv file: a header, then one record per priced row, amounts in cents (and a
    // barcode column when a row has one).
    QByteArray csvBytes() const;

private:
    QList<PricedRow> m_rows;
    QHash<QString, qsizetype> m_index; // code, a line break, row text
};

QString pricesFileName(); // "prices.csv"
QString pricesFilePath(); // in the data folder, looked up afresh
QString valueHistoryFileName(); // "value-history.csv": the collection's value as each guide was loaded

struct PriceTableRead {
    bool ok = false;
    bool exists = false; // false: no guide was ever loaded (not an error)
    PriceTable table;
    QString error; // for the user, names the file
};

// Reads a prices.csv text; records of consoles the program does not know are left out.
PriceTableRead parsePriceTable(const QByteArray& bytes);
// The guide of the data folder; no file is an empty table, ok.
PriceTableRead readPriceTable();
// Replaces prices.csv whole, all or nothing.
WriteResult writePriceTable(const PriceTable& table);

} // namespace tallyvault
