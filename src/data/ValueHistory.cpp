// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ValueHistory.h"

#include "Clock.h"
#include "CollectionState.h"
#include "Csv.h"
#include "DataFolderReady.h"
#include "Folders.h"
#include "GameCatalogue.h"
#include "Valuation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace tallyvault {

namespace {
enum Column { DateColumn, ConsoleColumn, RegionColumn, OwnedColumn, ToCompleteColumn, PricedColumn,
              CurrencyColumn, ColumnCount };

const QStringList& header()
{
    static const QStringList names {QStringLiteral("date"), QStringLiteral("console"), QStringLiteral("region"),
        QStringLiteral("owned-value-cents"), QStringLiteral("to-complete-value-cents"), QStringLiteral("priced"),
        QStringLiteral("currency")};
    return names;
}

QString readFailure(const QString& why)
{
    return QCoreApplication::translate("ValueHistory", "The value history \"%1\" cannot be read: %2")
        .arg(QDir::toNativeSeparators(valueHistoryFilePath()), why);
}

// One region's part of a console: its copies valued (a copy's region is its note's region
// word, else its row's first), and the games of the region it holds no copy from, at that
// region's loose price.
ValueHistoryRow regionRow(const ConsoleState& c, const PriceTable& prices, Region region)
{
    ValueHistoryRow r;
    r.region = regionWord(region);
    const CatalogueIndex* index = c.owned.catalogue();
    if (!index)
        return r;
    const QString& code = c.profile->code;
    const GameCatalogue& catalogue = GameCatalogue::forConsole(code);
    const auto regionsOf = [&](qsizetype row) {
        return row < catalogue.size() && catalogue.text(row) == index->text(row) ? catalogue.regions(row)
                                                                                : RegionSet::of(Region::USA);
    };
    for (qsizetype i = 0; i < c.entries.size(); ++i) {
        const qsizetype row = c.owned.rowOfEntry(i);
        if (row < 0)
            continue;
        const std::optional<Region> named = copyRegion(c.entries.at(i));
        if ((named ? *named : regionsOf(row).first()) != region)
            continue;
        const GamePrices* p = copyPrices(prices, code, index->text(row), regionsOf(row), c.entries.at(i));
        if (!p)
            continue;
        if (const std::optional<Cents> v = conditionValue(conditionIndex(c.entries.at(i), *c.profile), *p)) {
            r.owned = addCents(r.owned, *v);
            ++r.priced;
        }
    }
    for (qsizetype row : missingInRegion(c.owned, catalogue, region)) {
        const GamePrices* p = region == Region::USA ? nullptr
                                                     : prices.find(regionalPriceCode(code, region), index->text(row));
        if (!p)
            p = prices.find(code, index->text(row));
        if (p && (*p)[PriceKind::Loose])
            r.toComplete = addCents(r.toComplete, *(*p)[PriceKind::Loose]);
    }
    return r;
}
} // namespace

QString valueHistoryFilePath()
{
    return dataFolder() + valueHistoryFileName();
}

QByteArray valueHistoryBytes(const QList<ValueHistoryRow>& rows)
{
    QList<QStringList> records {header()};
    for (const ValueHistoryRow& r : rows)
        records << QStringList {r.date, r.console, r.region, QString::number(r.owned), QString::number(r.toComplete),
                                QString::number(r.priced), r.currency};
    return csvText(records).toUtf8();
}

ValueHistoryRead parseValueHistory(const QByteArray& bytes)
{
    ValueHistoryRead out;
    out.exists = true;
    const CsvTable csv = readCsvBytes(bytes);
    if (!csv.ok) {
        out.error = readFailure(csv.error);
        return out;
    }
    if (csv.records.isEmpty()) {
        out.ok = true;
        return out;
    }
    // Columns by name: a file reordered in a spreadsheet still reads.
    QList<qsizetype> at(ColumnCount, -1);
    const QStringList& names = csv.records.constFirst().fields;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const qsizetype c = header().indexOf(names.at(i).trimmed().toLower());
        if (c >= 0 && at[c] < 0)
            at[c] = i;
    }
    if (at[DateColumn] < 0 || at[ConsoleColumn] < 0 || at[OwnedColumn] < 0) {
        out.error = readFailure(
            QCoreApplication::translate("ValueHistory", "it has no date, console and owned value columns."));
        return out;
    }
    for (qsizetype r = 1; r < csv.records.size(); ++r) {
        const QStringList& f = csv.records.at(r).fields;
        const auto cell = [&](Column c) { return at[c] >= 0 ? f.value(at[c]).trimmed() : QString(); };
        ValueHistoryRow row;
        row.date = cell(DateColumn);
        row.console = cell(ConsoleColumn);
        if (row.date.isEmpty() && row.console.isEmpty())
            continue;
        row.region = cell(RegionColumn);
        row.owned = cell(OwnedColumn).toLongLong();
        row.toComplete = cell(ToCompleteColumn).toLongLong();
        row.priced = cell(PricedColumn).toLongLong();
        row.currency = cell(CurrencyColumn);
        out.rows.append(row);
    }
    out.ok = true;
    return out;
}

ValueHistoryRead readValueHistory()
{
    return readOptionalFile<ValueHistoryRead>(valueHistoryFilePath(), parseValueHistory);
}

QList<ValueHistoryRow> mergeValueHistory(const QList<ValueHistoryRow>& kept, const QList<ValueHistoryRow>& added)
{
    QSet<QString> dates;
    for (const ValueHistoryRow& r : added)
        dates.insert(r.date);
    QList<ValueHistoryRow> out;
    for (const ValueHistoryRow& r : kept)
        if (!dates.contains(r.date))
            out.append(r);
    out += added;
    std::stable_sort(out.begin(), out.end(),
                     [](const ValueHistoryRow& a, const ValueHistoryRow& b) { return a.date < b.date; });
    return out;
}

QList<ValueHistoryRow> valueHistoryRows(const CollectionState& state, const QString& date, RegionSet regions)
{
    QList<ValueHistoryRow> rows;
    const bool perRegion = regions != RegionSet::of(Region::USA) && !regions.isEmpty();
    for (const ConsoleState& c : state.consoles) {
        if (!c.listError.isEmpty() || !c.profile)
            continue;
        ValueHistoryRow whole;
        whole.owned = c.value.value;
        whole.toComplete = c.value.toComplete;
        whole.priced = c.value.priced;
        QList<ValueHistoryRow> console {whole};
        if (perRegion)
            for (Region r : regions.regions())
                console << regionRow(c, state.prices, r);
        for (ValueHistoryRow& row : console) {
            row.date = date;
            row.console = c.profile->code;
            row.currency = state.prices.currency;
            rows << row;
        }
    }
    return rows;
}

WriteResult recordValueHistory()
{
    const CollectionState state = readCollectionState();
    if (!state.hasGuide)
        return WriteResult::success();
    const ValueHistoryRead kept = readValueHistory();
    if (!kept.ok)
        return {false, kept.error};
    const QString date = state.prices.date.isEmpty() ? Clock::now().date().toString(Qt::ISODate) : state.prices.date;
    const QList<ValueHistoryRow> rows
        = mergeValueHistory(kept.rows, valueHistoryRows(state, date, chosenRegions()));
    const WriteResult ready = readyDataFolder();
    if (!ready.ok)
        return ready;
    return writeBytesAtomic(valueHistoryFilePath(), valueHistoryBytes(rows));
}

} // namespace tallyvault
