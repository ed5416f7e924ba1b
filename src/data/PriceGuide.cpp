// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PriceGuide.h"

#include "CatalogueRegions.h"

#include "CatalogueIndex.h"
#include "CatalogueMatcher.h"
#include "ColumnRoles.h"
#include "ConsoleNames.h"
#include "ConsoleProfile.h"
#include "Csv.h"
#include "ImportText.h"
#include "Money.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PriceGuide)
};

// Guides of every platform run to tens of megabytes; anything far beyond is no guide.
constexpr qint64 maxGuideBytes = 256LL * 1024 * 1024;

struct PriceColumn {
    qsizetype column = -1;
    bool inPennies = false;
};

// The header's letters and digits, lower case: "Loose Price (pennies)" → "loosepricepennies".
QString headerKey(const QString& header)
{
    QString key;
    for (const QChar c : header)
        if (c.isLetterOrNumber())
            key += c.toLower();
    return key;
}

bool isPriceRole(ColumnRole role)
{
    return role == ColumnRole::LoosePrice || role == ColumnRole::CibPrice || role == ColumnRole::NewPrice
        || role == ColumnRole::BoxOnlyPrice || role == ColumnRole::ManualOnlyPrice || role == ColumnRole::GradedPrice;
}

// A guide's own name for a kind of price: "loose_val", "complete_val", "new_price", or the
// bare word ("Loose", "CIB", "Sealed"). In a guide every such column is a price; in a
// collector's file the same words may be yes/no columns, so only the guide reads them so.
ColumnRole guidePriceRole(const QString& key)
{
    QString stem = key;
    for (const QLatin1String suffix : {QLatin1String("values"), QLatin1String("value"), QLatin1String("val"),
                                       QLatin1String("prices"), QLatin1String("price")}) {
        if (stem.size() > suffix.size() && stem.endsWith(suffix)) {
            stem.chop(suffix.size());
            break;
        }
    }
    static const QHash<QString, ColumnRole> stems {{QStringLiteral("loose"), ColumnRole::LoosePrice},
        {QStringLiteral("used"), ColumnRole::LoosePrice}, {QStringLiteral("cib"), ColumnRole::CibPrice},
        {QStringLiteral("complete"), ColumnRole::CibPrice}, {QStringLiteral("completeinbox"), ColumnRole::CibPrice},
        {QStringLiteral("new"), ColumnRole::NewPrice}, {QStringLiteral("sealed"), ColumnRole::NewPrice},
        {QStringLiteral("boxonly"), ColumnRole::BoxOnlyPrice}, {QStringLiteral("box"), ColumnRole::BoxOnlyPrice},
        {QStringLiteral("manualonly"), ColumnRole::ManualOnlyPrice},
        {QStringLiteral("manual"), ColumnRole::ManualOnlyPrice}, {QStringLiteral("graded"), ColumnRole::GradedPrice}};
    return stems.value(stem, ColumnRole::None);
}

// A price column's role and whether it holds whole pennies ("loose-price-in-pennies").
std::pair<ColumnRole, bool> priceRoleOf(const QString& header)
{
    const ColumnRole role = columnRole(header);
    if (role == ColumnRole::PriceInPennies)
        return {role, true};
    if (isPriceRole(role))
        return {role, false};
    const QString key = headerKey(header);
    if (const ColumnRole guide = guidePriceRole(key); guide != ColumnRole::None)
        return {guide, false};
    if (role != ColumnRole::None)
        return {role, false};
    for (const QLatin1String suffix : {QLatin1String("inpennies"), QLatin1String("pennies"), QLatin1String("incents"),
                                       QLatin1String("cents")}) {
        if (key.size() > suffix.size() && key.endsWith(suffix)) {
            const ColumnRole r = columnRole(key.chopped(suffix.size()));
            if (isPriceRole(r))
                return {r, true};
        }
    }
    return {ColumnRole::None, false};
}

bool isBarcodeHeader(const QString& header)
{
    const QString key = headerKey(header);
    return key == QLatin1String("upc") || key == QLatin1String("ean") || key == QLatin1String("barcode")
        || key == QLatin1String("upcean") || key == QLatin1String("gtin");
}

int kindIndex(ColumnRole role)
{
    switch (role) {
    case ColumnRole::LoosePrice:
        return int(PriceKind::Loose);
    case ColumnRole::CibPrice:
        return int(PriceKind::Cib);
    case ColumnRole::NewPrice:
        return int(PriceKind::New);
    case ColumnRole::BoxOnlyPrice:
        return int(PriceKind::BoxOnly);
    case ColumnRole::ManualOnlyPrice:
        return int(PriceKind::ManualOnly);
    default:
        return -1;
    }
}

