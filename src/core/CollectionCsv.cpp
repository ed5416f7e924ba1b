#include "CollectionCsv.h"

#include "Csv.h"
#include "EntryFields.h"
#include "TextEncoding.h"
#include "UserFile.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CollectionCsv)
};
// Line breaks in a cell become blanks, as they do when typed into the note box.
QString oneLine(QString cell)
{
    cell.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    cell.replace(QLatin1Char('\r'), QLatin1Char(' '));
    cell.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return cell;
}

bool namesConsole(const QString& cell, const ConsoleProfile& profile)
{
    const QString c = cell.trimmed();
    return c.isEmpty() || c.compare(profile.code, Qt::CaseInsensitive) == 0
        || c.compare(profile.tabCaption, Qt::CaseInsensitive) == 0;
}

QString plural(qsizetype n, const QString& one, const QString& many)
{
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? one : many);
}

constexpr int reasonsShown = 10;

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
        header << QStringLiteral("Entry");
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
    QStringList own = collectionCsvHeader();
    if (header.size() == own.size() + 1)
        own << QStringLiteral("Entry");
    if (header.size() != own.size())
        return false;
    for (qsizetype i = 0; i < own.size(); ++i)
        if (header.at(i).trimmed().compare(own.at(i), Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

QString restoredCsvCell(const QString& cell)
{
    return cell.startsWith(u'\'') && looksLikeFormula(cell) ? cell.mid(1) : cell;
}

QString exportedEntry(const QString& entryCell, const EntryFields& fields, const QString& conditionCell,
                      const ConsoleProfile& profile)
{
    if (entryCell.isEmpty())
        return {};
    const EntryFields was = parseEntry(entryCell, profile);
    const bool same = was.title == fields.title && was.publisher == fields.publisher && was.note == fields.note
        && matchConditionLabel(conditionCell, profile) == was.condition
        && was.condition.isEmpty() == conditionCell.trimmed().isEmpty();
    return same ? entryCell : QString();
}

std::optional<QByteArray> readCsvFile(const QString& path, QString& error)
{
    return readUserFile(path, maxCsvFileSize, error);
}

QString ImportPlan::summary() const
{
    QString text = Texts::tr("Add %1 (%2 already in your list, %3")
                       .arg(plural(entries.size(), Texts::tr("game"), Texts::tr("games")))
                       .arg(alreadyInList)
                       .arg(plural(skipped.size(), Texts::tr("row skipped"), Texts::tr("rows skipped")));
    if (!skipped.isEmpty()) {
        QStringList reasons;
        for (qsizetype i = 0; i < skipped.size() && i < reasonsShown; ++i)
            reasons << Texts::tr("line %1 %2").arg(skipped.at(i).line).arg(skipped.at(i).reason);
        if (skipped.size() > reasonsShown)
            reasons << Texts::tr("%1 more").arg(skipped.size() - reasonsShown);
        text += QStringLiteral(": ") + reasons.join(QStringLiteral("; "));
    }
    text += QLatin1Char(')');
    if (!warning.isEmpty())
        text += QStringLiteral("\r\n\r\n") + warning;
    return text;
}

ImportPlan planCsvImport(const ConsoleProfile& profile, const QStringList& existingEntries, const QByteArray& csv)
{
    ImportPlan plan;
    const CsvTable table = readCsvBytes(csv);
    if (!table.ok) {
        plan.error = table.error;
        return plan;
    }
    if (table.records.isEmpty()) {
        plan.error = Texts::tr("The file is empty: it needs a header row with a \"Title\" column.");
        return plan;
    }
    const QStringList header = table.records.constFirst().fields;
    auto column = [&](const QString& name) {
        for (qsizetype i = 0; i < header.size(); ++i) {
            QString h = header.at(i).trimmed();
            if (h.compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        }
        return -1;
    };
    const int titleColumn = column(QStringLiteral("Title"));
    if (titleColumn < 0) {
        plan.error = Texts::tr("The first row has no \"Title\" column, so no game can be read. The first row "
                               "names the columns: Title, and any of Publisher, Note, Condition.");
        return plan;
    }
    const int publisherColumn = column(QStringLiteral("Publisher"));
    const int noteColumn = column(QStringLiteral("Note"));
    const int conditionColumn = column(QStringLiteral("Condition"));
    const int consoleColumn = column(QStringLiteral("Console"));
    const int entryColumn = column(QStringLiteral("Entry"));
    plan.warning = table.warning;

    const QSet<QString> existing(existingEntries.cbegin(), existingEntries.cend());
    for (qsizetype r = 1; r < table.records.size(); ++r) {
        const CsvRecord& record = table.records.at(r);
        auto cell = [&](int c) {
            return c >= 0 && c < record.fields.size() ? oneLine(restoredCsvCell(record.fields.at(c))) : QString();
        };
        auto skip = [&](const QString& reason) { plan.skipped.append({record.line, reason}); };

        bool extra = false;
        for (qsizetype c = header.size(); c < record.fields.size(); ++c)
            extra = extra || !record.fields.at(c).isEmpty();
        if (extra) {
            skip(Texts::tr("has more fields than the header"));
            continue;
        }
        if (!namesConsole(cell(consoleColumn), profile)) {
            skip(Texts::tr("is for another console (%1)").arg(cell(consoleColumn).trimmed()));
            continue;
        }
        EntryFields f;
        f.title = cell(titleColumn);
        f.publisher = cell(publisherColumn);
        f.note = cell(noteColumn);
        // The list's own line, when the fields beside it are still the ones it was exported with.
        const QString exported = exportedEntry(cell(entryColumn), f, cell(conditionColumn), profile);
        if (!exported.isEmpty()) {
            const EncodeResult encoded = encodeCp1252(exported);
            if (!encoded.ok) {
                skip(Texts::tr("holds \"%1\", which the list cannot store").arg(encoded.badCharacter));
                continue;
            }
            if (existing.contains(exported))
                ++plan.alreadyInList;
            else
                plan.entries.append(exported);
            continue;
        }
        if (f.title.trimmed().isEmpty()) {
            skip(Texts::tr("has no title"));
            continue;
        }
        const QString condition = cell(conditionColumn);
        if (!condition.trimmed().isEmpty()) {
            f.condition = matchConditionLabel(condition, profile);
            if (f.condition.isEmpty()) {
                skip(Texts::tr("has a condition this console does not have (\"%1\")")
                         .arg(condition.trimmed()));
                continue;
            }
        }
        const QString entry = composeFields(f);
        const EncodeResult encoded = encodeCp1252(entry);
        if (!encoded.ok) {
            skip(Texts::tr("holds \"%1\", which the list cannot store").arg(encoded.badCharacter));
            continue;
        }
        if (existing.contains(entry)) {
            ++plan.alreadyInList;
            continue;
        }
        plan.entries.append(entry);
    }
    plan.ok = true;
    return plan;
}

} // namespace tallyvault
