// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CollectionCsv.h"

#include "Csv.h"
#include "EntryFields.h"
#include "NewEntry.h"

#include <algorithm>

namespace tallyvault {

namespace {
QString entryHeader()
{
    return QStringLiteral("Entry");
}

// A cell a spreadsheet would take for a formula. Apostrophes already in front count too, so
// that the apostrophe added on export is the only one taken off on import.
bool looksLikeFormula(const QString& cell)
{
    qsizetype i = 0;
    while (i < cell.size() && cell.at(i) == u'\'')
        ++i;
    return i < cell.size() && QStringView(u"=+-@\t\r").contains(cell.at(i));
}

QString neutralised(const QString& cell)
{
    return looksLikeFormula(cell) ? QLatin1Char('\'') + cell : cell;
}

QString restored(const QString& cell)
{
    return cell.startsWith(u'\'') && looksLikeFormula(cell) ? cell.mid(1) : cell;
}

// Whether the five fields give the entry back exactly; an entry without a title could not be
// told from an empty row.
bool fieldsKeepEntry(const QString& entry, const EntryFields& f)
{
    return !f.title.trimmed().isEmpty() && composeFields(f) == entry;
}
} // namespace

QStringList collectionCsvHeader()
{
    return {QStringLiteral("Console"), QStringLiteral("Title"), QStringLiteral("Publisher"), QStringLiteral("Note"),
            QStringLiteral("Condition")};
}

QList<QStringList> collectionCsvRows(const ConsoleProfile& profile, const QStringList& entries)
{
    QList<QStringList> rows;
    for (const QString& entry : entries) {
        if (entry.trimmed().isEmpty())
            continue;
        const EntryFields f = parseEntry(entry, profile);
        rows.append({profile.tabCaption, f.title, f.publisher, f.note, f.condition,
                     fieldsKeepEntry(entry, f) ? QString() : entry});
    }
    return rows;
}

QByteArray collectionCsvBytes(const QList<QStringList>& rows)
{
    const qsizetype columns = collectionCsvHeader().size();
    const bool withEntry = std::any_of(rows.cbegin(), rows.cend(), [columns](const QStringList& row) {
        return row.size() > columns && !row.at(columns).isEmpty();
    });
    QStringList header = collectionCsvHeader();
    if (withEntry)
        header << entryHeader();
    QList<QStringList> records{header};
    for (const QStringList& row : rows) {
        QStringList cells;
        for (qsizetype i = 0; i < header.size(); ++i)
            cells << neutralised(row.value(i));
        records << cells;
    }
    return csvFileBytes(records);
}

bool isCollectionCsvHeader(const QStringList& header)
{
    QStringList ours = collectionCsvHeader();
    if (header.size() == ours.size() + 1)
        ours << entryHeader();
    if (header.size() != ours.size())
        return false;
    for (qsizetype i = 0; i < ours.size(); ++i)
        if (header.at(i).trimmed().compare(ours.at(i), Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

QString collectionCsvEntry(const ConsoleProfile& profile, const QStringList& row)
{
    const auto cell = [&row](qsizetype c) { return oneLine(restored(row.value(c))); };
    EntryFields f;
    f.title = cell(1);
    f.publisher = cell(2);
    f.note = cell(3);
    const QString condition = cell(4);
    f.condition = matchConditionLabel(condition, profile);
    // The list's own line, when the cells beside it are still the ones it was exported with.
    if (const QString exported = cell(collectionCsvHeader().size()); !exported.isEmpty()) {
        const EntryFields was = parseEntry(exported, profile);
        if (was.title == f.title && was.publisher == f.publisher && was.note == f.note
            && was.condition == f.condition && was.condition.isEmpty() == condition.trimmed().isEmpty())
            return exported;
    }
    // A condition a spreadsheet changed into words of its own is kept, in the note.
    if (f.condition.isEmpty() && !condition.trimmed().isEmpty())
        f.note = f.note.isEmpty() ? condition : f.note + QStringLiteral(" | ") + condition;
    if ((f.title + f.publisher + f.note + f.condition).trimmed().isEmpty())
        return {};
    return composeFields(f);
}

} // namespace tallyvault
