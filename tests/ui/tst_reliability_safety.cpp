// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Nothing a user stored or typed is lost: a list that cannot be read is never written over,
// a change made outside the program (another copy of it, an editor) is never overwritten
// unseen, and unsaved typing is asked about before an add, a restore or closing the window.
// Each case drives the widgets as a user would and compares the files on disk afterwards.

#include "CollectionEditor.h"
#include "ConsoleTab.h"
#include "DataFiles.h"
#include "Dialogs.h"
#include "Folders.h"
#include "MainWindow.h"
#include "SaveFeedback.h"
#include "Sounds.h"
#include "TestEnvironment.h"
#include "TextEncoding.h"
#include "UiHelpers.h"
#include "WindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace tallyvault;
using namespace tallyvault::test;

Q_DECLARE_METATYPE(tallyvault::Dialogs::Answer)

namespace {
const QString bullet = QString::fromUtf8("\u2022 ");
const ConsoleProfile& sms()
{
    return *profileByCode(QStringLiteral("SMS"));
}

// The shared window, with the Master System tab's controls at hand.
struct Fixture : WindowFixture {
    using WindowFixture::WindowFixture;
    QPlainTextEdit* view() { return get<QPlainTextEdit>(sms().elements.collectionView); }
    QPlainTextEdit* notes() { return get<QPlainTextEdit>(sms().elements.accessoriesBox); }
    void add(const QString& picked, const QString& note = {})
    {
        get<QComboBox>(sms().elements.picker)->setEditText(picked);
        get<QLineEdit>(sms().elements.noteBox)->setText(note);
        get<QPushButton>(sms().elements.addButton)->click();
    }
    QString total() { return get<QLineEdit>(sms().elements.totalBox)->text(); }
    QString caption() { return window.tabs()->tabText(window.tabs()->indexOf(window.consoleTab(sms().code))); }
};

// Typing, as the keyboard does it: the document knows it holds unsaved changes.
void type(QPlainTextEdit* edit, const QString& text)
{
    QTextCursor c(edit->document());
    c.movePosition(QTextCursor::End);
    c.insertText(text);
}

QStringList askedTexts()
{
    QStringList texts;
    for (const Dialogs::Asked& a : std::as_const(Dialogs::asked()))
        texts << a.text;
    return texts;
}

const QString unreadableAtStart = QStringLiteral("Tallyvault will not change this file until it can be read");
const QString refusedUnreadable = QStringLiteral("Nothing was saved: Tallyvault does not write to a file it could not read.");
} // namespace

class TestReliabilitySafety : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void unreadableFileIsNeverWritten_data();
    void unreadableFileIsNeverWritten();
    void readableAgainOnTheNextAdd();
    void twoCopiesBothAdd();
    void outsideEditThenAdd();
    void deletedListKeepsItsEntries();
    void outsideEditReloadsAnUntouchedView();
    void handSaveOverOutsideChange_data();
    void handSaveOverOutsideChange();
    void addWithUnsavedTyping_data();
    void addWithUnsavedTyping();
    void captionMarksUnsavedTyping();
    void closeAsksOnce_data();
    void closeAsksOnce();
    void restoreAsksAboutUnsavedTyping_data();
    void restoreAsksAboutUnsavedTyping();
    void addChecks_data();
    void addChecks();
    void duplicateAsks_data();
    void duplicateAsks();
    void backupWithNotesMissing();
    void exportRefusesLiveFile();
};

void TestReliabilitySafety::initTestCase()
{
    Dialogs::setNonInteractive(true);
    Sounds::setMuted(true);
}

void TestReliabilitySafety::init()
{
    Dialogs::reset();
}

void TestReliabilitySafety::unreadableFileIsNeverWritten_data()
{
    QTest::addColumn<QString>("unreadable"); // the file whose place a folder takes
    QTest::addColumn<QString>("action");
    for (const char* action : {"add", "hand save", "backup", "restore"})
        QTest::newRow(qPrintable(QStringLiteral("games list, %1").arg(action))) << "SMS.txt" << action;
    for (const char* action : {"notes save", "backup", "restore"})
        QTest::newRow(qPrintable(QStringLiteral("notes, %1").arg(action))) << "SMSstuff.txt" << action;
}

