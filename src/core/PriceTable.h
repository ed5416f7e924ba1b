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
};

// The loaded price guide as the program keeps it: prices per catalogue row, in cents, with
// the guide's date and currency. Kept in the data folder as prices.csv (plain UTF-8).
class PriceTable
{
public:
    QString date;     // the guide's date, yyyy-MM-dd; empty when unknown
    QString currency; // the guide's currency sign

    // A second price for the same row replaces the first.
    void add(const QString& code, const QString& rowText, const GamePrices& prices);
    const GamePrices* find(const QString& code, const QString& rowText) const;
    const QList<PricedRow>& rows() const { return m_rows; }
    bool isEmpty() const { return m_rows.isEmpty(); }
    // Catalogue rows of a console that have at least one price.
    qsizetype pricedRows(const QString& code) const;

    // The prices.csv file: a header, then one record per priced row, amounts in cents.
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
