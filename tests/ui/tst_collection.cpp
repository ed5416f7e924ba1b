// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConsoleTab.h"
#include "Dialogs.h"
#include "MainWindow.h"
#include "SaveFeedback.h"
#include "Sounds.h"
#include "TestEnvironment.h"
#include "UiHelpers.h"
#include "WindowFixture.h"
#include "Look.h"
#include "TextEncoding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

using namespace tallyvault;
using namespace tallyvault::test;

namespace {
const QString bullet = QString::fromUtf8("\u2022 ");

using Fixture = WindowFixture;
} // namespace

class TestCollection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void addLayouts_data();
    void addLayouts();
    void addSeveralInARow();
    void twoBoxesWarn();
    void addReplacesUnsavedTyping();
    void addCreatesMissingFile();
    void handSave_data();
    void handSave();
    void colouredAsTyped();
    void feedbackTicks();
    void feedbackStartWhileRunning();
    void lineEndsOfOtherEditors_data();
    void lineEndsOfOtherEditors();
};

void TestCollection::initTestCase()
{
    Dialogs::setNonInteractive(true);
    Sounds::setMuted(true);
}

void TestCollection::init()
{
    Dialogs::reset();
    Sounds::played().clear();
}

void TestCollection::addLayouts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("box"); // -1: none
    QTest::addColumn<QByteArray>("entry");
    QTest::newRow("picker alone") << "SMS" << "" << -1 << QByteArray("\x95 Pick");
    QTest::newRow("note") << "GEN" << "mint" << -1 << QByteArray("\x95 Pick | mint");
    QTest::newRow("label") << "SMS" << "" << 4 << QByteArray("\x95 Pick | * Sealed *");
    QTest::newRow("note and Disc Only") << "SAT" << "boxed" << 0 << QByteArray("\x95 Pick | boxed | Disc Only");
    QTest::newRow("blank note") << "PICO" << "  " << 2 << QByteArray("\x95 Pick |    | Cart & Box");
    QTest::newRow("SMS third box") << "SMS" << "" << 2 << QByteArray("\x95 Pick | Cart & Case");
}

void TestCollection::addLayouts()
{
    QFETCH(QString, code);
    QFETCH(QString, note);
    QFETCH(int, box);
    QFETCH(QByteArray, entry);
    const ConsoleProfile& p = *profileByCode(code);
    Fixture f({{p.collectionFileName(), "zzz\r\n\x95 Aaa\r\n"}});
    f.get<QComboBox>(p.elements.picker)->setEditText(bullet + "Pick");
    f.get<QLineEdit>(p.elements.noteBox)->setText(note);
    if (box >= 0)
        f.get<QCheckBox>(p.elements.conditionBoxes[size_t(box)])->setChecked(true);
    auto* add = f.get<QPushButton>(p.elements.addButton);
    add->click();

    QCOMPARE(f.file(p.collectionFileName()), "\x95 Aaa\r\n" + entry + "\r\nzzz\r\n");
    QCOMPARE(f.get<QPlainTextEdit>(p.elements.collectionView)->toPlainText(),
             bullet + "Aaa\n" + decodeCp1252(entry) + "\nzzz\n");
    QCOMPARE(f.get<QLineEdit>(p.elements.totalBox)->text(), p.totalPrefix + "3");
    // Busy look until the feedback ends; boxes unticked; note and picker kept.
    QCOMPARE(add->text(), QStringLiteral("Added and Saved!!"));
    QCOMPARE(buttonColour(add), QColor(0x00, 0xC0, 0x00));
    for (const QString& name : p.elements.conditionBoxes)
        QVERIFY(!f.get<QCheckBox>(name)->isChecked());
    QCOMPARE(f.get<QLineEdit>(p.elements.noteBox)->text(), note);
    QCOMPARE(f.get<QComboBox>(p.elements.picker)->currentText(), bullet + "Pick");
    QVERIFY(f.window.saveFeedback()->isRunning());
    QVERIFY(Dialogs::asked().isEmpty());
}

void TestCollection::addSeveralInARow()
{
    Fixture f;
    auto* add = f.get<QPushButton>("Command23");
    auto* picker = f.get<QComboBox>("Combo7");
    picker->setEditText(bullet + "Columns");
    f.get<QCheckBox>("Check17")->setChecked(true);
    add->click();
    // The second press: another game, no condition any more.
    picker->setEditText(bullet + "Baku Baku");
    add->click();
    QCOMPARE(f.file("GG.txt"), QByteArray("\x95 Baku Baku\r\n\x95 Columns | Cart Only\r\n"));
    QCOMPARE(f.get<QLineEdit>("Text19")->text(), QStringLiteral("Total GG Games 2"));
    // Adds after the first show only their new line; the view must still be the file's text.
    picker->setEditText(QString::fromUtf8("\u2022 Aladdin"));
    add->click();
    picker->setEditText("zz last");
    add->click();
    QCOMPARE(f.window.consoleTab("GG")->viewText(), decodeCp1252(f.file("GG.txt")));
    QCOMPARE(f.window.consoleTab("GG")->viewText().count("\r\n"), 4);
    QVERIFY(documentRuns(f.get<QPlainTextEdit>("RichTextBox5")->document()).contains("2:10:1:-:1"));
    QVERIFY(Dialogs::asked().isEmpty());
}

