// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target over the import users run ("Import collection…", "Import CSV…" and
// tallyvault --import all plan through planCollectionImportBytes) and the CSV reader under it.
// Any bytes are planned without a crash, on the home tab, on a console's tab and as a list
// file; every promise a plan makes is checked, and a broken one traps so libFuzzer keeps the
// input.

#include "CollectionCsv.h"
#include "CollectionImport.h"
#include "ConsoleProfile.h"
#include "Csv.h"
#include "FuzzCheck.h"
#include "ImportText.h"
#include "TextEncoding.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

using namespace tallyvault;

namespace {

// A readable table written back and read again is the same table.
void checkCsvReader(const QByteArray& bytes)
{
    const CsvTable table = readCsvBytes(bytes);
    if (!table.ok) {
        CHECK(table.errorLine >= 1);
        CHECK(table.records.isEmpty());
        return;
    }
    int line = 0;
    QList<QStringList> records;
    for (const CsvRecord& r : table.records) {
        CHECK(r.line > line); // records start on later and later lines
        CHECK(!r.fields.isEmpty());
        line = r.line;
        records.append(r.fields);
    }
    for (const QChar delimiter : {QLatin1Char(','), QLatin1Char(';'), QLatin1Char('\t')}) {
        const CsvTable again = parseCsv(csvText(records, delimiter), delimiter);
        CHECK(again.ok);
        CHECK(again.records.size() == records.size());
        for (qsizetype i = 0; i < records.size(); ++i)
            CHECK(again.records.at(i).fields == records.at(i));
    }
}

ExistingLists listsOf(const CollectionImportPlan& plan)
{
    ExistingLists lists;
    for (const ConsoleImport& c : plan.consoles)
        lists.insert(c.code, c.entries);
    return lists;
}

// What every plan promises, whatever the file held.
void checkPlan(const CollectionImportPlan& plan, const ImportOptions& options)
{
    if (!plan.ok) {
        CHECK(!plan.error.isEmpty());
        CHECK(plan.consoles.isEmpty());
        return;
    }
    CHECK(plan.error.isEmpty());
    // Every row is added or skipped with its reason.
    CHECK(plan.toAdd() + plan.skippedCount() == plan.rows);
    qsizetype lastTab = -1;
    for (const ConsoleImport& c : plan.consoles) {
        const ConsoleProfile* profile = profileByCode(c.code);
        CHECK(profile);
        const qsizetype tab = profile - consoleProfiles().data();
        CHECK(tab > lastTab); // each console once, in tab order
        lastTab = tab;
        if (!options.console.isEmpty())
            CHECK(c.code == options.console);
        CHECK(c.matched <= c.entries.size());
        CHECK(c.alreadyInList == 0); // planned against empty lists
        for (const QString& entry : c.entries) {
            CHECK(!entry.trimmed().isEmpty());
            CHECK(!entry.contains(QLatin1Char('\r')) && !entry.contains(QLatin1Char('\n')));
            CHECK(encodeCp1252(entry).ok);
        }
    }
    for (const SkipGroup& g : plan.skipped) {
        CHECK(!g.reason.isEmpty());
        CHECK(!g.lines.isEmpty());
    }
}

// Importing the same file again adds nothing: each row it added is now a copy the list holds.
void checkAgainAddsNothing(const QByteArray& bytes, const CollectionImportPlan& plan, const ImportOptions& options)
{
    if (!plan.ok)
        return;
    const CollectionImportPlan again = planCollectionImportBytes(bytes, listsOf(plan), options);
    CHECK(again.ok);
    CHECK(again.toAdd() == 0);
    qsizetype held = 0;
    for (const ConsoleImport& c : again.consoles)
        held += c.alreadyInList;
    CHECK(held == plan.toAdd());
}

// The entries a plan adds, exported as the program's spreadsheet and imported back on their
// console's tab, come back exactly: an export imported back gives every entry.
void checkExportRoundTrip(const CollectionImportPlan& plan)
{
    for (const ConsoleImport& c : plan.consoles) {
        if (c.entries.isEmpty())
            continue;
        const ConsoleProfile& profile = *profileByCode(c.code);
        const QByteArray exported = collectionCsvBytes(collectionCsvRows(profile, c.entries));
        // Entries thick with control characters make a file the import refuses as binary, as
        // it refuses any such file; the promise is for text.
        if (!decodeImportBytes(exported).ok)
            continue;
        ImportOptions o;
        o.console = c.code;
        o.fileName = QStringLiteral("export.csv");
        const CollectionImportPlan back = planCollectionImportBytes(exported, {}, o);
        CHECK(back.ok);
        CHECK(back.consoles.size() == 1);
        CHECK(back.consoles.at(0).entries == c.entries);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    checkCsvReader(bytes);

    ImportOptions home; // "Import collection…": every row to the console it names
    home.fileName = QStringLiteral("collection.csv");
    ImportOptions tab; // "Import CSV…" on the Genesis tab
    tab.console = QStringLiteral("GEN");
    tab.fileName = QStringLiteral("collection.csv");
    ImportOptions listFile; // a list file of the program, its console by its name
    listFile.fileName = QStringLiteral("SMSbackup.txt");
    for (const ImportOptions& options : {home, tab, listFile}) {
        const CollectionImportPlan plan = planCollectionImportBytes(bytes, {}, options);
        checkPlan(plan, options);
        checkAgainAddsNothing(bytes, plan, options);
        if (plan.ok && !plan.columnsUnknown)
            checkExportRoundTrip(plan);
    }
    return 0;
}
