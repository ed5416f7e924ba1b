// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Valuation.h"

#include "CatalogueRegions.h"
#include "GameCatalogue.h"

#include <QCoreApplication>

namespace tallyvault {

int conditionIndex(QStringView entry, const ConsoleProfile& profile)
{
    // The label is the last field: after " | ", as every add and import writes it.
    for (int i = 0; i < int(profile.conditionLabels.size()); ++i) {
        const QString& label = profile.conditionLabels.at(i);
        if (entry.size() > label.size() + 3 && entry.endsWith(label)
            && entry.sliced(entry.size() - label.size() - 3, 3) == u" | ")
            return i;
    }
    return -1;
}

std::optional<Cents> conditionValue(int condition, const GamePrices& prices)
{
    const std::optional<Cents> loose = prices[PriceKind::Loose];
    switch (condition) {
    case 1: // with its manual
        if (loose && prices[PriceKind::ManualOnly])
            return addCents(*loose, *prices[PriceKind::ManualOnly]);
        return loose;
    case 2: // with its box or case
        if (loose && prices[PriceKind::BoxOnly])
            return addCents(*loose, *prices[PriceKind::BoxOnly]);
        return prices[PriceKind::Cib];
    case 3:
        return prices[PriceKind::Cib];
    case 4:
        return prices[PriceKind::New];
    default: // no condition, or cart / disc only
        return loose;
    }
}

CollectionValue& CollectionValue::operator+=(const CollectionValue& other)
{
    value = addCents(value, other.value);
    priced += other.priced;
    valued += other.valued;
    toComplete = addCents(toComplete, other.toComplete);
    missingPriced += other.missingPriced;
    missing += other.missing;
    return *this;
}

CollectionValue valueCollection(const ConsoleProfile& profile, const QStringList& entries, const Ownership& owned,
                                const PriceTable& prices)
{
    CollectionValue v;
    const CatalogueIndex* catalogue = owned.catalogue();
    if (!catalogue)
        return v;
    // The regions of a row, from the catalogue of this run when the index is the one made of it.
    const GameCatalogue& regional = GameCatalogue::forConsole(profile.code);
    const auto regionsOf = [&](qsizetype row) {
        return row < regional.size() && regional.text(row) == catalogue->text(row) ? regional.regions(row)
                                                                                  : RegionSet::of(Region::USA);
    };
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const qsizetype row = owned.rowOfEntry(i);
        if (row < 0)
            continue;
        ++v.valued;
        const GamePrices* p = copyPrices(prices, profile.code, catalogue->text(row), regionsOf(row), entries.at(i));
        if (!p)
            continue;
        if (const std::optional<Cents> c = conditionValue(conditionIndex(entries.at(i), profile), *p)) {
            v.value = addCents(v.value, *c);
            ++v.priced;
        }
    }
    for (qsizetype row = 0; row < catalogue->rowCount(); ++row) {
        if (!catalogue->isGame(row) || owned.copies(row) > 0)
            continue;
        ++v.missing;
        const GamePrices* p = copyPrices(prices, profile.code, catalogue->text(row), regionsOf(row), {});
        if (p && (*p)[PriceKind::Loose]) {
            v.toComplete = addCents(v.toComplete, *(*p)[PriceKind::Loose]);
            ++v.missingPriced;
        }
    }
    return v;
}

QString valueLine(const CollectionValue& value, const QString& currency)
{
    return QCoreApplication::translate("Valuation", "Value of your games: %1 (%2 of %3 priced)")
        .arg(formatTotal(value.value, currency))
        .arg(value.priced)
        .arg(value.valued);
}

QString toCompleteLine(const CollectionValue& value, const QString& currency)
{
    QString line = QCoreApplication::translate("Valuation", "To complete: %1").arg(formatTotal(value.toComplete, currency));
    // The sum counts only the games the guide prices: say how many it leaves out, briefly, as
    // the line has a short place on the Missing page.
    if (const qsizetype unpriced = value.missing - value.missingPriced; unpriced > 0)
        line += QLatin1Char(' ') + QCoreApplication::translate("Valuation", "(%1 unpriced)").arg(unpriced);
    return line;
}

} // namespace tallyvault