void TestCollection::twoBoxesWarn()
{
    Fixture f({{"DC.txt", "a\r\n"}});
    f.get<QCheckBox>("Check13")->setChecked(true);
    f.get<QCheckBox>("chkNewNGC")->setChecked(true);
    auto* add = f.get<QPushButton>("Command19");
    add->click();
    QCOMPARE(Dialogs::asked().size(), 1);
    const Dialogs::Asked asked = Dialogs::asked().constFirst();
    QCOMPARE(asked.title, QStringLiteral("Tallyvault Alert"));
    QCOMPARE(asked.text, QStringLiteral("Please Select Only One Check Box At A Time."));
    QCOMPARE(asked.icon, Dialogs::Icon::Warning);
    QCOMPARE(asked.buttons, Dialogs::Buttons::Ok);
    QCOMPARE(f.file("DC.txt"), QByteArray("a\r\n"));
    QCOMPARE(add->text(), QStringLiteral("Add To Collection"));
    QCOMPARE(buttonColour(add), buttonFace());
    QVERIFY(f.get<QCheckBox>("Check13")->isChecked());
    QVERIFY(f.get<QCheckBox>("chkNewNGC")->isChecked());
    QVERIFY(!f.window.saveFeedback()->isRunning());
    // No bar is hidden by the warning.
    for (const ConsoleProfile& p : consoleProfiles())
        QVERIFY(!f.get<QProgressBar>(p.elements.feedbackBar)->isHidden());
}

void TestCollection::addReplacesUnsavedTyping()
{
    Fixture f({{"SMS.txt", "b\r\n"}});
    auto* view = f.get<QPlainTextEdit>("RichTextBox1");
    view->setPlainText("typed but not saved\n");
    f.get<QComboBox>("Combo1")->setEditText("a");
    f.get<QPushButton>("Command1")->click();
    QCOMPARE(view->toPlainText(), QStringLiteral("a\nb\n"));
    QCOMPARE(view->textCursor().position(), 0);
}

void TestCollection::addCreatesMissingFile()
{
    Fixture f;
    QFile::remove(f.env.path("PICO.txt"));
    f.get<QComboBox>("Combo8")->setEditText(bullet + "Pick");
    f.get<QPushButton>("Command27")->click();
    QCOMPARE(f.file("PICO.txt"), QByteArray("\x95 Pick\r\n"));
}

void TestCollection::handSave_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("total");
    // The view starts as "b\nd\n" (the file "b", "d").
    QTest::newRow("deleted line") << "d\n" << QByteArray("d\r\n") << 1;
    QTest::newRow("new line sorted") << "b\nd\nC | Complete\n" << QByteArray("b\r\nC | Complete\r\nd\r\n") << 3;
    QTest::newRow("note on a line moves it") << "b\nd\nA note\n" << QByteArray("A note\r\nb\r\nd\r\n") << 3;
    QTest::newRow("empty last line is an entry") << "b\nd\n\n" << QByteArray("\r\nb\r\nd\r\n") << 3;
    QTest::newRow("no final break") << "b\nd" << QByteArray("b\r\nd\r\n") << 2;
    QTest::newRow("emptied view") << "" << QByteArray() << 0;
    QTest::newRow("non-breaking space kept") << QString::fromUtf8("b\u00a0x\n") << QByteArray("b\xa0x\r\n") << 1;
}

void TestCollection::handSave()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, file);
    QFETCH(int, total);
    Fixture f({{"SMS.txt", "d\r\nb\r\n"}});
    auto* view = f.get<QPlainTextEdit>("RichTextBox1");
    view->setPlainText(typed);
    auto* save = f.get<QPushButton>("Command2");
    save->click();
    QCOMPARE(f.file("SMS.txt"), file);
    QCOMPARE(f.get<QLineEdit>("Text15")->text(), QStringLiteral("Total SMS Games %1").arg(total));
    QCOMPARE(f.window.consoleTab("SMS")->viewText(), decodeCp1252(file));
    QCOMPARE(view->textCursor().position(), 0);
    QCOMPARE(save->text(), QStringLiteral("Saved!!"));
    QCOMPARE(buttonColour(save), QColor(0x00, 0xC0, 0x00));
    QVERIFY(f.window.saveFeedback()->isRunning());
    QVERIFY(Dialogs::asked().isEmpty());
}