// A folder named like the file cannot be read by anyone, root included (as a file of mode 0200,
// or one locked by another program, cannot be read by a user).
void TestReliabilitySafety::unreadableFileIsNeverWritten()
{
    QFETCH(QString, unreadable);
    QFETCH(QString, action);
    Fixture f({{"SMS.txt", "\x95 A\r\n\x95 B\r\n"}, {"SMSstuff.txt", "notes"}, {"SMSbackup.txt", "\x95 Old\r\n"},
               {"SMSstuffbackup.txt", "old notes"}, {unreadable, "<dir>"}});
    // Start-up says so once, naming the file and the reason.
    QCOMPARE(Dialogs::asked().size(), 1);
    const QString startMessage = Dialogs::asked().constFirst().text;
    QVERIFY2(startMessage.contains(QDir::toNativeSeparators(f.env.path(unreadable))), qPrintable(startMessage));
    QVERIFY2(startMessage.contains(unreadableAtStart), qPrintable(startMessage));
    QCOMPARE(Dialogs::asked().constFirst().icon, Dialogs::Icon::Warning);
    Dialogs::reset();
    const auto before = dataFiles();

    if (action == "add") {
        f.add(bullet + "Zillion");
    } else if (action == "hand save") {
        type(f.view(), "typed\n");
        f.get<QPushButton>(sms().elements.saveGamesButton)->click();
    } else if (action == "notes save") {
        type(f.notes(), " more");
        f.get<QPushButton>(sms().elements.saveAccessoriesButton)->click();
    } else if (action == "backup") {
        Dialogs::queueAnswer(Dialogs::Answer::Ok);
        f.get<QPushButton>(sms().elements.createBackupButton)->click();
    } else {
        Dialogs::queueAnswer(Dialogs::Answer::Ok);
        f.get<QPushButton>(sms().elements.restoreBackupToggle)->click();
        QTest::qWait(0);
    }
    const QString refusal = Dialogs::asked().constLast().text;
    QVERIFY2(refusal.contains(refusedUnreadable), qPrintable(refusal));
    QVERIFY2(refusal.contains(QDir::toNativeSeparators(f.env.path(unreadable))), qPrintable(refusal));
    COMPARE_FILES(dataFiles(), before);
    QVERIFY(QFileInfo(f.env.path(unreadable)).isDir());
    QCOMPARE(f.window.loadCount(), 1);
    QVERIFY(!f.window.saveFeedback()->isRunning());
}

void TestReliabilitySafety::readableAgainOnTheNextAdd()
{
    Fixture f({{"SMS.txt", "<dir>"}});
    QCOMPARE(f.total(), QStringLiteral("Total SMS Games 0"));
    // The folder goes and the list is back, holding three games: the add keeps them.
    QVERIFY(QDir(f.env.path("SMS.txt")).removeRecursively());
    TestEnvironment::writeBytes(f.env.path("SMS.txt"), "\x95 A\r\n\x95 B\r\n\x95 D\r\n");
    Dialogs::reset();
    f.add(bullet + "C");
    QCOMPARE(askedTexts(), QStringList());
    QCOMPARE(f.file("SMS.txt"), QByteArray("\x95 A\r\n\x95 B\r\n\x95 C\r\n\x95 D\r\n"));
    QCOMPARE(f.window.consoleTab("SMS")->viewText(), decodeCp1252(f.file("SMS.txt")));
    QCOMPARE(f.total(), QStringLiteral("Total SMS Games 4"));
}

void TestReliabilitySafety::twoCopiesBothAdd()
{
    Fixture a({{"SMS.txt", "\x95 Zillion\r\n"}});
    MainWindow b; // a second window on the same data folder, as a second copy of the program
    b.load();
    child<QComboBox>(&b, sms().elements.picker)->setEditText(bullet + "Action Fighter");
    child<QPushButton>(&b, sms().elements.addButton)->click();
    a.add(bullet + "Aerial Assault");
    QCOMPARE(a.file("SMS.txt"), QByteArray("\x95 Action Fighter\r\n\x95 Aerial Assault\r\n\x95 Zillion\r\n"));
    QCOMPARE(a.window.consoleTab("SMS")->viewText(), decodeCp1252(a.file("SMS.txt")));
    QCOMPARE(a.total(), QStringLiteral("Total SMS Games 3"));
    QCOMPARE(askedTexts(), QStringList());
}

