// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColumnRoles.h"

#include <QHash>
#include <QString>

namespace tallyvault {

namespace {

const QHash<QString, ColumnRole>& roles()
{
    static const QHash<QString, ColumnRole> table = [] {
        QHash<QString, ColumnRole> t;
        const auto add = [&t](ColumnRole role, std::initializer_list<const char*> names) {
            for (const char* n : names)
                t.insert(QLatin1String(n), role);
        };
        add(ColumnRole::Title,
            {"title", "name", "game", "gamename", "gametitle", "productname", "product", "titlename",
                "videogame", "videogamename", "videogametitle", "itemname", "item", "gamesname"});
        add(ColumnRole::Console,
            {"console", "platform", "system", "consolename", "platformname", "systemname", "machine",
                "consoleplatform", "gamesystem", "gameplatform"});
        add(ColumnRole::Publisher, {"publisher", "publishers", "publishername", "label", "company"});
        add(ColumnRole::Notes,
            {"notes", "note", "comment", "comments", "remarks", "remark", "personalnotes", "mynotes", "memo",
                "privatenotes"});
        // "completion" is how far a game was played, never what is in the box.
        add(ColumnRole::Condition,
            {"condition", "completeness", "conditions", "gamecondition", "itemcondition", "contents",
                "whatsincluded", "included"});
        add(ColumnRole::Status,
            {"status", "ownership", "owned", "collectionstatus", "ownershipstatus", "list", "collection"});
        add(ColumnRole::PricePaid,
            {"pricepaid", "purchaseprice", "price", "cost", "paid", "costbasis", "boughtfor", "purchasecost",
                "amountpaid", "paidprice", "buyprice"});
        add(ColumnRole::PurchaseDate,
            {"purchasedate", "datepurchased", "dateacquired", "acquired", "acquireddate", "boughton",
                "purchasedon", "datebought", "purchased", "bought", "dateofpurchase"});
        add(ColumnRole::Region, {"region", "regions", "country", "releaseregion", "videoformat", "zone"});
        add(ColumnRole::Edition, {"edition", "version", "variant", "releaseedition"});
        add(ColumnRole::HasBox,
            {"box", "hasbox", "boxed", "originalbox", "case", "hascase", "withbox", "boxincluded",
                "caseincluded", "boxcase"});
        add(ColumnRole::HasManual,
            {"manual", "hasmanual", "instructions", "booklet", "withmanual", "manualincluded",
                "instructionbooklet"});
        add(ColumnRole::LoosePrice, {"looseprice", "loosevalue", "priceloose"});
        add(ColumnRole::CibPrice,
            {"cibprice", "completeprice", "cibvalue", "pricecib", "completeinboxprice"});
        add(ColumnRole::NewPrice, {"newprice", "sealedprice", "newvalue", "pricenew"});
        add(ColumnRole::BoxOnlyPrice, {"boxonlyprice", "priceboxonly", "boxprice"});
        add(ColumnRole::ManualOnlyPrice, {"manualonlyprice", "pricemanualonly", "manualprice"});
        add(ColumnRole::GradedPrice, {"gradedprice", "pricegraded"});
        add(ColumnRole::PriceInPennies,
            {"priceinpennies", "pricesinpennies", "inpennies", "pennies", "cents"});
        return t;
    }();
    return table;
}

} // namespace

ColumnRole columnRole(QStringView header)
{
    QString key;
    for (const QChar c : header)
        if (c.isLetterOrNumber())
            key += c.toLower();
    return roles().value(key, ColumnRole::None);
}

} // namespace tallyvault
