// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppSettings.h"
#include "BackupHistory.h"
#include "BackupStore.h"
#include "CatalogueRegions.h"
#include "Clock.h"
#include "ConsoleProfile.h"
#include "PriceGuide.h"
#include "TestEnvironment.h"
#include "ValueHistory.h"

#include <QFile>
#include <QTest>

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

namespace {
const QByteArray header = "date,console,region,owned-value-cents,to-complete-value-cents,priced,currency\r\n";

// A guide's rows: "Sega Genesis,Sonic The Hedgehog,$4.50".
PriceGuideLoad guide(const QByteArray& rows, const char* date)
{
    return readPriceGuide("console-name,product-name,loose-price\r\n" + rows, QString::fromLatin1(date));
}

// Loads a guide as "Load price guide…" and --prices do: kept, then recorded.
void load(const PriceGuideLoad& g)
{
    QVERIFY2(g.ok, qPrintable(g.error));
    QVERIFY(keepPriceGuide(g).ok);
    const WriteResult r = recordValueHistory();
    QVERIFY2(r.ok, qPrintable(r.error));
}

// The six consoles' rows of one date, Genesis as given, the others worth nothing.
QByteArray day(const char* date, const QByteArray& genesis)
{
    QByteArray out;
    for (const char* code : {"SMS", "GEN", "SAT", "DC", "GG", "PICO"})
        out += QByteArray(date) + ',' + code + ",," + (qstrcmp(code, "GEN") == 0 ? genesis : "0,0,0") + ",$\r\n";
    return out;
}
} // namespace

class TestValueHistory : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        Clock::setSource({});
        AppSettings::setCatalogueRegions({});
        reloadChosenRegions();
    }
    void guidesInAndOutOfDateOrder();
    void regionsOfTheirOwn();
    void unreadableHistoryIsNotReplaced();
    void keptByBackupsAndTheirRestore();
};

// Each guide adds its day; an older guide loaded later goes before the newer one; a guide of a
// day already there replaces that day's rows instead of doubling them.
void TestValueHistory::guidesInAndOutOfDateOrder()
{
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("GEN.txt"), "\x95 Sonic The Hedgehog | Sega | Cart Only\r\n");
    load(guide("Sega Genesis,Sonic The Hedgehog,$4.50\r\nSega Genesis,Columns,$2.00\r\n", "2026-04-01"));
    QCOMPARE(TestEnvironment::readBytes(env.path("value-history.csv")), header + day("2026-04-01", "450,200,1"));

    load(guide("Sega Genesis,Sonic The Hedgehog,$3.00\r\n", "2026-02-01"));
    QCOMPARE(TestEnvironment::readBytes(env.path("value-history.csv")),
             header + day("2026-02-01", "300,0,1") + day("2026-04-01", "450,200,1"));

    // A second copy bought, the April guide loaded again with a new price.
    TestEnvironment::writeBytes(env.path("GEN.txt"), "\x95 Sonic The Hedgehog | Sega | Cart Only\r\n"
                                                     "\x95 Sonic The Hedgehog | Sega | * Complete *\r\n");
    load(guide("Sega Genesis,Sonic The Hedgehog,$5.00\r\nSega Genesis,Columns,$2.00\r\n", "2026-04-01"));
    const QByteArray expected = header + day("2026-02-01", "300,0,1") + day("2026-04-01", "500,200,1");
    QCOMPARE(TestEnvironment::readBytes(env.path("value-history.csv")), expected);

    const ValueHistoryRead back = readValueHistory();
    QVERIFY(back.ok);
    QCOMPARE(back.rows.size(), 12);
    QCOMPARE(back.rows.at(7).owned, Cents(500)); // the complete copy has no CIB price: unpriced
    QCOMPARE(valueHistoryBytes(back.rows), expected);
}