// The latest day a guide's date column names, read as ISO (2020-03-14) or day/month/year
// (14/03/2020, 14.03.2020); month/day/year only when a day beyond the twelfth says so (03/14/2020).
// Invalid when no cell is a date.
QDate guideDate(const QStringList& cells)
{
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[T ].*)?$"));
    static const QRegularExpression dmy(QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{4})(?:[T ].*)?$"));
    bool monthFirst = false;
    for (const QString& cell : cells) {
        const QRegularExpressionMatch m = dmy.match(cell.trimmed());
        if (m.hasMatch() && m.captured(2).toInt() > 12 && m.captured(1).toInt() <= 12)
            monthFirst = true;
    }
    QDate latest;
    for (const QString& cell : cells) {
        const QString t = cell.trimmed();
        QDate d;
        if (const QRegularExpressionMatch m = iso.match(t); m.hasMatch()) {
            d = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        } else if (const QRegularExpressionMatch m = dmy.match(t); m.hasMatch()) {
            const int a = m.captured(1).toInt(), b = m.captured(2).toInt();
            d = monthFirst ? QDate(m.captured(3).toInt(), a, b) : QDate(m.captured(3).toInt(), b, a);
        }
        if (d.isValid() && (!latest.isValid() || d > latest))
            latest = d;
    }
    return latest;
}

QString refusal(const QString& why, const QStringList& header)
{
    QStringList found;
    for (const QString& h : header)
        found << (h.trimmed().isEmpty() ? Texts::tr("(no name)") : QLatin1Char('"') + h.trimmed() + QLatin1Char('"'));
    return Texts::tr("This price guide cannot be used: %1 Its columns are: %2.")
        .arg(why, found.isEmpty() ? Texts::tr("none") : found.join(QStringLiteral(", ")));
}
} // namespace

QString PriceGuideLoad::pricedLine(const ConsolePricing& console)
{
    return Texts::tr("Priced %1 of %2 catalogue games").arg(console.priced).arg(console.games);
}

QStringList PriceGuideLoad::notes() const
{
    QStringList out;
    if (unmatched == 1)
        out << Texts::tr("1 row of these consoles names no catalogue game, or more than one alike.");
    else if (unmatched > 1)
        out << Texts::tr("%1 rows of these consoles name no catalogue game, or more than one alike.").arg(unmatched);
    if (duplicates == 1)
        out << Texts::tr("1 row names a game an earlier row priced already (the first was kept).");
    else if (duplicates > 1)
        out << Texts::tr("%1 rows name a game an earlier row priced already (the first was kept).").arg(duplicates);
    if (otherConsoles == 1)
        out << Texts::tr("1 row is of another platform or another region's release.");
    else if (otherConsoles > 1)
        out << Texts::tr("%1 rows are of other platforms or other regions' releases.").arg(otherConsoles);
    if (unreadablePrices == 1)
        out << Texts::tr("1 price could not be read and was skipped.");
    else if (unreadablePrices > 1)
        out << Texts::tr("%1 prices could not be read and were skipped.").arg(unreadablePrices);
    if (ambiguousPrices == 1)
        out << Texts::tr("1 price could be read two ways (\"%1\": a decimal point, or a thousands separator?) "
                         "and was skipped.")
                   .arg(ambiguousExample);
    else if (ambiguousPrices > 1)
        out << Texts::tr("%1 prices could be read two ways (such as \"%2\": a decimal point, or a thousands "
                         "separator?) and were skipped.")
                   .arg(ambiguousPrices)
                   .arg(ambiguousExample);
    if (otherCurrencyPrices == 1)
        out << Texts::tr("1 price in %1, not in the guide's %2, was skipped.").arg(otherCurrency, table.currency);
    else if (otherCurrencyPrices > 1)
        out << Texts::tr("%1 prices in another currency (such as %2) than the guide's %3 were skipped.")
                   .arg(otherCurrencyPrices)
                   .arg(otherCurrency, table.currency);
    return out;
}