void TestReliabilitySafety::outsideEditThenAdd()
{
    Fixture f({{"SMS.txt", "\x95 B\r\n"}});
    // An editor saves the list with a line added while the program runs.
    TestEnvironment::writeBytes(f.env.path("SMS.txt"), "\x95 B\r\n\x95 Outside\r\n");
    f.add(bullet + "A");
    QCOMPARE(f.file("SMS.txt"), QByteArray("\x95 A\r\n\x95 B\r\n\x95 Outside\r\n"));
    QCOMPARE(f.window.consoleTab("SMS")->viewText(), decodeCp1252(f.file("SMS.txt")));
    QCOMPARE(f.total(), QStringLiteral("Total SMS Games 3"));
}

void TestReliabilitySafety::deletedListKeepsItsEntries()
{
    Fixture f({{"SMS.txt", "\x95 B\r\n"}});
    QVERIFY(QFile::remove(f.env.path("SMS.txt")));
    f.add(bullet + "A");
    QCOMPARE(f.file("SMS.txt"), QByteArray("\x95 A\r\n\x95 B\r\n"));
    QCOMPARE(f.total(), QStringLiteral("Total SMS Games 2"));
}

void TestReliabilitySafety::outsideEditReloadsAnUntouchedView()
{
    Fixture f({{"SMS.txt", "\x95 B\r\n"}, {"SMSstuff.txt", "notes"}});
    CollectionEditor* editor = f.window.consoleTab("SMS")->editor();
    // Our own add changes the file, and is not taken for an outside change.
    f.add(bullet + "A");
    type(f.notes(), " typed");
    editor->checkOutsideChanges();
    QCOMPARE(f.notes()->toPlainText(), QStringLiteral("notes typed"));

    TestEnvironment::writeBytes(f.env.path("SMS.txt"), "\x95 C\r\n");
    TestEnvironment::writeBytes(f.env.path("SMSstuff.txt"), "their notes");
    editor->checkOutsideChanges(); // what the folder watcher calls
    QCOMPARE(f.view()->toPlainText(), bullet + "C\n");
    QCOMPARE(f.total(), QStringLiteral("Total SMS Games 1"));
    QVERIFY(!f.view()->document()->isModified());
    // The notes hold typing: they stay as typed, and their save will ask.
    QCOMPARE(f.notes()->toPlainText(), QStringLiteral("notes typed"));
    QCOMPARE(askedTexts(), QStringList());
}

void TestReliabilitySafety::handSaveOverOutsideChange_data()
{
    QTest::addColumn<bool>("notes");
    QTest::addColumn<Dialogs::Answer>("answer");
    for (bool notes : {false, true}) {
        const char* page = notes ? "notes" : "games";
        QTest::newRow(qPrintable(QStringLiteral("%1, overwrite").arg(page))) << notes << Dialogs::Answer::Overwrite;
        QTest::newRow(qPrintable(QStringLiteral("%1, load").arg(page))) << notes << Dialogs::Answer::Load;
        QTest::newRow(qPrintable(QStringLiteral("%1, cancel").arg(page))) << notes << Dialogs::Answer::Cancel;
    }
}

void TestReliabilitySafety::handSaveOverOutsideChange()
{
    QFETCH(bool, notes);
    QFETCH(Dialogs::Answer, answer);
    Fixture f({{"SMS.txt", "a\r\n"}, {"SMSstuff.txt", "a"}});
    QPlainTextEdit* page = notes ? f.notes() : f.view();
    const QString name = notes ? "SMSstuff.txt" : "SMS.txt";
    type(page, "mine");
    const QString typed = page->toPlainText();
    TestEnvironment::writeBytes(f.env.path(name), "theirs\r\n");
    Dialogs::queueAnswer(answer);
    f.get<QPushButton>(notes ? sms().elements.saveAccessoriesButton : sms().elements.saveGamesButton)->click();

    QCOMPARE(Dialogs::asked().size(), 1);
    const Dialogs::Asked asked = Dialogs::asked().constFirst();
    QCOMPARE(asked.buttons, Dialogs::Buttons::OverwriteLoadCancel);
    QCOMPARE(asked.text, QStringLiteral("\"%1\" was changed outside Tallyvault after Tallyvault last read or saved it."
                                        "\r\n\r\nOverwrite it with your text, or load the file's text in place of yours?")
                             .arg(QDir::toNativeSeparators(f.env.path(name))));
    if (answer == Dialogs::Answer::Overwrite) {
        QCOMPARE(decodeCp1252(f.file(name)), QString(typed).replace("\n", "\r\n") + (notes ? "" : "\r\n"));
        QVERIFY(!page->document()->isModified());
    } else {
        QCOMPARE(f.file(name), QByteArray("theirs\r\n"));
        QCOMPARE(page->toPlainText(), answer == Dialogs::Answer::Load ? QStringLiteral("theirs\n") : typed);
        QCOMPARE(page->document()->isModified(), answer == Dialogs::Answer::Cancel);
        QVERIFY(!f.window.saveFeedback()->isRunning());
    }
}

