// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CollectionState.h"
#include "TextFile.h"
#include "ValueHistory.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace tallyvault {

// One HTML file to carry the collection on a phone: per console the owned games with their
// condition and note, the wanted and the missing games, completeness and values, and a field
// that filters every list as you type. It asks for nothing outside itself (its own policy
// forbids every fetch), and with scripting off every list still shows.
// With a value history, the page shows the collection's figures (what you own and paid, when you
// bought) and a small picture of its value by each guide loaded, drawn as inline SVG.
QByteArray phonePageHtml(const CollectionState& state, const QDateTime& made,
                         const QList<ValueHistoryRow>& history = {});

// The page of the data folder as it is now, written at path all or nothing.
WriteResult writePhonePage(const QString& path, const QDateTime& made);

} // namespace tallyvault
