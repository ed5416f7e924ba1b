// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CollectionImport.h"

#include "CatalogueIndex.h"
#include "CatalogueMatcher.h"
#include "CollectionCsv.h"
#include "CollectionList.h"
#include "CollectionStore.h"
#include "ConditionWords.h"
#include "ConsoleNames.h"
#include "CopyDetails.h"
#include "ConsoleProfile.h"
#include "Csv.h"
#include "GameKey.h"
#include "ImportText.h"
#include "NewEntry.h"
#include "Ownership.h"
#include "TextEncoding.h"
#include "TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>
#include <memory>

namespace tallyvault {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CollectionImport)
};

const QChar bulletChar(0x2022);
const QString bar = QStringLiteral(" | ");

// Cells that stand for "nothing here" in collectors' files.
bool isPlaceholder(const QString& cell)
{
    if (cell.size() > 9)
        return false;
    static const QStringList words {QStringLiteral("n/a"), QStringLiteral("na"), QStringLiteral("-"),
        QStringLiteral("--"), QStringLiteral("none"), QStringLiteral("unknown"), QStringLiteral("?"),
        QStringLiteral("null"), QStringLiteral("(none)"), QStringLiteral("n.a.")};
    return words.contains(cell, Qt::CaseInsensitive);
}

QString cleanCell(const QString& cell)
{
    const QString c = oneLine(decodeHtmlEntities(cell)).trimmed();
    return isPlaceholder(c) ? QString() : c;
}

// Status words of a row that is not (or no longer) owned.
bool isNotOwned(const QString& status)
{
    const QString s = status.simplified().toCaseFolded();
    if (s.isEmpty())
        return false;
    static const QStringList words {QStringLiteral("wishlist"), QStringLiteral("wish list"),
        QStringLiteral("wish-list"), QStringLiteral("wish"), QStringLiteral("wanted"), QStringLiteral("want"),
        QStringLiteral("want to buy"), QStringLiteral("looking for"), QStringLiteral("not owned"),
        QStringLiteral("sold"), QStringLiteral("no"), QStringLiteral("false"), QStringLiteral("0"),
        QStringLiteral("preordered"), QStringLiteral("pre-ordered"), QStringLiteral("on order"),
        QStringLiteral("traded"), QStringLiteral("given away")};
    if (words.contains(s))
        return true;
    return s.contains(QLatin1String("wish")) || s.startsWith(QLatin1String("want"));
}

// Status words that only say the row is owned: nothing for the note.
bool saysOwned(const QString& status)
{
    static const QStringList words {QStringLiteral("owned"), QStringLiteral("own"), QStringLiteral("yes"),
        QStringLiteral("y"), QStringLiteral("true"), QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("have"),
        QStringLiteral("got"), QStringLiteral("in collection"), QStringLiteral("collection"), QStringLiteral("owned it"),
        QStringLiteral("\u2713"), QStringLiteral("\u2714")};
    return words.contains(status.simplified().toCaseFolded());
}

QString rowText(const QStringList& fields, QChar delimiter)
{
    QString text = csvText({fields}, delimiter);
    text.chop(2); // the record's CR LF
    return text;
}

