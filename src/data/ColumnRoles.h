// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

namespace tallyvault {

// What a column of a collector's or a price guide's spreadsheet holds, judged by its header:
// case, blanks and punctuation blind, so "Game Name", "game_name" and "product-name" alike.
enum class ColumnRole {
    None,
    Title,
    Console,
    Publisher,
    Notes,
    Condition,
    Status,
    PricePaid,
    PurchaseDate,
    Region,
    Edition,
    HasBox,
    HasManual,
    LoosePrice,
    CibPrice,
    NewPrice,
    BoxOnlyPrice,
    ManualOnlyPrice,
    GradedPrice,
    PriceInPennies
};

ColumnRole columnRole(QStringView header);

} // namespace tallyvault
