// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CollectionStatistics.h"

#include "CollectionState.h"
#include "CopyDetails.h"
#include "GameCatalogue.h"
#include "NewEntry.h"
#include "Valuation.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(tallyvault::CollectionStatistics)
};

// The note part of an entry: its fields after the game, without the condition label. The
// publisher is among them; the grammar reads it as note text.
QStringView notePart(QStringView entry, int condition, const ConsoleProfile& profile)
{
    const qsizetype bar = entry.indexOf(u" | ");
    if (bar < 0)
        return {};
    QStringView rest = entry.mid(bar + 3);
    if (condition >= 0) {
        const qsizetype cut = rest.size() - profile.conditionLabels.at(condition).size() - 3;
        rest = cut > 0 ? rest.left(cut) : QStringView();
    }
    return rest;
}

// "$" and no sign are one currency: a bare amount is in dollars, as the program writes money.
QString signOf(const QString& currency)
{
    return currency.isEmpty() ? QStringLiteral("$") : currency;
}

ConditionGroup groupOf(int condition)
{
    return condition < 0 ? ConditionGroup::None : ConditionGroup(condition);
}
} // namespace

CollectionStatistics collectionStatistics(const CollectionState& state, const QList<ValueHistoryRow>& history)
{
    CollectionStatistics s;
    s.hasGuide = state.hasGuide;
    s.currency = state.prices.currency;
    struct Paid {
        QString currency;
        Cents cents = 0;
        std::optional<Cents> worth;
    };
    QList<Paid> paidCopies;
    const RegionSet chosen = chosenRegions();
    QList<ValuedCopy> valuedCopies;
    for (const ConsoleState& c : state.consoles) {
        ConsoleStatistics cs;
        const ConsoleProfile& profile = *c.profile;
        cs.code = profile.code;
        cs.caption = profile.tabCaption;
        cs.listError = c.listError;
        const CatalogueIndex* index = c.owned.catalogue();
        if (!c.listError.isEmpty() || !index) {
            s.consoles << cs;
            continue;
        }
        cs.owned = c.owned.ownedGames();
        cs.games = index->gameCount();
        cs.value = c.value.value;
        cs.priced = c.value.priced;
        cs.valued = c.value.valued;
        cs.toComplete = c.value.toComplete;
        const GameCatalogue& catalogue = GameCatalogue::forConsole(profile.code);
        if (chosen != RegionSet::of(Region::USA))
            cs.regions = regionCounts(c.owned, catalogue, chosen);
        const auto regionsOf = [&](qsizetype row) {
            return row < catalogue.size() && catalogue.text(row) == index->text(row) ? catalogue.regions(row)
                                                                                    : RegionSet::of(Region::USA);
        };
        for (qsizetype i = 0; i < c.entries.size(); ++i) {
            const QString& entry = c.entries.at(i);
            if (entry.trimmed().isEmpty())
                continue;
            ++cs.copies;
            const int condition = conditionIndex(entry, profile);
            ++s.conditions[int(groupOf(condition))];
            // What the copy is worth now, when it owns a catalogue game the guide prices.
            std::optional<Cents> worth;
            const qsizetype row = c.owned.rowOfEntry(i);
            if (row >= 0)
                if (const GamePrices* p = copyPrices(state.prices, profile.code, index->text(row), regionsOf(row), entry))
                    worth = conditionValue(condition, *p);
            if (worth)
                valuedCopies.append({profile.code, gameName(entry).trimmed(),
                                     condition >= 0 ? profile.conditionLabels.at(condition) : QString(), *worth});
            const CopyDetails details = CopyDetails::parse(notePart(entry, condition, profile));
            if (const std::optional<Cents> paid = details.paidCents())
                paidCopies.append({signOf(details.paidCurrency()), *paid, worth});
            if (const int year = details.boughtYear(); year > 0)
                ++s.boughtPerYear[year];
        }
        s.owned += cs.owned;
        s.games += cs.games;
        s.copies += cs.copies;
        s.value = addCents(s.value, cs.value);
        s.priced += cs.priced;
        s.valued += cs.valued;
        s.toComplete = addCents(s.toComplete, cs.toComplete);
        s.consoles << cs;
    }
    // Sums of one currency only: the guide's when copies were paid in it, else the one most
    // copies were paid in (the first of them on a tie).
    QString paidCurrency = state.hasGuide ? signOf(s.currency) : QString();
    if (std::none_of(paidCopies.cbegin(), paidCopies.cend(), [&](const Paid& p) { return p.currency == paidCurrency; })) {
        QHash<QString, qsizetype> counts;
        qsizetype best = 0;
        for (const Paid& p : std::as_const(paidCopies))
            if (++counts[p.currency] > best) {
                best = counts[p.currency];
                paidCurrency = p.currency;
            }
    }
    for (const Paid& p : std::as_const(paidCopies)) {
        if (p.currency != paidCurrency) {
            ++s.paidInOtherCurrencies;
            continue;
        }
        s.paid = addCents(s.paid, p.cents);
        ++s.paidCopies;
        if (p.worth) {
            s.paidCopiesValue = addCents(s.paidCopiesValue, *p.worth);
            ++s.paidCopiesPriced;
        }
    }
    if (s.currency.isEmpty())
        s.currency = paidCurrency;
    // The most valuable first; copies of the same worth in list order, console by console.
    std::stable_sort(valuedCopies.begin(), valuedCopies.end(),
                     [](const ValuedCopy& a, const ValuedCopy& b) { return a.value > b.value; });
    s.mostValuable = valuedCopies.mid(0, 10);

    // The whole collection by each guide: the consoles' rows of a date added up.
    for (const ValueHistoryRow& r : history) {
        if (!r.region.isEmpty())
            continue;
        if (s.valueOverTime.isEmpty() || s.valueOverTime.constLast().date != r.date)
            s.valueOverTime.append({r.date, 0, 0});
        CollectionStatistics::Point& p = s.valueOverTime.last();
        p.value = addCents(p.value, r.owned);
        p.toComplete = addCents(p.toComplete, r.toComplete);
    }
    return s;
}

