// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConsoleTab.h"
#include "Dialogs.h"
#include "Look.h"
#include "MainWindow.h"
#include "SaveFeedback.h"
#include "Sounds.h"
#include "TestEnvironment.h"
#include "UiHelpers.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace tallyvault;
using namespace tallyvault::test;

namespace {
// Every console's four files, as bytes; "<missing>" for an absent file.
QMap<QString, QByteArray> allFiles(const TestEnvironment& env)
{
    QMap<QString, QByteArray> files;
    for (const ConsoleProfile& p : consoleProfiles())
        for (const QString& n : {p.collectionFileName(), p.accessoriesFileName(), p.collectionBackupFileName(),
                                 p.accessoriesBackupFileName()})
            files[n] = TestEnvironment::readBytes(env.path(n));
    return files;
}

void writeLiveFiles(const TestEnvironment& env)
{
    QDir().mkpath(env.dataFolder());
    for (const ConsoleProfile& p : consoleProfiles()) {
        TestEnvironment::writeBytes(env.path(p.collectionFileName()), (p.code + " live game\r\n").toLatin1());
        TestEnvironment::writeBytes(env.path(p.accessoriesFileName()), (p.code + " live notes").toLatin1());
    }
}
} // namespace

class TestNotesBackup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void notesSaveExactBytes_data();
    void notesSaveExactBytes();
    void notesSaveCreatesMissingFile();
    void notesOnlyFillTheirOwnBox();
    void createBackup_data();
    void createBackup();
    void restore_data();
    void restore();
};

void TestNotesBackup::initTestCase()
{
    Dialogs::setNonInteractive(true);
    Sounds::setMuted(true);
}

void TestNotesBackup::init()
{
    Dialogs::reset();
}

void TestNotesBackup::notesSaveExactBytes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty box") << "" << QByteArray();
    QTest::newRow("no line end added") << "Genesis model 1\nPower Base Converter" << QByteArray("Genesis model 1\r\nPower Base Converter");
    QTest::newRow("markup characters survive") << "A&B <cable> > 2" << QByteArray("A&B <cable> > 2");
    QTest::newRow("trailing break kept") << QString::fromUtf8("\u2022 32X\n") << QByteArray("\x95 32X\r\n");
}

void TestNotesBackup::notesSaveExactBytes()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, bytes);
    TestEnvironment env;
    {
        MainWindow w;
        w.load();
        child<QPlainTextEdit>(&w, "SNESstuffText")->setPlainText(typed);
        auto* save = child<QPushButton>(&w, "Command6save");
        save->click();
        QCOMPARE(TestEnvironment::readBytes(env.path("GENstuff.txt")), bytes);
        QCOMPARE(save->text(), QStringLiteral("Saved!!"));
        QCOMPARE(buttonColour(save), QColor(0, 0xC0, 0));
        while (w.saveFeedback()->isRunning())
            w.saveFeedback()->tick();
        QCOMPARE(save->text(), QStringLiteral("Save Changes"));
        QCOMPARE(buttonColour(save), QColor(0xC0, 0xC0, 0xC0));
    }
    // Loaded again, the box shows the same text.
    MainWindow again;
    again.load();
    QCOMPARE(child<QPlainTextEdit>(&again, "SNESstuffText")->toPlainText(), typed);
}

void TestNotesBackup::notesSaveCreatesMissingFile()
{
    TestEnvironment env;
    MainWindow w;
    w.load();
    QVERIFY(QFile::remove(env.path("SMSstuff.txt")));
    child<QPlainTextEdit>(&w, "SMSstuffText")->setPlainText("Light Phaser");
    child<QPushButton>(&w, "Command2save")->click();
    QCOMPARE(TestEnvironment::readBytes(env.path("SMSstuff.txt")), QByteArray("Light Phaser"));
}