// A collector of PAL games: beside each console's row, one per chosen region, its copies
// valued by their region's prices and its missing games at that region's loose price.
void TestValueHistory::regionsOfTheirOwn()
{
    TestEnvironment env;
    AppSettings::setCatalogueRegions({QStringLiteral("USA"), QStringLiteral("Europe")});
    reloadChosenRegions();
    TestEnvironment::writeBytes(env.path("SMS.txt"), "\x95 Wonder Boy | Sega | PAL | Cart Only\r\n");
    load(guide("Sega Master System,Wonder Boy,$10.00\r\nPAL Sega Master System,Wonder Boy,$20.00\r\n"
               "PAL Sega Master System,Asterix,$35.00\r\n",
               "2026-12-01"));
    const ValueHistoryRead back = readValueHistory();
    QVERIFY2(back.ok, qPrintable(back.error));
    QStringList sms;
    for (const ValueHistoryRow& r : back.rows)
        if (r.console == QLatin1String("SMS"))
            sms << QStringLiteral("%1|%2|%3|%4").arg(r.region).arg(r.owned).arg(r.toComplete).arg(r.priced);
    // Whole: the PAL copy at its PAL price, Asterix missing. US: no US copy, Wonder Boy's US
    // release missing. Europe: the PAL copy, Asterix missing.
    QCOMPARE(sms, (QStringList {"|2000|3500|1", "USA|0|1000|0", "Europe|2000|3500|1"}));
}

void TestValueHistory::unreadableHistoryIsNotReplaced()
{
    TestEnvironment env;
    const QByteArray broken = header + "2026-01-01,GEN,,\"100\r\n";
    TestEnvironment::writeBytes(env.path("value-history.csv"), broken);
    const PriceGuideLoad g = guide("Sega Genesis,Columns,$2.00\r\n", "2026-04-01");
    QVERIFY(keepPriceGuide(g).ok);
    const WriteResult r = recordValueHistory();
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains("value-history.csv"), qPrintable(r.error));
    QCOMPARE(TestEnvironment::readBytes(env.path("value-history.csv")), broken);
}

// The history goes with every backup and generation; a restore brings it back when it is gone,
// and leaves one in place (which holds at least as much) as it is.
void TestValueHistory::keptByBackupsAndTheirRestore()
{
    TestEnvironment env;
    const ConsoleProfile& gen = *profileByCode("GEN");
    TestEnvironment::writeBytes(env.path("GEN.txt"), "\x95 Sonic The Hedgehog | Sega | Cart Only\r\n");
    load(guide("Sega Genesis,Sonic The Hedgehog,$4.50\r\n", "2026-04-01"));
    const QByteArray then = TestEnvironment::readBytes(env.path("value-history.csv"));
    const QDateTime made(QDate(2026, 12, 13), QTime(11, 46, 5));
    Clock::setSource([made] { return made; });
    QVERIFY(createBackup(gen).ok);
    QCOMPARE(TestEnvironment::readBytes(env.path("value-historybackup.csv")), then);
    QCOMPARE(TestEnvironment::readBytes(env.path("Backups/GEN/" + generationFolderName(made) + "/value-historybackup.csv")),
             then);

    QVERIFY(QFile::remove(env.path("value-history.csv")));
    QCOMPARE(restoreBackup(gen).outcome, RestoreOutcome::Restored);
    QCOMPARE(TestEnvironment::readBytes(env.path("value-history.csv")), then);

    load(guide("Sega Genesis,Sonic The Hedgehog,$6.00\r\n", "2026-06-01"));
    const QByteArray grown = TestEnvironment::readBytes(env.path("value-history.csv"));
    QVERIFY(grown.size() > then.size());
    Clock::setSource([made] { return made.addSecs(60); });
    QCOMPARE(restoreBackup(gen).outcome, RestoreOutcome::Restored);
    QCOMPARE(TestEnvironment::readBytes(env.path("value-history.csv")), grown);
}

QTEST_GUILESS_MAIN(TestValueHistory)
#include "tst_valuehistory.moc"