// The console a list file's name gives: "GEN.txt", "GENbackup.txt".
QString listFileConsole(const QString& fileName)
{
    static const QRegularExpression name(QStringLiteral("^(SMS|GEN|SAT|DC|GG|PICO)(backup)?\\.txt$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = name.match(fileName);
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

bool startsLikeListFile(const QString& text)
{
    for (const QString& line : splitEntries(text.left(4096))) {
        const QString t = line.trimmed();
        if (!t.isEmpty())
            return t.startsWith(bulletChar);
    }
    return false;
}

QString blockPrefix(const CatalogueIndex& catalogue, int block)
{
    return block > 0 && block < catalogue.blocks().size() ? catalogue.blocks().at(block).titlePrefix
                                                          : QString();
}

// The catalogue row a file's title names within a block, or -1: the one rule that relates a
// typed or imported title to the catalogue.
TitleMatch matchTitle(const QString& code, const QString& title, int block, const QString& publisher)
{
    return CatalogueMatcher::forConsole(code).matchFit(title, block, publisher);
}

// The title without the bracketed groups at its end; their words go to `about`.
QString withoutTrailingBrackets(const QString& title, QStringList* about)
{
    QString t = title.trimmed();
    while (t.endsWith(QLatin1Char(')')) || t.endsWith(QLatin1Char(']'))) {
        const QChar open = t.endsWith(QLatin1Char(')')) ? QLatin1Char('(') : QLatin1Char('[');
        const qsizetype at = t.lastIndexOf(open);
        if (at <= 0)
            break;
        about->prepend(t.mid(at + 1, t.size() - at - 2).trimmed());
        t = t.left(at).trimmed();
    }
    return t;
}

// One console's part of the plan, with what its list holds, so that a game is counted once.
struct ConsoleState {
    const ConsoleProfile* profile = nullptr;
    const CatalogueIndex* catalogue = nullptr;
    QHash<GameKey, int> held; // copies of each game the list holds
    QHash<GameKey, int> absorbed; // file rows counted against what the list holds
    ConsoleImport out;
    bool hasRows = false;
};

class Planner {
public:
    Planner(const ExistingLists& existing, const ImportOptions& options)
        : m_existing(existing)
        , m_options(options)
    {
    }

    CollectionImportPlan plan(const QString& text);

private:
    void planListFile(const QString& text);
    void planCsv(const QString& text);
    ConsoleState& state(const QString& code);
    void skip(const QString& reason, int line, const QString& text);
    // Adds an entry, or counts it as already in the list; false when the list cannot store it.
    void add(const QString& code, const NewEntry& made, int line, const std::function<QString()>& text);

    const ExistingLists& m_existing;
    const ImportOptions& m_options;
    CollectionImportPlan m_plan;
    QHash<QString, std::shared_ptr<ConsoleState>> m_states;
    QHash<QString, qsizetype> m_groupOf;
    // A file names few platforms and conditions, each on many rows: each is read once.
    QHash<QString, std::optional<ConsolePlace>> m_places;
    QHash<QString, QString> m_labels;
};

ConsoleState& Planner::state(const QString& code)
{
    std::shared_ptr<ConsoleState>& s = m_states[code];
    if (!s) {
        s = std::make_shared<ConsoleState>();
        s->profile = profileByCode(code);
        s->catalogue = &CatalogueIndex::forConsole(code);
        const QStringList entries = m_existing.value(code);
        const Ownership owned(*s->catalogue, entries);
        for (qsizetype i = 0; i < entries.size(); ++i)
            if (!entries.at(i).trimmed().isEmpty()) // a blank line is no entry
                ++s->held[GameKey::of(owned.rowOfEntry(i), entries.at(i))];
        s->out.code = code;
    }
    s->hasRows = true;
    return *s;
}

void Planner::skip(const QString& reason, int line, const QString& text)
{
    auto it = m_groupOf.find(reason);
    if (it == m_groupOf.end()) {
        it = m_groupOf.insert(reason, m_plan.skipped.size());
        m_plan.skipped.append(SkipGroup {reason, {}});
    }
    m_plan.skipped[*it].lines.append(SkippedLine {line, text});
}

void Planner::add(const QString& code, const NewEntry& made, int line, const std::function<QString()>& text)
{
    ConsoleState& s = state(code);
    if (made.problem != NewEntry::Problem::None) {
        skip(made.badCharacter.isEmpty()
                 ? Texts::tr("holds a character the list cannot store")
                 : Texts::tr("holds \"%1\", a character the list cannot store").arg(made.badCharacter),
             line, text());
        return;
    }
    const GameKey key = GameKey::of(*s.catalogue, made.entry);
    if (!m_options.furtherCopies) {
        int& used = s.absorbed[key];
        if (used < s.held.value(key)) {
            ++used;
            ++s.out.alreadyInList;
            skip(Texts::tr("already in your %1 list").arg(s.profile->tabCaption), line, text());
            return;
        }
    }
    s.out.entries.append(made.entry);
    if (key.row() >= 0)
        ++s.out.matched;
}

void Planner::planListFile(const QString& text)
{
    QString code = listFileConsole(m_options.fileName);
    if (!code.isEmpty() && !m_options.console.isEmpty() && code != m_options.console) {
        m_plan.error = Texts::tr("\"%1\" is the %2 list. Import it on that console's tab, or with \"Import "
                                 "collection\u2026\" on the home tab.")
                           .arg(m_options.fileName, profileByCode(code)->tabCaption);
        return;
    }
    if (code.isEmpty())
        code = m_options.console;
    if (code.isEmpty()) {
        m_plan.error = Texts::tr(
            "This is a games list, but its name does not say which console it belongs to. Import it "
            "on that console's tab, or name it after the console (for example GEN.txt).");
        return;
    }
    const QStringList lines = splitEntries(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& entry = lines.at(i);
        if (entry.trimmed().isEmpty())
            continue;
        ++m_plan.rows;
        NewEntry made;
        const EncodeResult encoded = encodeCp1252(entry);
        if (!encoded.ok) {
            made.problem = NewEntry::Problem::UnstorablePicker;
            made.badCharacter = encoded.badCharacter;
        }
        made.entry = entry;
        add(code, made, int(i + 1), [&entry] { return entry; });
    }
}

void Planner::planCsv(const QString& text)
{
    const QChar delimiter = detectCsvDelimiter(text);
    const CsvTable table = parseCsv(text, delimiter);
    if (!table.ok) {
        m_plan.error = table.error;
        return;
    }
    if (table.records.isEmpty()) {
        m_plan.error = Texts::tr(
            "The file is empty: it needs a header row naming its columns (such as Title, Platform).");
        return;
    }
    QStringList header = table.records.constFirst().fields;
    for (QString& h : header)
        h = h.trimmed();
    m_plan.header = header;
    const bool ownFormat = isCollectionCsvHeader(header);
    QList<ColumnRole> roles = m_options.columns;
    if (roles.isEmpty())
        for (const QString& h : std::as_const(header))
            roles << columnRole(h);
    while (roles.size() < header.size())
        roles << ColumnRole::None;
    m_plan.roles = roles;
    for (qsizetype r = 1; r < table.records.size() && m_plan.sample.size() < 5; ++r)
        m_plan.sample.append(table.records.at(r).fields);

    const auto columnOf = [&roles](ColumnRole role) { return int(roles.indexOf(role)); };
    const int titleColumn = columnOf(ColumnRole::Title);
    const int consoleColumn = columnOf(ColumnRole::Console);
    const QString found = header.join(QStringLiteral(", "));
    if (titleColumn < 0) {
        m_plan.columnsUnknown = true;
        m_plan.error
            = Texts::tr("No column of the first row names the games' titles (such as \"Title\", \"Name\" or "
                        "\"Game\"). The columns found: %1.")
                  .arg(found);
        return;
    }
    if (consoleColumn < 0 && m_options.console.isEmpty()) {
        m_plan.columnsUnknown = true;
        m_plan.consoleUnknown = true;
        m_plan.error = Texts::tr(
            "No column of the first row names the console (such as \"Console\" or \"Platform\"), so "
            "the rows cannot be put on their tabs. The columns found: %1. Import the file on a "
            "console's tab (\"Import CSV\u2026\" on its Resources page) to add every row to that console.")
                           .arg(found);
        return;
    }
    // Several columns may say what is in the box ("completeness" and a grade "condition"):
    // the first whose words name a label gives it, the others' words go into the note.
    QList<int> conditionColumns;
    for (int c = 0; c < roles.size(); ++c)
        if (roles.at(c) == ColumnRole::Condition)
            conditionColumns << c;
    std::stable_sort(conditionColumns.begin(), conditionColumns.end(), [&header](int a, int b) {
        const auto rank = [&header](int c) {
            return header.at(c).contains(QLatin1String("complete"), Qt::CaseInsensitive) ? 0 : 1;
        };
        return rank(a) < rank(b);
    });

    for (qsizetype r = 1; r < table.records.size(); ++r) {
        const CsvRecord& record = table.records.at(r);
        const QStringList& fields = record.fields;
        const auto raw = [&fields](int c) { return c >= 0 && c < fields.size() ? fields.at(c) : QString(); };
        const auto cell = [&raw](int c) { return cleanCell(raw(c)); };
        const auto column = [&](ColumnRole role) { return cell(columnOf(role)); };
        // The row as the file has it, made only for a row that is skipped.
        const auto textOf = [&fields, delimiter] { return rowText(fields, delimiter); };
        if (std::all_of(
                fields.cbegin(), fields.cend(), [](const QString& f) { return f.trimmed().isEmpty(); }))
            continue; // a row of empty cells is no row
        ++m_plan.rows;
        bool extra = false;
        for (qsizetype c = header.size(); c < fields.size(); ++c)
            extra = extra || !fields.at(c).trimmed().isEmpty();
        if (extra) {
            skip(Texts::tr("has more fields than the header"), record.line, textOf());
            continue;
        }

        // Which console, and on the Genesis which block.
        QString code = m_options.console;
        int block = -1;
        QString region;
        if (consoleColumn >= 0) {
            const QString platform = cell(consoleColumn);
            if (platform.isEmpty()) {
                if (code.isEmpty()) {
                    skip(Texts::tr("names no console"), record.line, textOf());
                    continue;
                }
            } else {
                auto known = m_places.constFind(platform);
                if (known == m_places.cend())
                    known = m_places.insert(platform, consolePlace(platform));
                const std::optional<ConsolePlace>& place = *known;
                if (!place || place->code.isEmpty()) {
                    skip(Texts::tr("another platform (%1)").arg(platform), record.line, textOf());
                    continue;
                }
                if (!code.isEmpty() && place->code != code) {
                    skip(Texts::tr("another console (%1)").arg(platform), record.line, textOf());
                    continue;
                }
                code = place->code;
                block = place->block;
                region = place->region;
            }
        }
        const ConsoleProfile& profile = *profileByCode(code);

        if (ownFormat) {
            // The program's own spreadsheet comes back exactly as it went out.
            NewEntry made;
            made.entry = collectionCsvEntry(profile, fields);
            if (made.entry.isEmpty()) {
                skip(Texts::tr("has no title"), record.line, textOf());
                continue;
            }
            const EncodeResult encoded = encodeCp1252(made.entry);
            if (!encoded.ok) {
                made.problem = NewEntry::Problem::UnstorableNote;
                made.badCharacter = encoded.badCharacter;
            }
            add(code, made, record.line, textOf);
            continue;
        }

        QString title = column(ColumnRole::Title);
        if (title.startsWith(bulletChar))
            title = title.mid(1).trimmed();
        if (title.isEmpty()) {
            skip(Texts::tr("has no title"), record.line, textOf());
            continue;
        }
        const QString status = column(ColumnRole::Status);
        if (isNotOwned(status)) {
            skip(Texts::tr("not owned (%1)").arg(status), record.line, textOf());
            continue;
        }
        const QString publisher = column(ColumnRole::Publisher);

        // Everything a collector's row says that our line can hold goes into its note: a
        // status such as "beaten" or "loaned" too.
        CopyDetails note;
        using Field = CopyDetails::Field;
        if (const QString n = column(ColumnRole::Notes); !n.isEmpty())
            note.append(Field::Note, n);
        if (!status.isEmpty() && !saysOwned(status))
            note.append(Field::Note, status);
        if (region.isEmpty()) {
            const QString regionCell = column(ColumnRole::Region);
            const std::optional<QString> named = regionName(regionCell);
            region = named ? *named : regionCell;
        }
        if (!region.isEmpty())
            note.append(Field::Region, region);
        if (const QString edition = column(ColumnRole::Edition); !edition.isEmpty())
            note.append(Field::Edition, edition);
        QString label;
        for (int c : std::as_const(conditionColumns)) {
            const QString words = cell(c);
            if (words.isEmpty())
                continue;
            QString l;
            if (label.isEmpty()) {
                const QString key = code + QLatin1Char('\t') + words;
                auto known = m_labels.constFind(key);
                if (known == m_labels.cend())
                    known = m_labels.insert(key, conditionLabelFor(words, profile));
                l = *known;
            }
            if (!l.isEmpty())
                label = l;
            else
                note.append(Field::Note, words);
        }
        const QString boxCell = column(ColumnRole::HasBox);
        const QString manualCell = column(ColumnRole::HasManual);
        const std::optional<bool> box = flagValue(boxCell);
        const std::optional<bool> manual = flagValue(manualCell);
        if (label.isEmpty())
            label = conditionFromFlags(box, manual, profile);
        if (!box && !boxCell.isEmpty())
            note.append(Field::Box, boxCell);
        if (!manual && !manualCell.isEmpty())
            note.append(Field::Manual, manualCell);
        if (const QString paid = column(ColumnRole::PricePaid); !paid.isEmpty())
            note.append(Field::Paid, paid);
        if (const QString date = column(ColumnRole::PurchaseDate); !date.isEmpty())
            note.append(Field::Bought, date);

        // A catalogue game is written as the picker writes it, so that it owns its row.
        ConsoleState& s = state(code);
        const TitleMatch asWritten = matchTitle(code, title, block, publisher);
        qsizetype row = asWritten.row;
        if (row < 0 || asWritten.fit != TitleFit::Whole) {
            // "Title (USA)", "Title [Rev A]": the brackets at the end are about the copy, not
            // the game; a region among them is noted as such, the rest kept in the note. Tried
            // before a longer form of the title, which would drop them unread.
            QStringList about;
            const QString bare = withoutTrailingBrackets(title, &about);
            const qsizetype bareRow
                = bare != title && !bare.isEmpty() ? matchTitle(code, bare, block, publisher).row : -1;
            if (bareRow >= 0) {
                row = bareRow;
                for (const QString& words : std::as_const(about)) {
                    const std::optional<QString> named = regionName(words);
                    if (!named)
                        note.append(Field::Note, words);
                    else if (!named->isEmpty() && !note.text().split(QStringLiteral(", ")).contains(*named))
                        note.append(Field::Region, *named);
                }
            }
        }
        QString picked;
        if (row >= 0) {
            picked = s.catalogue->text(row);
        } else {
            const QString prefix = blockPrefix(*s.catalogue, block);
            if (!prefix.isEmpty() && !title.startsWith(prefix, Qt::CaseInsensitive))
                title = prefix + title;
            picked = QString(bulletChar) + QLatin1Char(' ') + title;
            // A game of the user's own keeps its publisher's place, empty or not, when a note
            // follows: the note must read back as the note, not as the publisher.
            if (!publisher.isEmpty() || !note.text().isEmpty())
                picked += bar + publisher;
        }
        // A character the list cannot hold ("Ōkami", "‟") is written in its nearest spelling,
        // and the preview names the row; one with none (Japanese) refuses the row.
        const QString noteText = note.text();
        const QString storablePicked = nearestCp1252(picked);
        const QString storableNote = nearestCp1252(noteText);
        const NewEntry made = makeNewEntry(
            storablePicked, storableNote, label.isEmpty() ? QStringList() : QStringList {label});
        const qsizetype added = s.out.entries.size();
        add(code, made, record.line, textOf);
        if (s.out.entries.size() > added && (storablePicked != picked || storableNote != noteText))
            m_plan.respelled.append(RespelledLine {record.line, textOf(), made.entry});
    }
}

CollectionImportPlan Planner::plan(const QString& text)
{
    if (!listFileConsole(m_options.fileName).isEmpty() || startsLikeListFile(text))
        planListFile(text);
    else
        planCsv(text);
    if (!m_plan.error.isEmpty())
        return m_plan;
    for (const ConsoleProfile& p : consoleProfiles()) {
        const auto it = m_states.constFind(p.code);
        if (it != m_states.cend() && (*it)->hasRows)
            m_plan.consoles.append((*it)->out);
    }
    m_plan.ok = true;
    return m_plan;
}

// The first line numbers of a group and how many more: a file of a million rows of another
// platform gives one short line, not megabytes of numbers.
QString lineNumbers(const QList<SkippedLine>& lines)
{
    constexpr qsizetype shown = 20;
    QStringList numbers;
    for (qsizetype i = 0; i < lines.size() && i < shown; ++i)
        numbers << QString::number(lines.at(i).line);
    const QString first = numbers.join(QStringLiteral(", "));
    if (lines.size() <= shown)
        return first;
    return Texts::tr("%1 and %2 more").arg(first).arg(lines.size() - shown);
}

} // namespace

qsizetype CollectionImportPlan::toAdd() const
{
    qsizetype n = 0;
    for (const ConsoleImport& c : consoles)
        n += c.entries.size();
    return n;
}

qsizetype CollectionImportPlan::skippedCount() const
{
    qsizetype n = 0;
    for (const SkipGroup& g : skipped)
        n += g.lines.size();
    return n;
}

QStringList CollectionImportPlan::consoleLines(bool commandLine) const
{
    QStringList lines;
    for (const ConsoleImport& c : consoles) {
        if (commandLine) {
            lines << c.code.leftJustified(4) + QLatin1Char(' ')
                    + Texts::tr("%1 added (%2 matched to the catalogue), %3 already in your list")
                          .arg(c.entries.size())
                          .arg(c.matched)
                          .arg(c.alreadyInList);
        } else {
            lines << Texts::tr("%1: %2 to add (%3 matched to the catalogue), %4 already in your list")
                         .arg(profileByCode(c.code)->tabCaption)
                         .arg(c.entries.size())
                         .arg(c.matched)
                         .arg(c.alreadyInList);
        }
    }
    return lines;
}

QStringList CollectionImportPlan::doneLines() const
{
    QStringList lines;
    for (const ConsoleImport& c : consoles)
        lines << profileByCode(c.code)->tabCaption + QStringLiteral(": ")
                + Texts::tr("%1 added (%2 matched to the catalogue), %3 already in your list")
                      .arg(c.entries.size())
                      .arg(c.matched)
                      .arg(c.alreadyInList);
    return lines;
}

QStringList CollectionImportPlan::skippedLines(bool withText) const
{
    QStringList lines;
    if (skipped.isEmpty())
        return lines;
    const qsizetype all = skippedCount();
    lines << (all == 1 ? Texts::tr("Skipped 1 row:") : Texts::tr("Skipped %1 rows:").arg(all));
    for (const SkipGroup& g : skipped) {
        const qsizetype n = g.lines.size();
        lines << QStringLiteral("  ")
                + (n == 1 ? Texts::tr("%1: 1 row").arg(g.reason)
                          : Texts::tr("%1: %2 rows").arg(g.reason).arg(n));
        if (withText) {
            for (const SkippedLine& l : g.lines)
                lines << QStringLiteral("    ") + Texts::tr("line %1: %2").arg(l.line).arg(l.text);
        } else {
            lines << QStringLiteral("    ") + Texts::tr("lines %1").arg(lineNumbers(g.lines));
        }
    }
    return lines;
}

QStringList CollectionImportPlan::respelledLines(bool withText) const
{
    QStringList lines;
    if (respelled.isEmpty())
        return lines;
    lines << (respelled.size() == 1
                  ? Texts::tr("Written in the nearest spelling the list can hold, 1 row:")
                  : Texts::tr("Written in the nearest spelling the list can hold, %1 rows:").arg(respelled.size()));
    if (!withText) {
        QList<SkippedLine> numbers;
        for (const RespelledLine& r : respelled)
            numbers.append(SkippedLine {r.line, r.text});
        lines << QStringLiteral("    ") + Texts::tr("lines %1").arg(lineNumbers(numbers));
        return lines;
    }
    for (const RespelledLine& r : respelled)
        lines << QStringLiteral("    ") + Texts::tr("line %1: %2").arg(r.line).arg(r.text)
              << QStringLiteral("      ") + Texts::tr("written as: %1").arg(r.written);
    return lines;
}

CollectionImportPlan planCollectionImport(
    const QString& text, const ExistingLists& existing, const ImportOptions& options)
{
    return Planner(existing, options).plan(text);
}

CollectionImportPlan planCollectionImportBytes(
    const QByteArray& bytes, const ExistingLists& existing, const ImportOptions& options)
{
    const ImportText file = decodeImportBytes(bytes);
    if (!file.ok) {
        CollectionImportPlan refused;
        refused.error = file.error;
        return refused;
    }
    CollectionImportPlan plan = planCollectionImport(file.text, existing, options);
    plan.warning = file.warning;
    return plan;
}

CollectionImportPlan planCollectionImportFile(const QString& path, const ImportOptions& options)
{
    const QString shown = QDir::toNativeSeparators(path);
    QString error;
    const std::optional<QByteArray> bytes = readFileBytes(path, error);
    if (!bytes) {
        CollectionImportPlan refused;
        refused.error = Texts::tr("\"%1\" cannot be imported. %2").arg(shown, error);
        return refused;
    }
    ExistingLists existing;
    QHash<QString, QString> unreadable;
    for (const ConsoleProfile& p : consoleProfiles()) {
        const QString list = collectionFilePath(p);
        const QFileInfo info(list);
        if (!info.exists() && !info.isSymLink())
            continue;
        const ReadResult read = readTextFile(list);
        if (read.ok)
            existing.insert(p.code, splitEntries(read.text));
        else
            unreadable.insert(p.code, read.error);
    }
    ImportOptions o = options;
    if (o.fileName.isEmpty())
        o.fileName = QFileInfo(path).fileName();
    CollectionImportPlan plan = planCollectionImportBytes(*bytes, existing, o);
    if (!plan.ok) {
        plan.error = Texts::tr("\"%1\" cannot be imported. %2").arg(shown, plan.error);
        return plan;
    }
    for (const ConsoleImport& c : std::as_const(plan.consoles)) {
        if (unreadable.contains(c.code)) {
            plan.ok = false;
            plan.error = Texts::tr(
                "%1\n\nNothing was imported: the list's games cannot be compared with the file's.")
                             .arg(unreadable.value(c.code));
            return plan;
        }
    }
    return plan;
}

ImportWriteResult writeCollectionImport(const CollectionImportPlan& plan)
{
    ImportWriteResult result;
    QStringList pending;
    for (const ConsoleImport& c : plan.consoles)
        if (!c.entries.isEmpty())
            pending << profileByCode(c.code)->tabCaption;
    for (const ConsoleImport& c : plan.consoles) {
        if (c.entries.isEmpty())
            continue;
        const ConsoleProfile& profile = *profileByCode(c.code);
        const auto fail = [&](const QString& why) {
            QStringList written;
            for (const QString& code : std::as_const(result.written))
                written << profileByCode(code)->tabCaption;
            result.error = why;
            result.error += QStringLiteral("\n\n")
                + (written.isEmpty()
                        ? Texts::tr("No list was changed.")
                        : Texts::tr("Written before this: %1. Not written: %2.")
                              .arg(written.join(QStringLiteral(", ")), pending.join(QStringLiteral(", "))));
            return result;
        };
        // The rows go into what the file holds now, not what it held when the plan was made.
        const QString path = collectionFilePath(profile);
        const QFileInfo info(path);
        QStringList current;
        if (info.exists() || info.isSymLink()) {
            const ReadResult read = readTextFile(path);
            if (!read.ok)
                return fail(read.error);
            current = splitEntries(read.text);
        }
        CollectionList list;
        list.fill(current + c.entries);
        const WriteResult written = rewriteCollectionFile(profile, list);
        if (!written.ok)
            return fail(written.error);
        result.written << c.code;
        pending.removeOne(profile.tabCaption);
    }
    result.ok = true;
    return result;
}

} // namespace tallyvault
