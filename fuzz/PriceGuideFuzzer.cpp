// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target over the price guide reader ("Load price guide…" and tallyvault --prices):
// any bytes are read without a crash; every row is counted once; a guide that loads prices
// only catalogue games, and is kept (prices.csv) and read back as the very same table.

#include "CatalogueIndex.h"
#include "CatalogueRegions.h"
#include "ConsoleProfile.h"
#include "FuzzCheck.h"
#include "PriceGuide.h"
#include "PriceTable.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

using namespace tallyvault;

namespace {

bool isCatalogueGame(const QString& code, const QString& rowText)
{
    const CatalogueIndex& catalogue = CatalogueIndex::forConsole(code);
    for (qsizetype row = 0; row < catalogue.rowCount(); ++row)
        if (catalogue.isGame(row) && catalogue.text(row) == rowText)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const PriceGuideLoad guide = readPriceGuide(bytes, QStringLiteral("2026-03-01"));
    if (!guide.ok) {
        CHECK(!guide.error.isEmpty());
        return 0;
    }
    CHECK(guide.error.isEmpty());
    CHECK(!guide.table.isEmpty());
    CHECK(!guide.table.currency.isEmpty());
    // Each row is of another platform, names no game, names one a row before priced, or prices one.
    CHECK(guide.rows == guide.matched + guide.unmatched + guide.otherConsoles + guide.duplicates);
    CHECK(guide.consoles.size() == consoleProfiles().size());
    qsizetype priced = 0;
    for (const ConsolePricing& c : guide.consoles) {
        CHECK(c.priced >= 0 && c.priced <= c.games);
        priced += c.priced;
    }
    // A regional console name ("PAL Sega Mega Drive") prices under "GEN@Europe", apart from the
    // console's own prices, which the per-console counts are of.
    qsizetype regional = 0;
    for (const PricedRow& row : guide.table.rows()) {
        const QString code = row.code.section(QLatin1Char('@'), 0, 0);
        CHECK(profileByCode(code));
        if (code != row.code) {
            ++regional;
            CHECK(row.code == regionalPriceCode(code, regionOfWord(row.code.section(QLatin1Char('@'), 1)).value()));
        }
        CHECK(isCatalogueGame(code, row.rowText));
        CHECK(!row.prices.isEmpty());
        for (const std::optional<Cents>& cents : row.prices.cents)
            CHECK(!cents || *cents >= 0);
    }
    CHECK(priced + regional == guide.table.rows().size());
    CHECK(priced + regional <= guide.matched);

    // Kept in the data folder and read at the next start: the same table.
    const PriceTableRead kept = parsePriceTable(guide.table.csvBytes());
    CHECK(kept.ok);
    CHECK(kept.table.date == guide.table.date);
    CHECK(kept.table.currency == guide.table.currency);
    CHECK(kept.table.rows().size() == guide.table.rows().size());
    for (qsizetype i = 0; i < guide.table.rows().size(); ++i) {
        const PricedRow& a = guide.table.rows().at(i);
        const PricedRow& b = kept.table.rows().at(i);
        CHECK(a.code == b.code && a.rowText == b.rowText && a.prices == b.prices);
    }
    return 0;
}
