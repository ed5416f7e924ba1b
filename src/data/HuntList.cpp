// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HuntList.h"

#include "Csv.h"

#include <QCoreApplication>

#include <algorithm>
#include <tuple>

namespace tallyvault {

namespace {
QString plainAmount(const std::optional<Cents>& cents)
{
    if (!cents)
        return {};
    return QStringLiteral("%1.%2").arg(*cents / 100).arg(*cents % 100, 2, 10, QLatin1Char('0'));
}

// The publisher field of a catalogue row: the one after the title.
QString publisherOf(const QString& text)
{
    const QStringView body = CatalogueIndex::body(text);
    const qsizetype bar = body.indexOf(u'|');
    if (bar < 0)
        return {};
    const qsizetype next = body.indexOf(u'|', bar + 1);
    return (next < 0 ? body.mid(bar + 1) : body.mid(bar + 1, next - bar - 1)).trimmed().toString();
}
} // namespace

std::pair<QString, QString> publisherAndGenre(const QString& code, const QString& field)
{
    const qsizetype slash = field.lastIndexOf(QLatin1Char('/'));
    if (code != QLatin1String("SAT") || slash <= 0 || slash + 1 >= field.size())
        return {field, QString()};
    return {field.left(slash).trimmed(), field.mid(slash + 1).trimmed()};
}

QList<HuntGame> huntGames(const ConsoleProfile& profile, const Ownership& owned, const QList<qsizetype>& wantedRows,
                          const PriceTable& prices)
{
    QList<HuntGame> games;
    const CatalogueIndex* catalogue = owned.catalogue();
    if (!catalogue)
        return games;
    QList<qsizetype> wanted;
    for (qsizetype row : wantedRows)
        if (owned.copies(row) == 0)
            wanted.append(row);
    std::sort(wanted.begin(), wanted.end());
    for (qsizetype row : owned.missingRows()) {
        const bool isWanted = std::binary_search(wanted.cbegin(), wanted.cend(), row);
        if (!wanted.isEmpty() && !isWanted)
            continue;
        HuntGame g;
        g.row = row;
        const QString& text = catalogue->text(row);
        g.title = CatalogueIndex::title(text).toString();
        std::tie(g.publisher, g.genre) = publisherAndGenre(profile.code, publisherOf(text));
        if (const GamePrices* p = prices.find(profile.code, text)) {
            g.loose = (*p)[PriceKind::Loose];
            g.cib = (*p)[PriceKind::Cib];
            g.fresh = (*p)[PriceKind::New];
        }
        g.wanted = isWanted;
        games.append(g);
    }
    return games;
}

QByteArray huntCsvBytes(const ConsoleProfile& profile, const QList<HuntGame>& games)
{
    QList<QStringList> records{{QStringLiteral("Console"), QStringLiteral("Title"), QStringLiteral("Publisher"),
                                QStringLiteral("Genre"), QStringLiteral("Loose"), QStringLiteral("CIB"), QStringLiteral("New"),
                                QStringLiteral("Wanted")}};
    for (const HuntGame& g : games)
        records.append({ profile.tabCaption, g.title, g.publisher, g.genre, plainAmount(g.loose), plainAmount(g.cib),
            plainAmount(g.fresh),
            // Data of the file, in English like its column names.
            g.wanted ? QStringLiteral("yes") : QStringLiteral("no") });
    return csvFileBytes(records);
}

} // namespace tallyvault
