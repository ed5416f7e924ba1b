// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The safety of one console's files, without a window: an add goes into what the file holds
// now, a hand save never writes over an outside change unasked, an unreadable file is never
// replaced, and what cannot be stored is refused before anything is written.

#include "BackupHistory.h"
#include "CollectionModel.h"
#include "ConsoleProfile.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace tallyvault;
using tallyvault::test::TestEnvironment;
using Outcome = CollectionModel::Outcome;

Q_DECLARE_METATYPE(tallyvault::CollectionModel::Outcome)

namespace {
const QString bullet = QString::fromUtf8("\u2022 ");
const QByteArray b = QByteArray("\x95 ");

const ConsoleProfile& sms()
{
    return *profileByCode(QStringLiteral("SMS"));
}
} // namespace

class TestCollectionModel : public QObject
{
    Q_OBJECT
private slots:
    void addKeepsOutsideChanges_data();
    void addKeepsOutsideChanges();
    void duplicateAskedThenReadAgain();
    void handSaveOverOutsideChange_data();
    void handSaveOverOutsideChange();
    void unreadableIsNeverWritten();
    void cannotStoreNamesTheCharacter();
    void saveThatRemovesMostIsAskedAndKept();
};

void TestCollectionModel::addKeepsOutsideChanges_data()
{
    QTest::addColumn<QByteArray>("onDisk");  // what another program leaves after our load
    QTest::addColumn<QByteArray>("written"); // the file after the add
    QTest::addColumn<bool>("reread");
    QTest::newRow("untouched") << QByteArray("<same>") << QByteArray(b + "Alex Kidd\r\n" + b + "Shinobi\r\n")
                               << false;
    QTest::newRow("a line added outside")
        << QByteArray(b + "Shinobi\r\n" + b + "Zillion\r\n")
        << QByteArray(b + "Alex Kidd\r\n" + b + "Shinobi\r\n" + b + "Zillion\r\n") << true;
    QTest::newRow("file deleted outside") << QByteArray("<delete>")
                                          << QByteArray(b + "Alex Kidd\r\n" + b + "Shinobi\r\n") << true;
}

void TestCollectionModel::addKeepsOutsideChanges()
{
    QFETCH(QByteArray, onDisk);
    QFETCH(QByteArray, written);
    QFETCH(bool, reread);
    TestEnvironment env;
    const QString path = env.path(QStringLiteral("SMS.txt"));
    TestEnvironment::writeBytes(path, b + "Shinobi\r\n");
    CollectionModel model(sms());
    model.fillList(model.readGames().text);
    if (onDisk == "<delete>")
        QVERIFY(QFile::remove(path));
    else if (onDisk != "<same>")
        TestEnvironment::writeBytes(path, onDisk);

    QSignalSpy changed(&model, &CollectionModel::changed);
    const auto result = model.add(bullet + QStringLiteral("Alex Kidd"), false);
    QCOMPARE(result.outcome, Outcome::Written);
    QCOMPARE(result.listReread, reread);
    QCOMPARE(TestEnvironment::readBytes(path), written);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.list().entries().constFirst(), bullet + QStringLiteral("Alex Kidd"));
}

void TestCollectionModel::duplicateAskedThenReadAgain()
{
    TestEnvironment env;
    const QString path = env.path(QStringLiteral("SMS.txt"));
    TestEnvironment::writeBytes(path, b + "Shinobi | Sega\r\n");
    CollectionModel model(sms());
    model.fillList(model.readGames().text);

    const auto asked = model.add(bullet + QStringLiteral("Shinobi | Sega | Cart Only"), false);
    QCOMPARE(asked.outcome, Outcome::Duplicate);
    QVERIFY(asked.duplicateName.contains(QStringLiteral("Shinobi")));
    QCOMPARE(TestEnvironment::readBytes(path), QByteArray(b + "Shinobi | Sega\r\n"));

    // Another program adds a line while the question is open; the second copy goes into that.
    TestEnvironment::writeBytes(path, b + "Shinobi | Sega\r\n" + b + "Wonder Boy\r\n");
    const auto added = model.add(bullet + QStringLiteral("Shinobi | Sega | Cart Only"), true);
    QCOMPARE(added.outcome, Outcome::Written);
    QCOMPARE(TestEnvironment::readBytes(path),
             QByteArray(b + "Shinobi | Sega\r\n" + b + "Shinobi | Sega | Cart Only\r\n" + b + "Wonder Boy\r\n"));
}

void TestCollectionModel::handSaveOverOutsideChange_data()
{
    QTest::addColumn<bool>("notes");
    QTest::newRow("games list") << false;
    QTest::newRow("notes") << true;
}

