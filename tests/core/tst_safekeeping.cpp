// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core rules that keep a user's lists safe: telling an outside change from our own write,
// checking a new entry before it is made, the export target, a backup with a file missing.

#include "BackupStore.h"
#include "CollectionStore.h"
#include "ConsoleProfile.h"
#include "NewEntry.h"
#include "TestEnvironment.h"
#include "TrackedFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

Q_DECLARE_METATYPE(tallyvault::TrackedFile::DiskState)
Q_DECLARE_METATYPE(tallyvault::NewEntry::Problem)

namespace {
const QString bullet = QString::fromUtf8("\u2022 ");

// The file's modification time set back to what it was, so only its size or bytes can tell.
void keepTime(const QString& path, const QDateTime& time)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
}
} // namespace

class TestSafekeeping : public QObject
{
    Q_OBJECT
private slots:
    void outsideChange_data();
    void outsideChange();
    void unreadableUntilReadAgain();
    void newEntry_data();
    void newEntry();
    void liveDataFiles_data();
    void liveDataFiles();
    void exportTargets_data();
    void exportTargets();
    void backupWithNotesMissing();
};

void TestSafekeeping::outsideChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<TrackedFile::DiskState>("state");
    QTest::addColumn<QString>("current"); // what check() read, when it had to read
    using S = TrackedFile::DiskState;
    QTest::newRow("untouched") << "none" << S::Unchanged << QString();
    QTest::newRow("our own write") << "own write" << S::Unchanged << QString();
    QTest::newRow("same bytes written again") << "same bytes" << S::Unchanged << QString();
    QTest::newRow("same size and time, other bytes") << "same size" << S::Changed << "c\r\nd\r\n";
    QTest::newRow("an entry added") << "append" << S::Changed << "b\r\na\r\nx\r\n";
    QTest::newRow("replaced by a rename") << "rename" << S::Changed << "new\r\n";
    QTest::newRow("replaced by a rename, same size and time") << "rename same" << S::Changed << "a\r\nc\r\n";
    QTest::newRow("deleted") << "delete" << S::Missing << QString();
    QTest::newRow("a folder in its place") << "folder" << S::Unreadable << QString();
}

void TestSafekeeping::outsideChange()
{
    QFETCH(QString, change);
    QFETCH(TrackedFile::DiskState, state);
    QFETCH(QString, current);
    TestEnvironment env;
    const QString path = env.path("SMS.txt");
    TestEnvironment::writeBytes(path, "b\r\na\r\n");
    TrackedFile file;
    QCOMPARE(file.read(path).text, QStringLiteral("b\r\na\r\n"));
    const QDateTime time = QFileInfo(path).lastModified();

    if (change == "own write") {
        QVERIFY(file.write(path, QStringLiteral("a\r\nb\r\n")).ok);
    } else if (change == "same bytes") {
        TestEnvironment::writeBytes(path, "b\r\na\r\n");
        keepTime(path, time.addSecs(5));
    } else if (change == "same size") {
        TestEnvironment::writeBytes(path, "c\r\nd\r\n");
        keepTime(path, time);
    } else if (change == "append") {
        TestEnvironment::writeBytes(path, "b\r\na\r\nx\r\n");
    } else if (change == "rename") {
        TestEnvironment::writeBytes(path + ".new", "new\r\n");
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(path + ".new", path));
    } else if (change == "rename same") {
        TestEnvironment::writeBytes(path + ".new", "a\r\nc\r\n");
        keepTime(path + ".new", time);
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(path + ".new", path));
    } else if (change == "delete") {
        QVERIFY(QFile::remove(path));
    } else if (change == "folder") {
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
    }

    ReadResult read;
    QCOMPARE(file.check(path, &read), state);
    if (!current.isEmpty())
        QCOMPARE(read.text, current);
    QCOMPARE(file.isUnreadable(), state == TrackedFile::DiskState::Unreadable);
    if (state == TrackedFile::DiskState::Changed) {
        // Still changed until the program takes the new text over.
        QCOMPARE(file.check(path), state);
        file.adoptChecked();
        QCOMPARE(file.check(path), TrackedFile::DiskState::Unchanged);
    }
}

