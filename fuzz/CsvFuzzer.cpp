// libFuzzer target over the CSV reader and the import built on it: any bytes at all are read
// without a crash, a readable table written back and read again is the same table, and an
// import adds only entries a list can store, each on one line.

#include "CollectionCsv.h"
#include "ConsoleProfile.h"
#include "Csv.h"
#include "TextEncoding.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

using namespace tallyvault;

#define CHECK(condition)                                                                                     \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            __builtin_trap();                                                                                \
    } while (false)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const CsvTable table = readCsvBytes(bytes);
    if (table.ok) {
        int line = 0;
        QList<QStringList> records;
        for (const CsvRecord& r : table.records) {
            CHECK(r.line > line); // records start on later and later lines
            CHECK(!r.fields.isEmpty());
            line = r.line;
            records.append(r.fields);
        }
        for (const QChar delimiter : {QLatin1Char(','), QLatin1Char(';')}) {
            const CsvTable again = parseCsv(csvText(records, delimiter), delimiter);
            CHECK(again.ok);
            CHECK(again.records.size() == records.size());
            for (qsizetype i = 0; i < records.size(); ++i)
                CHECK(again.records.at(i).fields == records.at(i));
        }
    } else {
        CHECK(table.errorLine >= 1);
        CHECK(table.records.isEmpty());
    }

    const ImportPlan plan = planCsvImport(consoleProfiles().constFirst(), {}, bytes);
    if (!table.ok)
        CHECK(!plan.ok);
    for (const QString& entry : plan.entries) {
        CHECK(!entry.contains(QLatin1Char('\r')) && !entry.contains(QLatin1Char('\n')));
        CHECK(encodeCp1252(entry).ok);
    }
    if (!plan.ok)
        CHECK(plan.entries.isEmpty());
    return 0;
}