QString conditionGroupName(ConditionGroup group)
{
    switch (group) {
    case ConditionGroup::Loose:
        return Texts::tr("loose");
    case ConditionGroup::WithManual:
        return Texts::tr("with manual");
    case ConditionGroup::WithBox:
        return Texts::tr("with box");
    case ConditionGroup::Complete:
        return Texts::tr("complete");
    case ConditionGroup::Sealed:
        return Texts::tr("sealed");
    case ConditionGroup::None:
        break;
    }
    return Texts::tr("no condition");
}

QString percentOwned(qsizetype owned, qsizetype games)
{
    return QStringLiteral("%1%").arg(games > 0 ? owned * 100 / games : 0);
}

QStringList statisticsLines(const CollectionStatistics& s)
{
    QStringList out;
    const auto fact = [&out](const QString& name, const QString& value) { out << name + QStringLiteral(": ") + value; };
    const auto money = [&s](Cents c) { return formatTotal(c, s.currency); };
    const auto ofWhole = [](qsizetype part, qsizetype whole) {
        return Texts::tr("%1 of %2").arg(part).arg(whole);
    };
    fact(Texts::tr("owned"), ofWhole(s.owned, s.games));
    fact(Texts::tr("missing"), QString::number(s.games - s.owned));
    fact(Texts::tr("completion"), percentOwned(s.owned, s.games));
    fact(Texts::tr("copies"), QString::number(s.copies));
    for (const ConsoleStatistics& c : s.consoles) {
        if (!c.listError.isEmpty()) {
            fact(Texts::tr("unreadable %1").arg(c.code), c.listError);
            continue;
        }
        fact(Texts::tr("owned %1").arg(c.code), ofWhole(c.owned, c.games));
        fact(Texts::tr("missing %1").arg(c.code), QString::number(c.missing()));
        fact(Texts::tr("completion %1").arg(c.code), percentOwned(c.owned, c.games));
        for (const RegionCount& r : c.regions) {
            const QString where = c.code + QLatin1Char(' ') + regionWord(r.region);
            fact(Texts::tr("owned %1").arg(where), ofWhole(r.owned, r.games));
            fact(Texts::tr("missing %1").arg(where), QString::number(r.games - r.owned));
        }
    }
    if (s.hasGuide) {
        fact(Texts::tr("value"), money(s.value));
        fact(Texts::tr("priced"), ofWhole(s.priced, s.valued));
        fact(Texts::tr("to complete"), money(s.toComplete));
        for (const ConsoleStatistics& c : s.consoles)
            if (c.listError.isEmpty())
                fact(Texts::tr("value %1").arg(c.code), money(c.value));
    }
    fact(Texts::tr("paid"), money(s.paid));
    fact(Texts::tr("copies with a price paid"), QString::number(s.paidCopies));
    if (s.paidInOtherCurrencies > 0)
        fact(Texts::tr("copies paid in another currency"), QString::number(s.paidInOtherCurrencies));
    if (s.hasGuide)
        fact(Texts::tr("value of the copies with a price paid"), money(s.paidCopiesValue));
    for (auto it = s.boughtPerYear.cbegin(); it != s.boughtPerYear.cend(); ++it)
        fact(Texts::tr("bought in %1").arg(it.key()), QString::number(it.value()));
    for (int g = 0; g < conditionGroupCount; ++g)
        fact(Texts::tr("condition %1").arg(conditionGroupName(ConditionGroup(g))), QString::number(s.conditions.at(g)));
    for (const CollectionStatistics::Point& p : s.valueOverTime)
        fact(Texts::tr("value on %1").arg(p.date), money(p.value));
    for (qsizetype i = 0; i < s.mostValuable.size(); ++i) {
        const ValuedCopy& v = s.mostValuable.at(i);
        const QString what = v.condition.isEmpty() ? QStringLiteral("%1 (%2)").arg(v.game, v.console)
                                                   : QStringLiteral("%1 (%2, %3)").arg(v.game, v.console, v.condition);
        fact(Texts::tr("most valuable %1").arg(i + 1), money(v.value) + QLatin1Char(' ') + what);
    }
    return out;
}

} // namespace tallyvault