void TestReliabilitySafety::addWithUnsavedTyping_data()
{
    QTest::addColumn<Dialogs::Answer>("answer");
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("save") << Dialogs::Answer::Save << QByteArray("\x95 A\r\nb\r\ntyped\r\n");
    QTest::newRow("discard") << Dialogs::Answer::Discard << QByteArray("\x95 A\r\nb\r\n");
    QTest::newRow("cancel") << Dialogs::Answer::Cancel << QByteArray("b\r\n");
}

void TestReliabilitySafety::addWithUnsavedTyping()
{
    QFETCH(Dialogs::Answer, answer);
    QFETCH(QByteArray, file);
    Fixture f({{"SMS.txt", "b\r\n"}});
    type(f.view(), "typed");
    Dialogs::queueAnswer(answer);
    f.add(bullet + "A");
    QCOMPARE(Dialogs::asked().size(), 1);
    QCOMPARE(Dialogs::asked().constFirst().text, QStringLiteral("Your Games has changes that are not saved."));
    QCOMPARE(Dialogs::asked().constFirst().buttons, Dialogs::Buttons::SaveDiscardCancel);
    QCOMPARE(f.file("SMS.txt"), file);
    auto* add = f.get<QPushButton>(sms().elements.addButton);
    if (answer == Dialogs::Answer::Cancel) {
        QCOMPARE(f.view()->toPlainText(), QStringLiteral("b\ntyped"));
        QCOMPARE(add->text(), QStringLiteral("Add To Collection"));
    } else {
        QCOMPARE(f.window.consoleTab("SMS")->viewText(), decodeCp1252(file));
        QCOMPARE(add->text(), QStringLiteral("Added and Saved!!"));
    }
}

void TestReliabilitySafety::captionMarksUnsavedTyping()
{
    Fixture f({{"SMS.txt", "b\r\n"}});
    QCOMPARE(f.caption(), QStringLiteral("Master System"));
    type(f.view(), "x");
    QCOMPARE(f.caption(), QStringLiteral("Master System *"));
    type(f.notes(), "y");
    f.get<QPushButton>(sms().elements.saveGamesButton)->click();
    QCOMPARE(f.caption(), QStringLiteral("Master System *")); // the notes still hold typing
    f.get<QPushButton>(sms().elements.saveAccessoriesButton)->click();
    QCOMPARE(f.caption(), QStringLiteral("Master System"));
    // An add does not count as typing.
    f.add(bullet + "A");
    QCOMPARE(f.caption(), QStringLiteral("Master System"));
}

void TestReliabilitySafety::closeAsksOnce_data()
{
    QTest::addColumn<bool>("typing");
    QTest::addColumn<Dialogs::Answer>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("nothing unsaved") << false << Dialogs::Answer::Cancel << true;
    QTest::newRow("save all") << true << Dialogs::Answer::Save << true;
    QTest::newRow("discard") << true << Dialogs::Answer::Discard << true;
    QTest::newRow("cancel") << true << Dialogs::Answer::Cancel << false;
}