void TestNotesBackup::notesOnlyFillTheirOwnBox()
{
    TestEnvironment env;
    writeLiveFiles(env);
    MainWindow w;
    w.load();
    for (const ConsoleProfile& p : consoleProfiles())
        QCOMPARE(child<QPlainTextEdit>(&w, p.elements.accessoriesBox)->toPlainText(), p.code + " live notes");
}

void TestNotesBackup::createBackup_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TestNotesBackup::createBackup()
{
    QFETCH(bool, ok);
    TestEnvironment env;
    writeLiveFiles(env);
    TestEnvironment::writeBytes(env.path("SATbackup.txt"), "old backup");
    MainWindow w;
    w.load();
    auto* button = child<QPushButton>(&w, "Command11");
    Dialogs::queueAnswer(ok ? Dialogs::Answer::Ok : Dialogs::Answer::Cancel);
    const auto before = allFiles(env);
    button->click();
    const auto after = allFiles(env);

    QCOMPARE(Dialogs::asked().size(), ok ? 2 : 1);
    const Dialogs::Asked confirm = Dialogs::asked().at(0);
    QCOMPARE(confirm.title, QStringLiteral("Tallyvault"));
    QCOMPARE(confirm.text, QStringLiteral("Are you sure you want to create a backup?"));
    QCOMPARE(confirm.icon, Dialogs::Icon::Warning);
    QCOMPARE(confirm.buttons, Dialogs::Buttons::OkCancel);
    QCOMPARE(button->text(), QStringLiteral("Create Backup"));
    QCOMPARE(buttonColour(button), buttonFace());
    QMap<QString, QByteArray> expected = before;
    if (ok) {
        const Dialogs::Asked created = Dialogs::asked().at(1);
        QCOMPARE(created.text, QStringLiteral("Your backups have been created!"));
        QCOMPARE(created.icon, Dialogs::Icon::Information);
        QCOMPARE(created.buttons, Dialogs::Buttons::Ok);
        expected["SATbackup.txt"] = before["SAT.txt"];
        expected["SATstuffbackup.txt"] = before["SATstuff.txt"];
    }
    QCOMPARE(after, expected);
}

void TestNotesBackup::restore_data()
{
    QTest::addColumn<bool>("gamesBackup");
    QTest::addColumn<bool>("notesBackup");
    QTest::addColumn<bool>("ok");
    QTest::newRow("both backups") << true << true << true;
    QTest::newRow("games backup only") << true << false << true;
    QTest::newRow("notes backup only") << false << true << true;
    QTest::newRow("no backup") << false << false << true;
    QTest::newRow("cancel") << true << true << false;
}

