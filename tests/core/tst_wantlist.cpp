// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CatalogueIndex.h"
#include "ConsoleProfile.h"
#include "Ownership.h"
#include "TestEnvironment.h"
#include "WantList.h"
#include "WantedGames.h"

#include <QDir>
#include <QTest>

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

namespace {
const QString b = QString::fromUtf8("\u2022 ");

using tallyvault::test::cp1252;
} // namespace

class TestWantList : public QObject
{
    Q_OBJECT
private slots:
    void writtenSortedOnceCp1252();
    void readsAnyLineEnds();
    void refusedTextLeavesFile();
    void boughtGamesLeave_data();
    void boughtGamesLeave();
    void unreadableWantListIsLeftAlone();
};

void TestWantList::writtenSortedOnceCp1252()
{
    TestEnvironment env;
    const ConsoleProfile& gen = *profileByCode("GEN");
    QCOMPARE(wantFilePath(gen), env.path("GENwant.txt"));
    const QStringList wants{b + "Streets of Rage | Sega", b + "altered Beast | Sega", b + "Streets of Rage | Sega",
                            b + QString::fromUtf8("Crüe Ball | Electronic Arts")};
    QVERIFY(writeWantList(gen, wants).ok);
    // Case-blind order as the lists have, each text once, 0x95 bullets, CR LF.
    QCOMPARE(TestEnvironment::readBytes(env.path("GENwant.txt")),
             QByteArray("\x95 altered Beast | Sega\r\n\x95 Cr\xFC"
                        "e Ball | Electronic Arts\r\n\x95 Streets of Rage | Sega\r\n"));
    const WantListRead back = readWantList(gen);
    QVERIFY(back.ok);
    QCOMPARE(back.texts, sortedWants(wants));
}

void TestWantList::readsAnyLineEnds()
{
    TestEnvironment env;
    const ConsoleProfile& sms = *profileByCode("SMS");
    QVERIFY(readWantList(sms).ok); // no file: nothing wanted
    QVERIFY(readWantList(sms).texts.isEmpty());
    TestEnvironment::writeBytes(env.path("SMSwant.txt"), "\x95 ALF | Sega\n\n\x95 Black Belt | Sega\r\x95 Zillion | Sega");
    const WantListRead r = readWantList(sms);
    QVERIFY(r.ok);
    QCOMPARE(r.texts, (QStringList{b + "ALF | Sega", b + "Black Belt | Sega", b + "Zillion | Sega"}));
}

void TestWantList::refusedTextLeavesFile()
{
    TestEnvironment env;
    const ConsoleProfile& sms = *profileByCode("SMS");
    const QByteArray before = cp1252(b + "ALF | Sega\r\n");
    TestEnvironment::writeBytes(env.path("SMSwant.txt"), before);
    const WriteResult r = writeWantList(sms, {b + "ALF | Sega", QString::fromUtf8("• 日本 | Sega")});
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains(QString::fromUtf8("日")), qPrintable(r.error));
    QCOMPARE(TestEnvironment::readBytes(env.path("SMSwant.txt")), before);
}

void TestWantList::boughtGamesLeave_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QStringList>("left");
    const QStringList wants{b + "ALF | Sega", b + "Black Belt | Sega", b + "My Own Find"};
    QTest::addColumn<QStringList>("wants");
    QTest::newRow("nothing bought") << QStringList{b + "Zillion | Sega"} << wants << wants;
    QTest::newRow("added from the picker")
        << QStringList{b + "ALF | Sega | Cart Only"} << QStringList{b + "Black Belt | Sega", b + "My Own Find"} << wants;
    QTest::newRow("typed by hand, other case")
        << QStringList{"black belt|SEGA|boxed"} << QStringList{b + "ALF | Sega", b + "My Own Find"} << wants;
    QTest::newRow("everything bought")
        << QStringList{b + "ALF | Sega", b + "Black Belt | Sega"} << QStringList{b + "My Own Find"} << wants;
}

void TestWantList::boughtGamesLeave()
{
    QFETCH(QStringList, list);
    QFETCH(QStringList, left);
    QFETCH(QStringList, wants);
    TestEnvironment env;
    const ConsoleProfile& sms = *profileByCode("SMS");
    QVERIFY(writeWantList(sms, wants).ok);
    const QByteArray before = TestEnvironment::readBytes(env.path("SMSwant.txt"));
    const CatalogueIndex& catalogue = CatalogueIndex::forConsole("SMS");
    const Ownership owned(catalogue, list);
    bool changed = true;
    QVERIFY(dropOwnedWants(sms, owned, &changed).ok);
    QCOMPARE(readWantList(sms).texts, left);
    QCOMPARE(changed, left.size() != wants.size());
    if (!changed)
        QCOMPARE(TestEnvironment::readBytes(env.path("SMSwant.txt")), before);
    // The rows still wanted are the catalogue's, the user's own text names none.
    QCOMPARE(wantedRows(catalogue, left).size(), left.size() - 1);
}

void TestWantList::unreadableWantListIsLeftAlone()
{
    TestEnvironment env;
    const ConsoleProfile& sms = *profileByCode("SMS");
    QVERIFY(QDir().mkpath(env.path("SMSwant.txt"))); // a folder where the file should be
    const WantListRead r = readWantList(sms);
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains("SMSwant.txt"), qPrintable(r.error));
    bool changed = true;
    QVERIFY(dropOwnedWants(sms, Ownership(CatalogueIndex::forConsole("SMS"), {b + "ALF | Sega"}), &changed).ok);
    QVERIFY(!changed);
    QVERIFY(QFileInfo(env.path("SMSwant.txt")).isDir());
}

QTEST_GUILESS_MAIN(TestWantList)
#include "tst_wantlist.moc"