void TestCollectionModel::handSaveOverOutsideChange()
{
    QFETCH(bool, notes);
    TestEnvironment env;
    const QString path = env.path(notes ? QStringLiteral("SMSstuff.txt") : QStringLiteral("SMS.txt"));
    TestEnvironment::writeBytes(path, "mine\r\n");
    CollectionModel model(sms());
    notes ? model.readNotes() : model.readGames();
    TestEnvironment::writeBytes(path, "theirs\r\n");

    const auto save = [&](bool overwrite) {
        return notes ? model.saveNotes(QStringLiteral("typed\r\n"), overwrite)
                     : model.saveGames(QStringLiteral("typed\r\n"), overwrite);
    };
    const auto refused = save(false);
    QCOMPARE(refused.outcome, Outcome::ChangedOutside);
    QCOMPARE(refused.text, QStringLiteral("theirs\r\n"));
    QCOMPARE(TestEnvironment::readBytes(path), QByteArray("theirs\r\n"));

    QCOMPARE(save(true).outcome, Outcome::Written);
    QCOMPARE(TestEnvironment::readBytes(path), QByteArray("typed\r\n"));
    // Our own write is what the model now knows: the next save goes through unasked.
    QCOMPARE(save(false).outcome, Outcome::Written);
}

void TestCollectionModel::unreadableIsNeverWritten()
{
    TestEnvironment env;
    const QString path = env.path(QStringLiteral("SMS.txt"));
    TestEnvironment::writeBytes(path, b + "Shinobi\r\n");
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    if (QFile(path).open(QIODevice::ReadOnly))
        QSKIP("running as a user who reads every file (root)");
    CollectionModel model(sms());
    QVERIFY(!model.readGames().ok);
    QVERIFY(model.gamesUnreadable());
    QCOMPARE(model.add(bullet + QStringLiteral("Alex Kidd"), false).outcome, Outcome::Unreadable);
    QCOMPARE(model.saveGames(QStringLiteral("x\r\n"), false).outcome, Outcome::Unreadable);
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(TestEnvironment::readBytes(path), QByteArray(b + "Shinobi\r\n"));
}

void TestCollectionModel::cannotStoreNamesTheCharacter()
{
    TestEnvironment env;
    const QString path = env.path(QStringLiteral("SMS.txt"));
    TestEnvironment::writeBytes(path, b + "Shinobi\r\n");
    CollectionModel model(sms());
    model.fillList(model.readGames().text);
    const auto result = model.saveGames(QStringLiteral("Shinobi\r\nPuyo \u65E5\u672C\r\n"), false);
    QCOMPARE(result.outcome, Outcome::CannotStore);
    QVERIFY2(result.error.contains(QStringLiteral("\u65E5")) && result.error.contains(QLatin1String("line 2")),
             qPrintable(result.error));
    QCOMPARE(TestEnvironment::readBytes(path), QByteArray(b + "Shinobi\r\n"));
}

void TestCollectionModel::saveThatRemovesMostIsAskedAndKept()
{
    TestEnvironment env;
    const QString path = env.path(QStringLiteral("SMS.txt"));
    QByteArray twelve;
    for (int i = 0; i < 12; ++i)
        twelve += b + "Game " + QByteArray::number(10 + i) + "\r\n";
    TestEnvironment::writeBytes(path, twelve);
    CollectionModel model(sms());
    model.fillList(model.readGames().text);

    // Dropping 11 of 12 is asked about, and nothing is written until the answer.
    const auto asked = model.saveGames(QStringLiteral("\u2022 Game 10\r\n"), false);
    QCOMPARE(asked.outcome, Outcome::RemovesMost);
    QCOMPARE(asked.removed, qsizetype(11));
    QCOMPARE(asked.before, qsizetype(12));
    QCOMPARE(TestEnvironment::readBytes(path), twelve);

    // Told to go on, the list as it was is kept as a generation that can be restored.
    QCOMPARE(model.saveGames(QStringLiteral("\u2022 Game 10\r\n"), false, true).outcome, Outcome::Written);
    QCOMPARE(TestEnvironment::readBytes(path), QByteArray(b + "Game 10\r\n"));
    const BackupHistory history = readBackupHistory(sms());
    QCOMPARE(history.generations.size(), qsizetype(1));
    QCOMPARE(TestEnvironment::readBytes(history.generations.constFirst().folder + QStringLiteral("SMSbackup.txt")),
             twelve);

    // Removing fewer than ten, or not more than half, is an ordinary save.
    QCOMPARE(model.saveGames(QString(), false).outcome, Outcome::Written);
}

QTEST_GUILESS_MAIN(TestCollectionModel)
#include "tst_collectionmodel.moc"