void TestReliabilitySafety::closeAsksOnce()
{
    QFETCH(bool, typing);
    QFETCH(Dialogs::Answer, answer);
    QFETCH(bool, closed);
    Fixture f({{"SMS.txt", "b\r\n"}, {"GENstuff.txt", "notes"}});
    f.window.show();
    if (typing) {
        type(f.view(), "typed");
        type(child<QPlainTextEdit>(&f.window, profileByCode("GEN")->elements.accessoriesBox), " more");
        Dialogs::queueAnswer(answer);
    }
    const auto before = dataFiles();
    QCOMPARE(f.window.close(), closed);
    QCOMPARE(f.window.isVisible(), !closed);
    if (!typing) {
        QCOMPARE(Dialogs::asked().size(), 0);
        return;
    }
    QCOMPARE(askedTexts(), QStringList{"These changes are not saved:\r\n\r\nMaster System: Your Games\r\n"
                                       "Genesis / 32x / CD: Systems / Accessories"});
    QCOMPARE(Dialogs::asked().constFirst().buttons, Dialogs::Buttons::SaveAllDiscardCancel);
    auto expected = before;
    if (answer == Dialogs::Answer::Save) {
        expected["SMS.txt"] = "b\r\ntyped\r\n";
        expected["GENstuff.txt"] = "notes more";
    }
    COMPARE_FILES(dataFiles(), expected);
}

void TestReliabilitySafety::restoreAsksAboutUnsavedTyping_data()
{
    QTest::addColumn<Dialogs::Answer>("answer");
    QTest::addColumn<QByteArray>("games"); // the list after the restore
    QTest::newRow("save all") << Dialogs::Answer::Save << QByteArray("backup\r\n");
    QTest::newRow("discard") << Dialogs::Answer::Discard << QByteArray("backup\r\n");
    QTest::newRow("cancel") << Dialogs::Answer::Cancel << QByteArray("b\r\n");
}

void TestReliabilitySafety::restoreAsksAboutUnsavedTyping()
{
    QFETCH(Dialogs::Answer, answer);
    QFETCH(QByteArray, games);
    Fixture f({{"SMS.txt", "b\r\n"}, {"SMSbackup.txt", "backup\r\n"}});
    type(f.view(), "typed");
    Dialogs::queueAnswer(Dialogs::Answer::Ok);
    Dialogs::queueAnswer(answer);
    f.get<QPushButton>(sms().elements.restoreBackupToggle)->click();
    QTest::qWait(0); // the rebuild runs once the click has returned
    QCOMPARE(Dialogs::asked().at(1).text, QStringLiteral("These changes are not saved:\r\n\r\nMaster System: Your Games"));
    QCOMPARE(Dialogs::asked().at(1).buttons, Dialogs::Buttons::SaveAllDiscardCancel);
    QCOMPARE(f.file("SMS.txt"), games);
    if (answer == Dialogs::Answer::Save)
        QCOMPARE(f.file("SMSbackup.txt"), QByteArray("backup\r\n")); // the saved typing went before the restore
    QCOMPARE(f.window.loadCount(), answer == Dialogs::Answer::Cancel ? 1 : 2);
    if (answer == Dialogs::Answer::Cancel)
        QCOMPARE(f.view()->toPlainText(), QStringLiteral("b\ntyped"));
}

void TestReliabilitySafety::addChecks_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("message"); // empty: added
    QTest::addColumn<QByteArray>("file");
    const QByteArray start = "\x95 Zillion\r\n";
    QTest::newRow("nothing picked") << start << bullet << "boxed"
                                    << "Pick a game from the list, or type its name, before adding it. Nothing was added."
                                    << start;
    QTest::newRow("pasted line breaks") << start << bullet + "Alex Kidd\r\nin Miracle World\n" << "mint\r\nboxed"
                                        << QString() << QByteArray("\x95 Alex Kidd in Miracle World  | mint boxed\r\n") + start;
    QTest::newRow("picker unstorable") << start << bullet + QString::fromUtf8("\u30bd\u30cb\u30c3\u30af") << ""
                                       << QString::fromUtf8("The game name in the picker holds \"\u30bd\", a character "
                                                            "Tallyvault cannot store. Nothing was added.")
                                       << start;
    QTest::newRow("note unstorable") << start << bullet + "Sonic" << QString::fromUtf8("\U0001F600")
                                     << QString::fromUtf8("The note box holds \"\U0001F600\", a character Tallyvault "
                                                          "cannot store. Nothing was added.")
                                     << start;
    // Saved as UTF-8 elsewhere; the new entry goes first, so the bad line is not the file's.
    const QByteArray utf8 = QString::fromUtf8("\u2022 Zillion\r\n\u2022 Sonic \u2606\r\n").toUtf8();
    QTest::newRow("an entry of the list unstorable")
        << utf8 << bullet + "Alex Kidd" << ""
        << QString::fromUtf8("The entry \"\u2022 Sonic \u2606\" in Your Games holds \"\u2606\", a character Tallyvault "
                             "cannot store. Nothing was added: change or remove that entry and save first.")
        << utf8;
}