PriceGuideLoad readPriceGuide(const QByteArray& bytes, const QString& date)
{
    PriceGuideLoad out;
    const CsvTable csv = readCsvBytes(bytes);
    if (!csv.ok) {
        out.error = Texts::tr("This price guide cannot be read: %1").arg(csv.error);
        return out;
    }
    if (csv.records.isEmpty()) {
        out.error = Texts::tr("This price guide is empty.");
        return out;
    }
    const QStringList& header = csv.records.constFirst().fields;
    qsizetype title = -1;
    qsizetype console = -1;
    qsizetype publisher = -1;
    std::array<PriceColumn, priceKindCount> prices;
    PriceColumn pennies; // a price in pennies, the loose one when no column says loose
    qsizetype barcode = -1; // the release's UPC or EAN, where the guide gives it
    bool anyPrice = false;
    for (qsizetype i = 0; i < header.size(); ++i) {
        if (barcode < 0 && isBarcodeHeader(header.at(i))) {
            barcode = i;
            continue;
        }
        const auto [role, inPennies] = priceRoleOf(header.at(i));
        if (role == ColumnRole::Title && title < 0)
            title = i;
        else if (role == ColumnRole::Console && console < 0)
            console = i;
        else if (role == ColumnRole::Publisher && publisher < 0)
            publisher = i;
        else if (role == ColumnRole::PriceInPennies && pennies.column < 0)
            pennies = {i, true};
        else if (const int k = kindIndex(role); k >= 0 && prices.at(k).column < 0)
            prices.at(k) = {i, inPennies};
        anyPrice = anyPrice || isPriceRole(role) || role == ColumnRole::PriceInPennies;
    }
    // The guide's own date: a column of the day each price was taken.
    qsizetype dateColumn = -1;
    for (qsizetype i = 0; i < header.size() && dateColumn < 0; ++i) {
        static const QStringList dateHeaders {QStringLiteral("date"), QStringLiteral("pricedate"),
            QStringLiteral("dateupdated"), QStringLiteral("lastupdated"), QStringLiteral("updated")};
        if (dateHeaders.contains(headerKey(header.at(i))))
            dateColumn = i;
    }
    if (prices.at(int(PriceKind::Loose)).column < 0 && pennies.column >= 0)
        prices.at(int(PriceKind::Loose)) = pennies;
    if (title < 0 && !anyPrice) {
        out.error = refusal(Texts::tr("it has no title column and no price column."), header);
        return out;
    }
    if (title < 0) {
        out.error = refusal(Texts::tr("it has no title column (such as \"product-name\")."), header);
        return out;
    }
    if (!anyPrice) {
        out.error = refusal(Texts::tr("it has no price column (such as \"loose-price\" or \"cib-price\")."), header);
        return out;
    }
    if (console < 0) {
        out.error = refusal(Texts::tr("it has no console column (such as \"console-name\"), so its games cannot be "
                                      "told apart by console."),
                            header);
        return out;
    }

    out.table.date = date;
    if (dateColumn >= 0) {
        QStringList cells;
        for (qsizetype r = 1; r < csv.records.size(); ++r)
            cells << csv.records.at(r).fields.value(dateColumn);
        if (const QDate own = guideDate(cells); own.isValid())
            out.table.date = own.toString(Qt::ISODate);
    }
    // The catalogue rows priced so far, per console, each with its place in candidates.
    struct Priced {
        QString code;
        QString rowText;
        TitleFit fit = TitleFit::Whole;
        GamePrices prices;
        QString barcode;
    };
    QList<Priced> candidates;
    QHash<QString, QHash<qsizetype, qsizetype>> priced;
    for (qsizetype r = 1; r < csv.records.size(); ++r) {
        const QStringList& f = csv.records.at(r).fields;
        ++out.rows;
        const std::optional<ConsolePlace> place = consolePlace(f.value(console));
        if (!place || place->code.isEmpty()) {
            ++out.otherConsoles;
            continue;
        }
        // "PAL Sega Mega Drive", "JP Sega Saturn": prices of that region's copies, kept apart
        // from the US prices of the same row.
        QString priceCode = place->code;
        if (!place->region.isEmpty()) {
            const std::optional<Region> region = regionOfWord(place->region);
            if (!region) {
                ++out.otherConsoles;
                continue;
            }
            priceCode = regionalPriceCode(place->code, *region);
        }
        GamePrices p;
        for (int k = 0; k < priceKindCount; ++k) {
            if (prices.at(k).column < 0)
                continue;
            const PriceCell cell = parsePrice(f.value(prices.at(k).column), prices.at(k).inPennies);
            if (cell.state == PriceCell::State::Unreadable) {
                ++out.unreadablePrices;
            } else if (cell.state == PriceCell::State::Ambiguous) {
                if (out.ambiguousPrices++ == 0)
                    out.ambiguousExample = f.value(prices.at(k).column).trimmed();
            } else if (cell.state == PriceCell::State::Price) {
                // The guide is in the currency of its first sign; a price in another would be
                // counted as that one, so it is left out.
                if (out.table.currency.isEmpty() && !cell.currency.isEmpty())
                    out.table.currency = cell.currency;
                if (!cell.currency.isEmpty() && cell.currency != out.table.currency) {
                    if (out.otherCurrencyPrices++ == 0)
                        out.otherCurrency = cell.currency;
                    continue;
                }
                p.cents.at(k) = cell.cents;
            }
        }
        const CatalogueMatcher& matcher = CatalogueMatcher::forConsole(place->code);
        const TitleMatch match = matcher.matchFit(decodeHtmlEntities(f.value(title)).trimmed(), place->block,
                                                  publisher >= 0 ? QStringView(f.value(publisher)) : QStringView());
        if (match.row < 0) {
            ++out.unmatched;
            continue;
        }
        QHash<qsizetype, qsizetype>& done = priced[priceCode];
        if (const auto earlier = done.constFind(match.row); earlier != done.cend()) {
            // A variant listed first ("Aladdin: Limited Edition") gives way to the row that is
            // the game's own title.
            Priced& kept = candidates[*earlier];
            if (kept.fit != TitleFit::Whole && match.fit == TitleFit::Whole && !p.isEmpty()) {
                kept.fit = match.fit;
                kept.prices = p;
                if (barcode >= 0)
                    kept.barcode = f.value(barcode);
            }
            ++out.duplicates;
            continue;
        }
        ++out.matched;
        if (p.isEmpty())
            continue; // related, but the guide gives it no price
        done.insert(match.row, candidates.size());
        candidates.append({priceCode, matcher.catalogue().text(match.row), match.fit, p,
                           barcode >= 0 ? f.value(barcode) : QString()});
    }
    for (const Priced& c : std::as_const(candidates))
        out.table.add(c.code, c.rowText, c.prices, c.barcode);
    if (out.table.currency.isEmpty())
        out.table.currency = QStringLiteral("$");
    for (const ConsoleProfile& profile : consoleProfiles())
        out.consoles.append({profile.code, out.table.pricedRows(profile.code),
                             CatalogueIndex::forConsole(profile.code).gameCount()});
    if (out.table.isEmpty()) {
        out.error = Texts::tr("This price guide prices none of the catalogue's games, so the prices kept now stay as "
                              "they are.");
        return out;
    }
    out.ok = true;
    return out;
}