void TestSafekeeping::unreadableUntilReadAgain()
{
    TestEnvironment env;
    const QString path = env.path("GG.txt");
    QVERIFY(QDir().mkpath(path)); // a folder named like the list: no user can read it, root neither
    TrackedFile file;
    const ReadResult r = file.read(path);
    QVERIFY(!r.ok);
    QVERIFY(r.error.contains(QDir::toNativeSeparators(path)));
    QVERIFY(file.isUnreadable());
    QCOMPARE(file.readError(), r.error);
    QCOMPARE(file.check(path), TrackedFile::DiskState::Unreadable);

    // Readable again: what it holds was never seen, so it counts as changed, never as ours.
    QVERIFY(QDir(path).removeRecursively());
    TestEnvironment::writeBytes(path, "kept\r\n");
    ReadResult current;
    QCOMPARE(file.check(path, &current), TrackedFile::DiskState::Changed);
    QCOMPARE(current.text, QStringLiteral("kept\r\n"));
    QVERIFY(!file.isUnreadable());
    file.adoptChecked();
    QCOMPARE(file.check(path), TrackedFile::DiskState::Unchanged);
}

void TestSafekeeping::newEntry_data()
{
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<NewEntry::Problem>("problem");
    QTest::addColumn<QString>("result"); // the entry, or the character refused
    using P = NewEntry::Problem;
    QTest::newRow("picked") << bullet + "Zillion" << "" << QStringList() << P::None << bullet + "Zillion";
    QTest::newRow("note and label") << bullet + "Zillion" << "mint" << QStringList{"Cart Only"} << P::None
                                    << bullet + "Zillion | mint | Cart Only";
    QTest::newRow("two boxes") << bullet + "Zillion" << "" << QStringList{"Cart Only", "Complete"}
                               << P::TooManyConditions << QString();
    QTest::newRow("bullet alone") << bullet << "" << QStringList() << P::NothingPicked << QString();
    QTest::newRow("bullet, note and label") << QString::fromUtf8("\u2022") << "x" << QStringList{"Complete"}
                                            << P::NothingPicked << QString();
    QTest::newRow("empty picker") << "   " << "" << QStringList() << P::NothingPicked << QString();
    QTest::newRow("CR LF pasted") << bullet + "Sonic\r\nthe Hedgehog" << "a\nb\rc" << QStringList()
                                  << P::None << bullet + "Sonic the Hedgehog | a b c";
    QTest::newRow("Unicode line breaks") << bullet + QString::fromUtf8("A\u2028B\u2029C") << "" << QStringList()
                                         << P::None << bullet + "A B C";
    QTest::newRow("picker unstorable") << bullet + QString::fromUtf8("\u65e5\u672c") << QString::fromUtf8("\u00e9")
                                       << QStringList() << P::UnstorablePicker << QString::fromUtf8("\u65e5");
    QTest::newRow("note unstorable") << bullet + "Zillion" << QString::fromUtf8("ok \U0001F600") << QStringList()
                                     << P::UnstorableNote << QString::fromUtf8("\U0001F600");
}

void TestSafekeeping::newEntry()
{
    QFETCH(QString, picker);
    QFETCH(QString, note);
    QFETCH(QStringList, ticked);
    QFETCH(NewEntry::Problem, problem);
    QFETCH(QString, result);
    const NewEntry made = makeNewEntry(picker, note, ticked);
    QCOMPARE(made.problem, problem);
    if (problem == NewEntry::Problem::None)
        QCOMPARE(made.entry, result);
    else
        QCOMPARE(made.badCharacter, result);
}

void TestSafekeeping::liveDataFiles_data()
{
    QTest::addColumn<QString>("name"); // in the data folder, or "link:" through a linked folder
    QTest::addColumn<bool>("live");
    QTest::newRow("games list") << "SMS.txt" << true;
    QTest::newRow("notes") << "DCstuff.txt" << true;
    QTest::newRow("through a link to the folder") << "link:GEN.txt" << true;
    QTest::newRow("through a dot-dot path") << "sub/../PICO.txt" << true;
    QTest::newRow("a backup") << "SMSbackup.txt" << false;
    QTest::newRow("the default export name") << "SMS collection.txt" << false;
}

void TestSafekeeping::liveDataFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, live);
    TestEnvironment env;
    QVERIFY(ensureDataFiles().ok);
    QString path = env.path(name);
    if (name.startsWith("link:")) {
        const QString link = QDir::tempPath() + "/tallyvault-link-" + QString::number(QCoreApplication::applicationPid());
        QFile::remove(link);
        QVERIFY(QFile::link(QDir::cleanPath(env.dataFolder()), link));
        path = link + "/" + name.mid(5);
        QCOMPARE(isLiveDataFile(path), live);
        QFile::remove(link);
        return;
    }
    QCOMPARE(isLiveDataFile(path), live);
}