void TestCollection::colouredAsTyped()
{
    Fixture f({{"GEN.txt", "\x95 Sonic | Sega | * Sealed *\r\n"}});
    auto* view = f.get<QPlainTextEdit>("RichTextBox2");
    // Loaded: bars bold (colour unchanged), "Sealed" orange (as dark as white needs) and bold,
    // asterisks plain.
    QCOMPARE(documentRuns(view->document()),
             QStringList({"0:8:1:-:1", "0:15:1:-:1", "0:19:6:" + drawnOn(view, 0xFF8000) + ":1"}));
    // Typing a keyword colours it at once.
    QTextCursor c(view->document());
    c.movePosition(QTextCursor::End);
    c.insertText("Cart & Box");
    QVERIFY(documentRuns(view->document()).contains("1:0:10:" + drawnOn(view, 0xFFFF00) + ":1"));
}

void TestCollection::feedbackTicks()
{
    Fixture f;
    SaveFeedback* feedback = f.window.saveFeedback();
    QList<QProgressBar*> bars;
    for (const ConsoleProfile& p : consoleProfiles())
        bars << f.get<QProgressBar>(p.elements.feedbackBar);
    auto* notesSave = f.get<QPushButton>("cmdWiiuSave2");
    setButtonLook(notesSave, "Saved!!", busyGreen());
    setButtonLook(f.get<QPushButton>("Command9"), "Added and Saved!!", busyGreen());
    feedback->start();
    QCOMPARE(feedback->timer()->interval(), 100);
    for (int tick = 1; tick <= 12; ++tick) {
        feedback->tick();
        for (int b = 0; b < 6; ++b) {
            const int expected = std::clamp(tick - 2 * b, 0, 2) * 50;
            QCOMPARE(bars[b]->value(), expected);
        }
        QVERIFY(Sounds::played().isEmpty());
    }
    feedback->tick();
    QVERIFY(!feedback->isRunning());
    for (QProgressBar* bar : bars)
        QCOMPARE(bar->value(), 0);
    QCOMPARE(Sounds::played(), QStringList{"button.wav"});
    for (const ConsoleProfile& p : consoleProfiles()) {
        QCOMPARE(f.get<QPushButton>(p.elements.addButton)->text(), QStringLiteral("Add To Collection"));
        QCOMPARE(buttonColour(f.get<QPushButton>(p.elements.addButton)), buttonFace());
        QCOMPARE(f.get<QPushButton>(p.elements.saveGamesButton)->text(), QStringLiteral("Save Changes"));
        QCOMPARE(buttonColour(f.get<QPushButton>(p.elements.saveGamesButton)), buttonFace());
        QCOMPARE(f.get<QPushButton>(p.elements.saveAccessoriesButton)->text(), QStringLiteral("Save Changes"));
        QCOMPARE(buttonColour(f.get<QPushButton>(p.elements.saveAccessoriesButton)), QColor(0xC0, 0xC0, 0xC0));
    }
}

void TestCollection::feedbackStartWhileRunning()
{
    Fixture f;
    SaveFeedback* feedback = f.window.saveFeedback();
    feedback->start();
    for (int i = 0; i < 5; ++i)
        feedback->tick();
    feedback->start(); // a second save half-way changes nothing
    int ticks = 5;
    while (feedback->isRunning()) {
        feedback->tick();
        ++ticks;
        QVERIFY(ticks <= 13);
    }
    QCOMPARE(ticks, 13);
    QCOMPARE(Sounds::played(), QStringList{"button.wav"});
}

void TestCollection::lineEndsOfOtherEditors_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("LF, as a Linux editor saves") << QByteArray("Crazy Taxi\nShenmue\n");
    QTest::newRow("lone CR") << QByteArray("Crazy Taxi\rShenmue\r");
    QTest::newRow("CR LF") << QByteArray("Crazy Taxi\r\nShenmue\r\n");
    QTest::newRow("mixed, no final break") << QByteArray("Crazy Taxi\nShenmue");
}

// Each line the view shows is one game: the total counts them, and a save with no change
// keeps the same games, now with CR LF line ends.
void TestCollection::lineEndsOfOtherEditors()
{
    QFETCH(QByteArray, file);
    const ConsoleProfile& dc = *profileByCode("DC");
    Fixture f({{dc.collectionFileName(), file}});
    auto* total = f.get<QLineEdit>(dc.elements.totalBox);
    QCOMPARE(total->text(), QStringLiteral("Total DC Games 2"));
    QCOMPARE(f.window.consoleTab("DC")->collectionList().entries(), QStringList({"Crazy Taxi", "Shenmue"}));
    f.get<QPushButton>(dc.elements.saveGamesButton)->click();
    QVERIFY2(Dialogs::asked().isEmpty(), qPrintable(Dialogs::asked().value(0).text));
    QCOMPARE(f.file(dc.collectionFileName()), QByteArray("Crazy Taxi\r\nShenmue\r\n"));
    QCOMPARE(total->text(), QStringLiteral("Total DC Games 2"));
}

QTEST_MAIN(TestCollection)
#include "tst_collection.moc"