void TestReliabilitySafety::addChecks()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, picked);
    QFETCH(QString, note);
    QFETCH(QString, message);
    QFETCH(QByteArray, file);
    Fixture f({{"SMS.txt", before}});
    f.add(picked, note);
    QCOMPARE(askedTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(f.file("SMS.txt"), file);
    if (!message.isEmpty())
        QCOMPARE(f.get<QPushButton>(sms().elements.addButton)->text(), QStringLiteral("Add To Collection"));
    // A fresh start reads the same entries back.
    MainWindow again;
    again.load();
    QCOMPARE(again.consoleTab("SMS")->collectionList().entries(), f.window.consoleTab("SMS")->collectionList().entries());
}

void TestReliabilitySafety::duplicateAsks_data()
{
    QTest::addColumn<Dialogs::Answer>("answer");
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("yes") << Dialogs::Answer::Yes << QByteArray("\x95 Zillion | boxed\r\n\x95 zillion | Cart Only\r\n");
    QTest::newRow("no") << Dialogs::Answer::No << QByteArray("\x95 Zillion | boxed\r\n");
}

void TestReliabilitySafety::duplicateAsks()
{
    QFETCH(Dialogs::Answer, answer);
    QFETCH(QByteArray, file);
    Fixture f({{"SMS.txt", "\x95 Zillion | boxed\r\n"}});
    Dialogs::queueAnswer(answer);
    f.get<QCheckBox>(sms().elements.conditionBoxes[0])->setChecked(true);
    f.add(bullet + "zillion");
    QCOMPARE(askedTexts(), QStringList{"You already have Zillion. Add another copy?"});
    QCOMPARE(Dialogs::asked().constFirst().buttons, Dialogs::Buttons::YesNo);
    QCOMPARE(f.file("SMS.txt"), file);
}

void TestReliabilitySafety::backupWithNotesMissing()
{
    Fixture f({{"SMS.txt", "\x95 Zillion\r\n"}, {"SMSstuffbackup.txt", "older notes backup"}});
    QVERIFY(QFile::remove(f.env.path("SMSstuff.txt")));
    Dialogs::queueAnswer(Dialogs::Answer::Ok);
    f.get<QPushButton>(sms().elements.createBackupButton)->click();
    QCOMPARE(askedTexts().value(1),
             QStringLiteral("Your backups have been created!\r\n\r\n\"%1\" is missing, so it was not backed up; its "
                            "earlier backup, if any, was kept.")
                 .arg(QDir::toNativeSeparators(f.env.path("SMSstuff.txt"))));
    QCOMPARE(f.file("SMSbackup.txt"), QByteArray("\x95 Zillion\r\n"));
    QCOMPARE(f.file("SMSstuffbackup.txt"), QByteArray("older notes backup"));
}

void TestReliabilitySafety::exportRefusesLiveFile()
{
    Fixture f({{"SMS.txt", "\x95 Zillion\r\n"}});
    Dialogs::queueFileName(f.env.path("GENstuff.txt"));
    const auto before = dataFiles();
    f.get<QPushButton>(sms().elements.exportButton)->click();
    QCOMPARE(Dialogs::asked().constFirst().fileName, QStringLiteral("SMS collection.txt"));
    QCOMPARE(Dialogs::asked().size(), 2);
    QCOMPARE(Dialogs::asked().at(1).text,
             QStringLiteral("\"%1\" is one of Tallyvault's own games lists or notes files, which an export must not "
                            "replace. Nothing was saved: choose another name or folder.")
                 .arg(QDir::toNativeSeparators(f.env.path("GENstuff.txt"))));
    COMPARE_FILES(dataFiles(), before);
}

QTEST_MAIN(TestReliabilitySafety)
#include "tst_reliability_safety.moc"
