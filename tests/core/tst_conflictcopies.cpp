// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Copies sync tools leave beside a list changed in two places: found by name beside the list
// (or beside what its link leads to), and counted by the entries the list lacks.
#include "BackupHistory.h"
#include "ConflictCopies.h"
#include "ConflictMerge.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

class TestConflictCopies : public QObject
{
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void foundAndCounted();
    void mergeReadsBothFilesAgain();
};

void TestConflictCopies::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("copy");
    QTest::newRow("Syncthing") << "SMS.sync-conflict-20261201-101010-ABCDEFG.txt" << "SMS" << true;
    QTest::newRow("Syncthing, no device") << "SMS.sync-conflict-20261201-101010.txt" << "SMS" << true;
    QTest::newRow("Dropbox") << "SAT (conflicted copy 2026-12-01).txt" << "SAT" << true;
    QTest::newRow("Dropbox, with a name") << "SAT (Ana's conflicted copy 2026-12-01).txt" << "SAT" << true;
    QTest::newRow("Nextcloud") << "GEN (conflicted copy 2026-12-01 101010).txt" << "GEN" << true;
    QTest::newRow("ownCloud") << "GEN_conflict-20261201-101010.txt" << "GEN" << true;
    QTest::newRow("Seafile") << "DC (SFConflict ana@example.org 2026-12-01-10-10-10).txt" << "DC" << true;
    QTest::newRow("a linked list's own name") << "genesis.sync-conflict-20261201-101010-ABCDEFG.txt" << "genesis"
                                              << true;
    QTest::newRow("the list itself") << "SMS.txt" << "SMS" << false;
    QTest::newRow("the notes' copy") << "SMSstuff.sync-conflict-20261201-101010-ABCDEFG.txt" << "SMS" << false;
    QTest::newRow("the backup") << "SMSbackup.txt" << "SMS" << false;
    QTest::newRow("another console") << "GG.sync-conflict-20261201-101010-ABCDEFG.txt" << "SMS" << false;
    QTest::newRow("another suffix") << "SMS.sync-conflict-20261201-101010-ABCDEFG.bak" << "SMS" << false;
    QTest::newRow("a name of the user's own") << "SMS (my copy).txt" << "SMS" << false;
}

void TestConflictCopies::names()
{
    QFETCH(QString, name);
    QFETCH(QString, base);
    QFETCH(bool, copy);
    QCOMPARE(isConflictCopyName(name, base, "txt"), copy);
}

void TestConflictCopies::foundAndCounted()
{
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("SMS.txt"), "\x95 Zillion | Sega\r\n\x95 Shinobi | Sega\r\n");
    // Two entries the list lacks: a new game and a second copy.
    TestEnvironment::writeBytes(env.path("SMS.sync-conflict-20261201-101010-ABCDEFG.txt"),
                                "\x95 Zillion | Sega\r\n\x95 Zillion | Sega\r\n\x95 Alex Kidd | Sega\r\n");
    TestEnvironment::writeBytes(env.path("SMS (conflicted copy 2026-12-01).txt"), "\x95 Shinobi | Sega\r\n");
    TestEnvironment::writeBytes(env.path("SMSstuff.sync-conflict-20261201-101010-ABCDEFG.txt"), "notes\r\n");
    // The Genesis list is a link into a synced folder, where the copy is named after its target.
    QTemporaryDir synced;
    TestEnvironment::writeBytes(synced.filePath("genesis.txt"), "\x95 Columns | Sega\r\n");
    TestEnvironment::writeBytes(synced.filePath("genesis (conflicted copy 2026-12-01).txt"),
                                "\x95 Columns | Sega\r\n\x95 Flicky | Sega\r\n");
    QVERIFY(QFile::link(synced.filePath("genesis.txt"), env.path("GEN.txt")));
    TestEnvironment::writeBytes(env.path("GG_conflict-20261201-101010.txt"), "\x95 Shinobi | Sega\r\n");

    QStringList lines;
    for (const ConflictCopy& c : findConflictCopies())
        lines << c.code + ": " + conflictCopyLine(c);
    const QString data = QDir::toNativeSeparators(env.dataFolder());
    QCOMPARE(lines, (QStringList{
        "SMS: \"" + data + "SMS (conflicted copy 2026-12-01).txt\" is a sync tool's conflict copy of the list; it "
                           "holds no entry the list lacks.",
        "SMS: \"" + data + "SMS.sync-conflict-20261201-101010-ABCDEFG.txt\" is a sync tool's conflict copy of the "
                           "list; it holds 2 entries the list lacks.",
        "GEN: \"" + QDir::toNativeSeparators(synced.filePath("genesis (conflicted copy 2026-12-01).txt"))
            + "\" is a sync tool's conflict copy of the list; it holds 1 entry the list lacks.",
        "GG: \"" + data + "GG_conflict-20261201-101010.txt\" is a sync tool's conflict copy of the list; it holds 1 "
                          "entry the list lacks.",
    }));
}

// The merge adds what the copy lacks as the list is when it runs, not as it was when the copy was
// first looked at: an entry added to the list meanwhile is not added twice.
void TestConflictCopies::mergeReadsBothFilesAgain()
{
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("GG.txt"), "\x95 Columns | Sega\r\n");
    const QString path = env.path("GG (conflicted copy 2026-12-01).txt");
    TestEnvironment::writeBytes(path, "\x95 Columns | Sega\r\n\x95 Ristar | Sega\r\n\x95 Shinobi | Sega\r\n");
    const ConflictCopy seen = readConflictCopy("GG", path);
    QCOMPARE(seen.lacking, QStringList({"\u2022 Ristar | Sega", "\u2022 Shinobi | Sega"}));

    TestEnvironment::writeBytes(env.path("GG.txt"), "\x95 Columns | Sega\r\n\x95 Shinobi | Sega\r\n");
    const ConflictMergeResult merged = mergeConflictCopy(seen, QDateTime(QDate(2026, 12, 2), QTime(9, 0)));
    QVERIFY2(merged.ok, qPrintable(merged.error));
    QCOMPARE(merged.added, QStringList{"\u2022 Ristar | Sega"});
    QCOMPARE(TestEnvironment::readBytes(env.path("GG.txt")),
             QByteArray("\x95 Columns | Sega\r\n\x95 Ristar | Sega\r\n\x95 Shinobi | Sega\r\n"));
    QCOMPARE(readConflictCopy("GG", path).lacking, QStringList());
    const QList<BackupGeneration> kept = backupGenerations(*profileByCode("GG"));
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.constFirst().kind, GenerationKind::SyncConflict);
    QCOMPARE(kept.constFirst().games, 3);
    QVERIFY(QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestConflictCopies)
#include "tst_conflictcopies.moc"
