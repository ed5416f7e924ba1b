// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CatalogueRegions.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tallyvault {

// A console's built-in list of releases, row 0 being the custom preset: the US releases, as
// they always were, and among them, in order, the releases of the other regions the user
// collects (chosenRegions()). Rows are read from the tables embedded in the program; row n of
// the catalogue and of the BoxArtMap belong to the same game.
class GameCatalogue
{
public:
    // The catalogue of the regions chosen for this run.
    static const GameCatalogue& forConsole(const QString& code);
    // The catalogue of the given regions (the US rows are always there).
    static const GameCatalogue& forConsole(const QString& code, RegionSet regions);

    qsizetype size() const { return m_texts.size(); }
    const QStringList& texts() const { return m_texts; }
    QString text(qsizetype row) const { return m_texts.value(row); }

    // The regions a row's release was sold in: USA (and others) for a US row, the row's named
    // regions for another region's release.
    RegionSet regions(qsizetype row) const { return m_regions.value(row, RegionSet::of(Region::USA)); }
    // Whether a row is a US release (else a release of another region, named in its text).
    bool isUsRow(qsizetype row) const { return m_us.value(row, true); }
    // The serials printed on the release's box and media ("T-8101G", "MK-1079"), all regions'.
    QStringList serials(qsizetype row) const;
    // The rows whose serial is `serial` (blind to case, blanks and dashes): a Genesis
    // cartridge's serial is shared by its regions' releases, so there may be several.
    QList<qsizetype> rowsWithSerial(QStringView serial) const;

    // The Genesis picker is built with the rows before the US table's 821st row; the rest are
    // appended while the main window loads. Every other picker gets all rows at once.
    qsizetype builtInRowCount() const { return m_builtIn; }

private:
    friend class CatalogueTables;
    QStringList m_texts;
    QList<RegionSet> m_regions;
    QList<bool> m_us;
    QStringList m_serials; // comma-separated, per row
    qsizetype m_builtIn = 0;
};

// One picture path per catalogue row, relative to the install folder with '/' separators.
class BoxArtMap
{
public:
    static const BoxArtMap& forConsole(const QString& code);
    static const BoxArtMap& forConsole(const QString& code, RegionSet regions);

    qsizetype size() const { return m_paths.size(); }
    QString path(qsizetype row) const { return m_paths.value(row); }
    const QStringList& paths() const { return m_paths; }
    // The picture of the row's release in one region, when that region's box differs from
    // the others; empty when the tables know of none.
    QString path(qsizetype row, Region region) const;

private:
    friend class CatalogueTables;
    QStringList m_paths;
    QStringList m_regionBoxes; // "Europe=Box-Art/…;Japan=…", per row
};

} // namespace tallyvault
