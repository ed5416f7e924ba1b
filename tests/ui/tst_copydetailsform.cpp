// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConsoleTab.h"
#include "CopyDetailsDialog.h"
#include "Dialogs.h"
#include "MainWindow.h"
#include "Sounds.h"
#include "TestEnvironment.h"
#include "UiHelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace tallyvault;
using namespace tallyvault::test;
using Field = CopyDetails::Field;

namespace {
const QString b = QString::fromUtf8("\u2022 ");

// Fills the form that opens next with `fill`, then presses OK when it may be pressed, else
// Cancel; `okEnabled` says which.
void answerForm(const std::function<void(CopyDetailsDialog*)>& fill, bool* okEnabled = nullptr)
{
    QTimer::singleShot(0, [fill, okEnabled] {
        auto* form = qobject_cast<CopyDetailsDialog*>(QApplication::activeModalWidget());
        QVERIFY(form);
        fill(form);
        QPushButton* ok = form->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        if (okEnabled)
            *okEnabled = ok->isEnabled();
        if (ok->isEnabled())
            form->accept();
        else
            form->reject();
    });
}
} // namespace

class TestCopyDetailsForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Dialogs::setNonInteractive(true);
        Sounds::setMuted(true);
    }
    void formWritesTheWords();
    void unreadablePriceIsNotWritten();
    void detailsBeforeAnAdd();
};

// The form over a line of "Your games": it shows the words the note holds, and writes the
// changed ones in their place, the rest of the line as it was, as typing to be saved.
void TestCopyDetailsForm::formWritesTheWords()
{
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("GEN.txt"), "\x95 32x Doom | ID Software | 1994 | Mint, paid $30.00, PAL | * Complete *\r\n"
                                                     "\x95 Columns | Sega | Cart Only\r\n");
    MainWindow window;
    window.load();
    ConsoleTab* tab = window.consoleTab("GEN");
    tab->fillView();
    auto* view = child<QPlainTextEdit>(tab, "RichTextBox2");
    QString shownPaid, shownRegion;
    answerForm([&](CopyDetailsDialog* form) {
        shownPaid = form->field(Field::Paid)->text();
        shownRegion = form->regionBox()->currentText();
        form->field(Field::Paid)->setText("$35.00");
        form->field(Field::Bought)->setText("2024-05-01");
    });
    tab->editCopyDetails(0);
    QCOMPARE(shownPaid, QStringLiteral("$30.00"));
    QCOMPARE(shownRegion, QStringLiteral("PAL"));
    answerForm([](CopyDetailsDialog* form) {
        form->field(Field::Box)->setText("torn");
        form->regionBox()->setCurrentText("Japan");
    });
    tab->editCopyDetails(1);
    QCOMPARE(view->toPlainText().split('\n').mid(0, 2),
             (QStringList {b + "32x Doom | ID Software | 1994 | Mint, paid $35.00, PAL, bought 2024-05-01 | * Complete *",
                           b + "Columns | Sega | box: torn, Japan | Cart Only"}));
    QVERIFY(view->document()->isModified());
}

void TestCopyDetailsForm::unreadablePriceIsNotWritten()
{
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("GEN.txt"), "\x95 Columns | Sega | Cart Only\r\n");
    MainWindow window;
    window.load();
    ConsoleTab* tab = window.consoleTab("GEN");
    tab->fillView();
    auto* view = child<QPlainTextEdit>(tab, "RichTextBox2");
    const QString before = view->toPlainText();
    bool okEnabled = true;
    QString said;
    answerForm(
        [&said](CopyDetailsDialog* form) {
            form->field(Field::Paid)->setText("a lot");
            for (QLabel* l : form->findChildren<QLabel*>())
                if (l->text().contains("price"))
                    said = l->text();
        },
        &okEnabled);
    tab->editCopyDetails(0);
    QVERIFY(!okEnabled);
    QVERIFY2(said.startsWith("\"a lot\" is no price"), qPrintable(said));
    QCOMPARE(view->toPlainText(), before);
}

// Beside the picker: the form fills the note box, and the add writes its words.
void TestCopyDetailsForm::detailsBeforeAnAdd()
{
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("SMS.txt"), "");
    MainWindow window;
    window.load();
    ConsoleTab* tab = window.consoleTab("SMS");
    auto* note = child<QLineEdit>(tab, "Text1");
    note->setText("Mint");
    answerForm([](CopyDetailsDialog* form) {
        form->field(Field::Paid)->setText("$4.00");
        form->field(Field::Where)->setText("the flea market");
    });
    tab->editNoteDetails();
    QCOMPARE(note->text(), QStringLiteral("Mint, paid $4.00, bought at the flea market"));
    child<QComboBox>(tab, "Combo1")->setEditText(b + "ALF | Sega");
    child<QPushButton>(tab, "Command1")->click();
    QCOMPARE(TestEnvironment::readBytes(env.path("SMS.txt")),
             QByteArray("\x95 ALF | Sega | Mint, paid $4.00, bought at the flea market\r\n"));
}

QTEST_MAIN(TestCopyDetailsForm)
#include "tst_copydetailsform.moc"
