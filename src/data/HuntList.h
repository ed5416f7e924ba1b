// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CatalogueIndex.h"
#include "ConsoleProfile.h"
#include "Money.h"
#include "Ownership.h"
#include "PriceTable.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tallyvault {

// One game of a hunt: a catalogue game not owned, with the guide's prices where it has them.
struct HuntGame {
    qsizetype row = -1;
    QString title;
    QString publisher;
    QString genre; // the Saturn catalogue's rows name one after the publisher ("Sega/Action")
    std::optional<Cents> loose;
    std::optional<Cents> cib;
    std::optional<Cents> fresh; // new, sealed
    bool wanted = false;
};

// A catalogue row's publisher field taken apart: the Saturn table writes "Publisher/Genre"
// ("Crystal Dynamics/Sports"); the other consoles' fields are the publisher alone.
std::pair<QString, QString> publisherAndGenre(const QString& code, const QString& field);

// What to take to the market: the wanted games, or every missing game when none is wanted,
// in the catalogue's sorted order.
QList<HuntGame> huntGames(const ConsoleProfile& profile, const Ownership& owned, const QList<qsizetype>& wantedRows,
                          const PriceTable& prices);

// The hunt as a spreadsheet: Console, Title, Publisher, Loose, CIB, New, Wanted; amounts as
// plain decimals ("12.34") so that a spreadsheet can add them up. UTF-8 with a byte-order mark.
QByteArray huntCsvBytes(const ConsoleProfile& profile, const QList<HuntGame>& games);

} // namespace tallyvault