void TestNotesBackup::restore()
{
    QFETCH(bool, gamesBackup);
    QFETCH(bool, notesBackup);
    QFETCH(bool, ok);
    TestEnvironment env;
    writeLiveFiles(env);
    if (gamesBackup)
        TestEnvironment::writeBytes(env.path("GGbackup.txt"), "b\r\na backup\r\n");
    if (notesBackup)
        TestEnvironment::writeBytes(env.path("GGstuffbackup.txt"), "backup notes");
    // The question names when the backup it uses was made: the games backup's time, or the
    // notes backup's when there is no games backup.
    const QDateTime made(QDate(2026, 12, 13), QTime(11, 46, 30));
    for (const QString& name : {QStringLiteral("GGbackup.txt"), QStringLiteral("GGstuffbackup.txt")}) {
        QFile file(env.path(name));
        if (file.exists() && file.open(QIODevice::ReadWrite))
            QVERIFY(file.setFileTime(name == "GGbackup.txt" ? made : made.addSecs(3600), QFileDevice::FileModificationTime));
    }
    MainWindow w;
    w.load();
    // Text set by the program, not typed, leaves the pages unmodified: the restore asks nothing
    // about it and rebuilds every page from disk.
    child<QPlainTextEdit>(&w, "RichTextBox1")->setPlainText("unsaved");
    child<QPlainTextEdit>(&w, "WiistuffText")->setPlainText("unsaved notes");
    const auto before = allFiles(env);

    Dialogs::queueAnswer(ok ? Dialogs::Answer::Ok : Dialogs::Answer::Cancel);
    auto* toggle = child<QPushButton>(&w, "chkRestoreWii");
    toggle->click();
    QVERIFY(!toggle->isChecked());
    QTest::qWait(0); // the rebuild runs once the click has returned
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const Dialogs::Asked warning = Dialogs::asked().at(0);
    QCOMPARE(warning.title, QStringLiteral("Tallyvault"));
    const QString madeOn = gamesBackup ? QStringLiteral(" made on 12/13/2026 at 11:46 AM")
                         : notesBackup ? QStringLiteral(" made on 12/13/2026 at 12:46 PM")
                                       : QString();
    QCOMPARE(warning.text, QStringLiteral("You're about to delete your lists and replace them with your backups") + madeOn
                          + QStringLiteral(".\r\n\r\nTallyvault will now restore your backups.\r\n\r\n"
                                           "Your current lists are kept as a backup you can restore."));
    QCOMPARE(warning.icon, Dialogs::Icon::Warning);
    QCOMPARE(warning.buttons, Dialogs::Buttons::OkCancel);

    QMap<QString, QByteArray> expected = before;
    const bool restored = ok && (gamesBackup || notesBackup);
    if (ok && gamesBackup)
        expected["GG.txt"] = "b\r\na backup\r\n";
    if (ok && notesBackup)
        expected["GGstuff.txt"] = "backup notes";
    QCOMPARE(allFiles(env), expected);

    auto* toggleNow = child<QPushButton>(&w, "chkRestoreWii");
    QVERIFY(!toggleNow->isChecked());
    if (!restored) {
        QCOMPARE(w.loadCount(), 1);
        QCOMPARE(toggleNow, toggle);
        QCOMPARE(toggle->text(), QStringLiteral("Restore Backup"));
        QCOMPARE(buttonColour(toggle), buttonFace());
        if (ok) {
            QCOMPARE(Dialogs::asked().size(), 2);
            QCOMPARE(Dialogs::asked().at(1).text, QStringLiteral("You have no backup, create one first!"));
            QCOMPARE(Dialogs::asked().at(1).icon, Dialogs::Icon::Information);
        } else {
            QCOMPARE(Dialogs::asked().size(), 1);
        }
        QCOMPARE(child<QPlainTextEdit>(&w, "RichTextBox1")->toPlainText(), QStringLiteral("unsaved"));
        return;
    }
    // Rebuilt from disk, on the Game Gear tab, with "Your GG collection has been restored!".
    QCOMPARE(w.loadCount(), 2);
    QCOMPARE(w.tabs()->currentIndex(), 5);
    QCOMPARE(toggleNow->text(), QStringLiteral("Restore Backup!"));
    QCOMPARE(Dialogs::asked().size(), 2);
    QCOMPARE(Dialogs::asked().at(1).title, QStringLiteral("Tallyvault"));
    QCOMPARE(Dialogs::asked().at(1).text, QStringLiteral("Your GG collection has been restored!"));
    QCOMPARE(Dialogs::asked().at(1).icon, Dialogs::Icon::Information);
    QCOMPARE(child<QPlainTextEdit>(&w, "RichTextBox1")->toPlainText(), QStringLiteral("SMS live game\n"));
    QCOMPARE(child<QPlainTextEdit>(&w, "WiistuffText")->toPlainText(),
             notesBackup ? QStringLiteral("backup notes") : QStringLiteral("GG live notes"));
    QCOMPARE(child<QLineEdit>(&w, "Text19")->text(), gamesBackup ? QStringLiteral("Total GG Games 2") : QStringLiteral("Total GG Games 1"));
    QCOMPARE(child<QComboBox>(&w, "Combo3")->count(), 908);
}

QTEST_MAIN(TestNotesBackup)
#include "tst_notesbackup.moc"