void TestSafekeeping::exportTargets_data()
{
    // In the data folder; "link:" a link elsewhere to that name (made whether it exists or not).
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    const QString generation = QStringLiteral("Backups/GEN/2026-12-13 11-46-05/");
    QTest::newRow("games list") << "GEN.txt" << true;
    QTest::newRow("notes") << "GENstuff.txt" << true;
    QTest::newRow("backup") << "GENbackup.txt" << true;
    QTest::newRow("notes backup") << "GENstuffbackup.txt" << true;
    QTest::newRow("want list") << "GENwant.txt" << true;
    QTest::newRow("want list backup") << "GENwantbackup.txt" << true;
    QTest::newRow("prices") << "prices.csv" << true;
    QTest::newRow("prices backup") << "pricesbackup.csv" << true;
    QTest::newRow("value history") << "value-history.csv" << true;
    QTest::newRow("history list") << generation + "GENbackup.txt" << true;
    QTest::newRow("history notes") << generation + "GENstuffbackup.txt" << true;
    QTest::newRow("history, before restore") << "Backups/GEN/2026-12-13 11-46-05 before restore/GENbackup.txt" << true;
    QTest::newRow("history, any name") << generation + "page.html" << true;
    QTest::newRow("restore journal") << "GEN-restore.journal" << true;
    QTest::newRow("whole restore journal") << "Tallyvault-restore.journal" << true;
    QTest::newRow("file being written") << "GEN.txt.pending" << true;
    QTest::newRow("journal set aside") << "GEN-restore.journal.rejected" << true;
    QTest::newRow("lock") << "Tallyvault.lock" << true;
    QTest::newRow("link to a backup") << "link:GENbackup.txt" << true;
    QTest::newRow("link to a history file") << "link:" + generation + "GENstuffbackup.txt" << true;
    QTest::newRow("link to a file not written yet") << "link:GEN.txt.pending" << true;
    QTest::newRow("link to the lock") << "link:Tallyvault.lock" << true;
    QTest::newRow("a page of its own in the folder") << "GEN games.html" << false;
    QTest::newRow("the default export name") << "SMS collection.txt" << false;
}

// Every export asks one rule: nothing the data folder keeps for itself is ever a target.
void TestSafekeeping::exportTargets()
{
    QFETCH(QString, name);
    QFETCH(bool, refused);
    TestEnvironment env;
    QVERIFY(ensureDataFiles().ok);
    const bool linked = name.startsWith("link:");
    const QString inFolder = env.path(linked ? name.mid(5) : name);
    QVERIFY(QDir().mkpath(QFileInfo(inFolder).absolutePath()));
    if (!inFolder.endsWith(".pending"))
        TestEnvironment::writeBytes(inFolder, "kept\r\n");
    QString path = inFolder;
    QTemporaryDir elsewhere;
    if (linked) {
        path = elsewhere.filePath("page.html");
        QVERIFY(QFile::link(inFolder, path));
    }
    const QString problem = exportTargetProblem(path);
    QCOMPARE(!problem.isEmpty(), refused);
    if (refused) {
        QVERIFY2(problem.startsWith("\"" + QDir::toNativeSeparators(path) + "\" is one of Tallyvault's own"),
                 qPrintable(problem));
        QVERIFY2(problem.endsWith("Nothing was saved: choose another name or folder."), qPrintable(problem));
    }
}

void TestSafekeeping::backupWithNotesMissing()
{
    TestEnvironment env;
    const ConsoleProfile& sat = *profileByCode("SAT");
    TestEnvironment::writeBytes(env.path("SAT.txt"), "games\r\n");
    TestEnvironment::writeBytes(env.path("SATstuffbackup.txt"), "older notes backup");
    QStringList missing;
    QVERIFY(createBackup(sat, &missing).ok);
    QCOMPARE(missing, QStringList{accessoriesFilePath(sat)});
    QCOMPARE(TestEnvironment::readBytes(env.path("SATbackup.txt")), QByteArray("games\r\n"));
    QCOMPARE(TestEnvironment::readBytes(env.path("SATstuffbackup.txt")), QByteArray("older notes backup"));

    // Nothing at all to back up is an error, and touches no backup.
    QVERIFY(QFile::remove(env.path("SAT.txt")));
    const WriteResult none = createBackup(sat);
    QVERIFY(!none.ok);
    QCOMPARE(TestEnvironment::readBytes(env.path("SATbackup.txt")), QByteArray("games\r\n"));
}

QTEST_GUILESS_MAIN(TestSafekeeping)
#include "tst_safekeeping.moc"
