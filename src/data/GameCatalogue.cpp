// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameCatalogue.h"

#include <QCollator>
#include <QFile>
#include <QHash>
#include <QMutex>

#include <algorithm>

static void initCatalogueResources()
{
    Q_INIT_RESOURCE(catalogue);
}

namespace tallyvault {

namespace {

// The lines of an embedded table, its header line left out.
QStringList tableLines(const QString& resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!lines.isEmpty())
        lines.removeFirst();
    return lines;
}

QString folded(QStringView serial)
{
    QString out;
    for (QChar c : serial)
        if (c.isLetterOrNumber())
            out.append(c.toUpper());
    return out;
}

constexpr qsizetype genesisBuiltInRows = 820;

} // namespace

class CatalogueTables
{
public:
    struct Tables {
        GameCatalogue catalogue;
        BoxArtMap map;
    };

    static const Tables& get(const QString& code, RegionSet regions)
    {
        // Pointers to a console's tables are kept by the views; the tables live as long as
        // the program, one set per console and choice of regions.
        static QMutex mutex;
        static auto* const cache = new QHash<QString, Tables*>; // reachable to the end, as above
        const QMutexLocker lock(&mutex);
        const QString key = code + QLatin1Char('/') + QString::number(regions.bits());
        Tables*& t = (*cache)[key];
        if (!t)
            t = new Tables(load(code, regions));
        return *t;
    }

private:
    struct Row {
        QString text, art, serials, boxes;
        RegionSet regions;
        bool us = true;
    };

    static Tables load(const QString& code, RegionSet regions)
    {
        initCatalogueResources();
        QList<Row> usRows;
        for (const QString& line : tableLines(QStringLiteral(":/catalogue/%1.tsv").arg(code))) {
            const QStringList f = line.split(QLatin1Char('\t'));
            usRows.append({f.value(0), f.value(1), {}, {}, RegionSet::of(Region::USA), true});
        }
        // What the preservation lists add to the US rows: their other regions, serials, boxes.
        QHash<QString, qsizetype> usByText;
        for (qsizetype i = 0; i < usRows.size(); ++i)
            usByText.insert(usRows.at(i).text, i);
        for (const QString& line : tableLines(QStringLiteral(":/catalogue/regions/%1-us.tsv").arg(code))) {
            const QStringList f = line.split(QLatin1Char('\t'));
            const auto it = usByText.constFind(f.value(0));
            if (it == usByText.cend())
                continue;
            Row& row = usRows[*it];
            row.regions = row.regions | RegionSet::fromWords(f.value(1).split(QLatin1Char(',')));
            row.serials = f.value(2);
            row.boxes = f.value(3);
        }
        // The other regions' releases, only when one of their regions is chosen: a user who
        // collects the US releases alone reads nothing more than before.
        QList<Row> others;
        RegionSet beyondUs = regions;
        beyondUs = RegionSet::fromBits(beyondUs.bits() & ~RegionSet::of(Region::USA).bits());
        if (!beyondUs.isEmpty()) {
            for (const QString& line : tableLines(QStringLiteral(":/catalogue/regions/%1.tsv").arg(code))) {
                const QStringList f = line.split(QLatin1Char('\t'));
                const RegionSet sold = RegionSet::fromWords(f.value(2).split(QLatin1Char(',')));
                if (sold.intersects(beyondUs))
                    others.append({f.value(0), f.value(1), f.value(3), f.value(4), sold, false});
            }
        }

        // One list in the picker's order: the other regions' rows go among the US rows by
        // their titles, the US rows keeping their own order.
        QCollator collator{QLocale::c()};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setIgnorePunctuation(true);
        std::stable_sort(others.begin(), others.end(),
                         [&collator](const Row& a, const Row& b) { return collator.compare(a.text, b.text) < 0; });
        Tables t;
        const qsizetype total = usRows.size() + others.size();
        t.catalogue.m_texts.reserve(total);
        t.map.m_paths.reserve(total);
        qsizetype u = 0;
        qsizetype o = 0;
        t.catalogue.m_builtIn = -1;
        const auto take = [&t](const Row& r) {
            t.catalogue.m_texts.append(r.text);
            t.catalogue.m_regions.append(r.regions);
            t.catalogue.m_us.append(r.us);
            t.catalogue.m_serials.append(r.serials);
            t.map.m_paths.append(r.art);
            t.map.m_regionBoxes.append(r.boxes);
        };
        const bool genesis = code == QLatin1String("GEN");
        while (u < usRows.size() || o < others.size()) {
            // Row 0, the custom preset, stays first.
            const bool us = o >= others.size()
                || (u < usRows.size()
                    && (u == 0 || collator.compare(usRows.at(u).text, others.at(o).text) <= 0));
            if (us) {
                if (genesis && u == genesisBuiltInRows)
                    t.catalogue.m_builtIn = t.catalogue.m_texts.size();
                take(usRows.at(u++));
            } else {
                take(others.at(o++));
            }
        }
        if (t.catalogue.m_builtIn < 0)
            t.catalogue.m_builtIn = t.catalogue.m_texts.size();
        return t;
    }
};

const GameCatalogue& GameCatalogue::forConsole(const QString& code)
{
    return CatalogueTables::get(code, chosenRegions()).catalogue;
}

const GameCatalogue& GameCatalogue::forConsole(const QString& code, RegionSet regions)
{
    return CatalogueTables::get(code, regions).catalogue;
}

QStringList GameCatalogue::serials(qsizetype row) const
{
    return m_serials.value(row).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QList<qsizetype> GameCatalogue::rowsWithSerial(QStringView serial) const
{
    // Exact, blind to case, blanks and dashes ("t8101g" is "T-8101G"); or the serial without
    // the suffix a region's print adds: "MK-1079" finds "MK-1079-00" and "MK-1079-50".
    QList<qsizetype> rows;
    const QString wanted = folded(serial);
    QString stem = serial.trimmed().toString().toUpper();
    stem.remove(QLatin1Char(' '));
    if (wanted.size() < 4 || !std::any_of(wanted.cbegin(), wanted.cend(), [](QChar c) { return c.isDigit(); }))
        return rows;
    stem += QLatin1Char('-');
    for (qsizetype row = 0; row < m_serials.size(); ++row) {
        const QString& all = m_serials.at(row);
        if (all.isEmpty())
            continue;
        for (QStringView one : QStringView(all).split(u',')) {
            if (folded(one) == wanted || one.startsWith(stem, Qt::CaseInsensitive)) {
                rows.append(row);
                break;
            }
        }
    }
    return rows;
}

const BoxArtMap& BoxArtMap::forConsole(const QString& code)
{
    return CatalogueTables::get(code, chosenRegions()).map;
}

const BoxArtMap& BoxArtMap::forConsole(const QString& code, RegionSet regions)
{
    return CatalogueTables::get(code, regions).map;
}

QString BoxArtMap::path(qsizetype row, Region region) const
{
    const QString word = regionWord(region) + QLatin1Char('=');
    for (QStringView box : QStringView(m_regionBoxes.value(row)).split(u';'))
        if (box.startsWith(word))
            return box.mid(word.size()).toString();
    return {};
}

} // namespace tallyvault