PriceGuideLoad readPriceGuideFile(const QString& path)
{
    PriceGuideLoad failed;
    const QFileInfo info(path);
    QFile file(path);
    if (info.exists() && !info.isFile()) {
        failed.error = Texts::tr("Could not read \"%1\": it is not a regular file.").arg(QDir::toNativeSeparators(path));
        return failed;
    }
    if (info.size() > maxGuideBytes) {
        failed.error = Texts::tr("Could not read \"%1\": it is larger than %2 MB, too big for a price guide.")
                           .arg(QDir::toNativeSeparators(path))
                           .arg(maxGuideBytes / (1024 * 1024));
        return failed;
    }
    if (!file.open(QIODevice::ReadOnly) || file.isSequential()) {
        failed.error = Texts::tr("Could not read \"%1\": %2")
                           .arg(QDir::toNativeSeparators(path),
                                file.isOpen() ? Texts::tr("it is not a regular file.") : file.errorString());
        return failed;
    }
    const QByteArray bytes = file.read(maxGuideBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > maxGuideBytes) {
        failed.error = Texts::tr("Could not read \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return failed;
    }
    static const QRegularExpression dateInName(QStringLiteral("(\\d{4})-(\\d\\d)-(\\d\\d)"));
    QString date;
    const QRegularExpressionMatch m = dateInName.match(info.fileName());
    if (m.hasMatch() && QDate::fromString(m.captured(0), Qt::ISODate).isValid())
        date = m.captured(0);
    else
        date = info.lastModified().date().toString(Qt::ISODate);
    PriceGuideLoad guide = readPriceGuide(bytes, date);
    if (!guide.ok)
        guide.error = QDir::toNativeSeparators(path) + QStringLiteral(": ") + guide.error;
    return guide;
}

WriteResult keepPriceGuide(const PriceGuideLoad& guide)
{
    if (!guide.ok)
        return {false, guide.error};
    return writePriceTable(guide.table);
}

} // namespace tallyvault
