// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConsoleSearch.h"
#include "ConsoleTab.h"
#include "Dialogs.h"
#include "FindBar.h"
#include "GameCatalogue.h"
#include "GlobalSearch.h"
#include "MainWindow.h"
#include "MissingPage.h"
#include "OwnedRowDelegate.h"
#include "PickerSearch.h"
#include "PriceTable.h"
#include "Sounds.h"
#include "TextFold.h"
#include "TestEnvironment.h"
#include "UiHelpers.h"
#include "WindowFixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

using namespace tallyvault;
using namespace tallyvault::test;

namespace {
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

QByteArray cp1252(const char* utf8)
{
    QByteArray b = QByteArray(utf8).replace("\xE2\x80\xA2", "\x95");
    return b;
}

// A double-click on a list's item as the user makes it: the item scrolled into view first.
void doubleClick(QListWidget* list, QListWidgetItem* item)
{
    QVERIFY(item);
    list->scrollToItem(item);
    QCoreApplication::processEvents();
    // The press of the first click and the double-click make the pair a view reads.
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// The shared window, with the search controls of a console at hand.
struct Fixture : WindowFixture {
    using WindowFixture::WindowFixture;
    template <typename T>
    T* get(const QString& code, const QString& name) { return child<T>(tab(code), name); }
    QComboBox* picker(const QString& code) { return get<QComboBox>(code, tab(code)->profile().elements.picker); }
    QPlainTextEdit* view(const QString& code) { return get<QPlainTextEdit>(code, tab(code)->profile().elements.collectionView); }
    MissingPage* missing(const QString& code) { return tab(code)->findChild<MissingPage*>(); }
    QTabWidget* listStrip(const QString& code) { return get<QTabWidget>(code, "ListStrip"); }
};

int rowOf(const QString& code, const char* text)
{
    return int(GameCatalogue::forConsole(code).texts().indexOf(u(text)));
}

QStringList popupTexts(QListWidget* popup)
{
    QStringList out;
    for (int i = 0; i < popup->count(); ++i)
        out << popup->item(i)->text();
    return out;
}

QWidget* globalField(MainWindow& w)
{
    for (QLineEdit* e : w.findChildren<QLineEdit*>())
        if (e->accessibleName() == "Search all consoles")
            return e;
    return nullptr;
}
} // namespace

class TestSearch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void pickerFindsTitles_data();
    void pickerFindsTitles();
    void pickerArrowsAndEnterPickAsAMouseDoes();
    void pickerEscAndCustomTypingKeepText();
    void pickerFindsABarcode();
    void pickerListsAreWideAndMarkOwnedRows();
    void alreadyInYourList();
    void missingPageCountsAndLists_data();
    void missingPageCountsAndLists();
    void missingPageFollowsEveryChange();
    void missingPageFilterAndPick();
    void findBar_data();
    void findBar();
    void findBarInNotes();
    void globalSearchListsAndGoes();
    void ctrlKFromAnyTab();
    void windowKeysFromTheTabStrip();
    void globalSearchPutsTheBestMatchFirst();
    void everyFinderForgivesSpelling_data();
    void everyFinderForgivesSpelling();
    void handTypedEntryOwnsItsGame();
    void missingFilterFindsPublishers();
};

void TestSearch::initTestCase()
{
    Dialogs::setNonInteractive(true);
    Sounds::setMuted(true);
}

void TestSearch::init()
{
    Dialogs::reset();
}

void TestSearch::pickerFindsTitles_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("one word, any case") << u("aLEX")
                                        << QStringList{u("• Alex Kidd: High-Tech World | Sega"),
                                                       u("• Alex Kidd: Miracle World | Sega"),
                                                       u("• Alex Kidd in Shinobi World | Sega"),
                                                       u("• Alex Kidd: The Lost Stars | Sega")};
    QTest::newRow("words in any order") << u("world miracle") << QStringList{u("• Alex Kidd: Miracle World | Sega")};
    QTest::newRow("publisher is no title") << u("Alex Sega") << QStringList{};
    QTest::newRow("a custom entry") << u("| Me") << QStringList{};
}

void TestSearch::pickerFindsTitles()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, rows);
    Fixture f;
    QComboBox* picker = f.picker("SMS");
    f.window.show();
    picker->setFocus();
    // The picker starts with "• "; the user types after it.
    QTest::keyClicks(picker, typed);
    QCOMPARE(picker->currentText(), u("• ") + typed);
    auto* popup = f.tab("SMS")->search()->findChild<PickerSearch*>()->popup();
    QStringList expected = rows;
    QStringList found = popupTexts(popup);
    expected.sort();
    found.sort();
    QCOMPARE(found, expected);
    QCOMPARE(popup->isVisible(), !rows.isEmpty());
}

void TestSearch::pickerArrowsAndEnterPickAsAMouseDoes()
{
    Fixture f;
    QComboBox* picker = f.picker("GEN");
    f.window.show();
    f.window.tabs()->setCurrentWidget(f.tab("GEN"));
    auto* box = f.get<QLabel>("GEN", f.tab("GEN")->profile().elements.boxArt);
    const QImage before = box->pixmap().toImage();
    picker->setFocus();
    // A row appended at load, found by its words in another order.
    QTest::keyClicks(picker, "zoop");
    auto* popup = f.tab("GEN")->search()->findChild<PickerSearch*>()->popup();
    QCOMPARE(popupTexts(popup), QStringList{u("• Zoop | Viacom")});
    QCOMPARE(picker->currentText(), u("• zoop")); // arrows do not write into the field
    QTest::keyClick(picker, Qt::Key_Down);
    QCOMPARE(picker->currentText(), u("• zoop"));
    QSignalSpy picked(picker, &QComboBox::activated);
    QTest::keyClick(picker, Qt::Key_Return);
    QVERIFY(!popup->isVisible());
    QCOMPARE(picked.size(), 1);
    QCOMPARE(picker->currentIndex(), 907);
    QCOMPARE(picker->currentText(), u("• Zoop | Viacom"));
    QVERIFY(box->pixmap().toImage() != before);

    // A click picks too, the same way.
    picker->setEditText(u("• "));
    picker->lineEdit()->setCursorPosition(2);
    QTest::keyClicks(picker, "sonic spinball");
    QCOMPARE(popup->count(), 1);
    const QRect first = popup->visualItemRect(popup->item(0));
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(picker->currentText(), popup->item(0) ? popup->item(0)->text() : u("• Sonic Spinball | Sega"));
    QCOMPARE(picker->currentIndex(), rowOf("GEN", "• Sonic Spinball | Sega"));
    QCOMPARE(picked.size(), 2);
}

// A barcode scanned into the picker (the digits, then Enter) picks the release the loaded guide
// gives that barcode.
void TestSearch::pickerFindsABarcode()
{
    PriceTable guide;
    guide.date = QStringLiteral("2026-12-01");
    guide.currency = QStringLiteral("$");
    GamePrices prices;
    prices.set(PriceKind::Loose, 4000);
    guide.add(QStringLiteral("GEN"), u("• Gunstar Heroes | Sega"), prices, QStringLiteral("010086012507"));
    Fixture f({{QStringLiteral("prices.csv"), guide.csvBytes()}});
    QComboBox* picker = f.picker("GEN");
    f.window.show();
    f.window.tabs()->setCurrentWidget(f.tab("GEN"));
    picker->setFocus();
    QTest::keyClicks(picker, "0010086012507");
    auto* popup = f.tab("GEN")->search()->findChild<PickerSearch*>()->popup();
    QCOMPARE(popupTexts(popup), QStringList{u("• Gunstar Heroes | Sega")});
    QTest::keyClick(picker, Qt::Key_Return);
    QCOMPARE(picker->currentText(), u("• Gunstar Heroes | Sega"));
    QCOMPARE(picker->currentIndex(), rowOf("GEN", "• Gunstar Heroes | Sega"));
}

void TestSearch::pickerEscAndCustomTypingKeepText()
{
    Fixture f;
    QComboBox* picker = f.picker("SMS");
    f.window.show();
    picker->setFocus();
    QTest::keyClicks(picker, "alex");
    auto* popup = f.tab("SMS")->search()->findChild<PickerSearch*>()->popup();
    QVERIFY(popup->isVisible());
    QTest::keyClick(picker, Qt::Key_Down);
    QTest::keyClick(picker, Qt::Key_Escape);
    QVERIFY(!popup->isVisible());
    QCOMPARE(picker->currentText(), u("• alex"));
    QCOMPARE(picker->currentIndex(), -1);

    // A game of the user's own goes in as typed.
    QTest::keyClicks(picker, " Kidd Homebrew | Me");
    QVERIFY(!popup->isVisible());
    f.tab("SMS")->addButton()->click();
    QCOMPARE(TestEnvironment::readBytes(f.env.path("SMS.txt")), cp1252("• alex Kidd Homebrew | Me\r\n"));
    QCOMPARE(f.missing("SMS")->notInCatalogueLabel()->text(), u("Not in the catalogue: 1 entries"));
}

void TestSearch::pickerListsAreWideAndMarkOwnedRows()
{
    Fixture f({{"GEN.txt", cp1252("• Zoop | Viacom | Mint\r\n• zoop | viacom\r\n")}});
    QComboBox* picker = f.picker("GEN");
    // The drop-down fits its longest row.
    const QFontMetrics fm(picker->view()->font());
    int widest = 0;
    for (int i = 0; i < picker->count(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(picker->itemText(i)));
    QVERIFY(widest > picker->width());
    QVERIFY2(picker->view()->minimumWidth() >= widest, qPrintable(QString::number(picker->view()->minimumWidth())));

    // Owned rows carry their copies; the row text stays the catalogue's.
    const ConsoleSearch* search = f.tab("GEN")->search();
    QCOMPARE(search->ownership().copies(907), 2);
    QCOMPARE(picker->itemText(907), u("• Zoop | Viacom"));
    auto* delegate = qobject_cast<OwnedRowDelegate*>(picker->itemDelegate());
    QVERIFY(delegate);
    // The mark is drawn: an owned row paints differently from itself unowned.
    const auto paintRow = [&](int row) {
        QImage image(400, 20, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.font = picker->view()->font();
        option.fontMetrics = QFontMetrics(option.font);
        option.palette = picker->view()->palette();
        delegate->paint(&p, option, picker->model()->index(row, 0));
        return image.copy(400 - OwnedRowDelegate::markWidth(option.fontMetrics), 0,
                          OwnedRowDelegate::markWidth(option.fontMetrics), 20);
    };
    QImage blank(paintRow(906).size(), QImage::Format_ARGB32);
    blank.fill(Qt::white);
    QVERIFY(paintRow(907) != blank);
    QCOMPARE(paintRow(906), blank);
}

void TestSearch::alreadyInYourList()
{
    Fixture f({{"SMS.txt", cp1252("• After Burner | Sega | Cart Only\r\n")}});
    QComboBox* picker = f.picker("SMS");
    f.window.show();
    f.window.tabs()->setCurrentWidget(f.tab("SMS"));
    QLabel* label = f.tab("SMS")->search()->findChild<PickerSearch*>()->ownedLabel();
    QCOMPARE(label->text(), u("Already in your list"));
    QVERIFY(!label->isVisible());
    f.tab("SMS")->search()->pickRow(rowOf("SMS", "• After Burner | Sega"));
    QVERIFY(label->isVisible());
    // The label lies in the blank middle of the caption right above the picker, clear of the
    // caption's two phrases and of every other control.
    auto* strip = child<QTabWidget>(f.tab("SMS"), "SelectStrip");
    for (QWidget* w : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != label && w != strip && w->isVisible())
            QVERIFY2(!w->geometry().intersects(label->geometry()), qPrintable(w->objectName()));
    const QRect caption = strip->tabBar()->tabRect(0).translated(strip->pos() + strip->tabBar()->pos());
    const QFontMetrics fm(strip->tabBar()->font());
    QVERIFY(caption.contains(label->geometry()));
    QVERIFY(label->x() > caption.left() + fm.horizontalAdvance("Select Your Game"));
    QVERIFY(label->geometry().right() < caption.right() - fm.horizontalAdvance("Optional Information"));
    QVERIFY(fm.horizontalAdvance(label->text()) < label->width());
    f.tab("SMS")->search()->pickRow(rowOf("SMS", "• Aerial Assault | Sega"));
    QVERIFY(!label->isVisible());
    // Once added, a pick of it says so too.
    f.tab("SMS")->addButton()->click();
    f.tab("SMS")->search()->pickRow(rowOf("SMS", "• Aerial Assault | Sega"));
    QVERIFY(label->isVisible());
    picker->setFocus();
    // A pick leaves the caret at the start of the text; typing at its end changes it.
    QTest::keyClick(picker, Qt::Key_End);
    QTest::keyClick(picker, Qt::Key_Backspace);
    QVERIFY(!label->isVisible());
}

void TestSearch::missingPageCountsAndLists_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("own");
    QTest::newRow("empty list") << "SMS" << QByteArray() << "Missing (114)"
                                << QStringList{"You own 0 of 114 catalogue games (0%)"} << QStringList{};
    QTest::newRow("doubles, custom, preset, blank lines")
        << "SMS"
        << cp1252("\r\n• \r\n• After Burner | Sega\r\n• after burner | SEGA | Mint\r\n"
                  "• Custom | Company \r\n• My Game | Me\r\n")
        << "Missing (113)" << QStringList{"You own 1 of 114 catalogue games (0%)"}
        << QStringList{u("• Custom | Company "), u("• My Game | Me")};
    QTest::newRow("Genesis blocks, blank row")
        << "GEN"
        << cp1252("• \r\n• 32x Doom | ID Software | 1994\r\n• Sega CD Sonic CD | Sega\r\n• Zoop | Viacom\r\n"
                  "• Zoop | Viacom\r\n")
        << "Missing (903)"
        << QStringList{"You own 1 of 716 catalogue games (0%)", "You own 1 of 31 catalogue games (3%)",
                       "You own 1 of 159 catalogue games (0%)"}
        << QStringList{};
}

void TestSearch::missingPageCountsAndLists()
{
    QFETCH(QString, code);
    QFETCH(QByteArray, file);
    QFETCH(QString, caption);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, own);
    Fixture f({{code + ".txt", file}});
    QTabWidget* strip = f.listStrip(code);
    MissingPage* page = f.missing(code);
    QCOMPARE(strip->count(), 4);
    QCOMPARE(strip->tabText(2), u("Fun Facts"));
    QCOMPARE(strip->indexOf(page), 3);
    QCOMPARE(strip->tabText(3), caption);
    QCOMPARE(page->ownedLines(), lines);
    if (code == "GEN") {
        QCOMPARE(child<QLabel>(page, "BlockName0")->text(), u("Genesis"));
        QCOMPARE(child<QLabel>(page, "BlockName1")->text(), u("32X"));
        QCOMPARE(child<QLabel>(page, "BlockName2")->text(), u("Sega CD"));
    }
    QCOMPARE(page->missingList()->count(), caption.mid(9).chopped(1).toInt());
    QStringList listed;
    for (int i = 0; i < page->notInCatalogueList()->count(); ++i)
        listed << page->notInCatalogueList()->item(i)->text();
    QCOMPARE(listed, own);
    QCOMPARE(page->notInCatalogueLabel()->text(), QStringLiteral("Not in the catalogue: %1 entries").arg(own.size()));
    // Sorted, and no row that is no game.
    QStringList missing;
    for (int i = 0; i < page->missingList()->count(); ++i)
        missing << page->missingList()->item(i)->text();
    QVERIFY(!missing.contains(u("• ")));
    QVERIFY(!missing.first().contains("Custom"));
}

void TestSearch::missingPageFollowsEveryChange()
{
    Fixture f({{"SMS.txt", cp1252("• After Burner | Sega\r\n")}, {"SMSbackup.txt", QByteArray()}});
    QTabWidget* strip = f.listStrip("SMS");
    QCOMPARE(strip->tabText(3), u("Missing (113)"));
    // An add from the picker.
    f.tab("SMS")->search()->pickRow(rowOf("SMS", "• Aerial Assault | Sega"));
    f.tab("SMS")->addButton()->click();
    QCOMPARE(strip->tabText(3), u("Missing (112)"));
    // A hand save: one line taken out, a hand-typed one added.
    QPlainTextEdit* view = f.view("SMS");
    view->setPlainText(u("• Aerial Assault | Sega\n• alex kidd in shinobi world|sega\n• Mine | Me"));
    f.tab("SMS")->saveGamesButton()->click();
    QCOMPARE(strip->tabText(3), u("Missing (112)"));
    QCOMPARE(f.missing("SMS")->notInCatalogueLabel()->text(), u("Not in the catalogue: 1 entries"));
    // A restore of an empty backup rebuilds the window: the new page counts the new list.
    Dialogs::queueAnswer(Dialogs::Answer::Ok);
    child<QPushButton>(f.tab("SMS"), f.tab("SMS")->profile().elements.restoreBackupToggle)->click();
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(f.listStrip("SMS")->tabText(3), u("Missing (114)"));
    // A change that came from outside, reloaded by the tab, reaches it through the one signal.
    TestEnvironment::writeBytes(f.env.path("SMS.txt"), cp1252("• After Burner | Sega\r\n"));
    auto& list = const_cast<CollectionList&>(f.tab("SMS")->collectionList());
    list.fill({u("• After Burner | Sega")});
    emit f.tab("SMS")->collectionChanged();
    QCOMPARE(f.listStrip("SMS")->tabText(3), u("Missing (113)"));
}

void TestSearch::missingPageFilterAndPick()
{
    Fixture f({{"SMS.txt", cp1252("• Mine | Me\r\n")}});
    MissingPage* page = f.missing("SMS");
    QCOMPARE(page->filterBox()->accessibleName(), u("Filter missing games"));
    page->filterBox()->setText("kidd WORLD");
    QStringList shown;
    for (int i = 0; i < page->missingList()->count(); ++i)
        shown << page->missingList()->item(i)->text();
    shown.sort();
    QCOMPARE(shown, (QStringList{u("• Alex Kidd in Shinobi World | Sega"), u("• Alex Kidd: High-Tech World | Sega"),
                                 u("• Alex Kidd: Miracle World | Sega")}));
    f.window.show();
    f.window.tabs()->setCurrentWidget(f.tab("SMS"));
    QListWidget* list = page->missingList();
    f.listStrip("SMS")->setCurrentWidget(page);
    doubleClick(list, list->findItems(u("• Alex Kidd in Shinobi World | Sega"), Qt::MatchExactly).value(0));
    QCOMPARE(f.picker("SMS")->currentText(), u("• Alex Kidd in Shinobi World | Sega"));
    QCOMPARE(f.picker("SMS")->currentIndex(), rowOf("SMS", "• Alex Kidd in Shinobi World | Sega"));
    // An entry of the user's own shows in "Your Games".
    QListWidget* own = page->notInCatalogueList();
    doubleClick(own, own->item(0));
    QCOMPARE(f.listStrip("SMS")->currentIndex(), 0);
    QCOMPARE(f.view("SMS")->textCursor().selectedText(), u("• Mine | Me"));
}

void TestSearch::findBar_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("keys"); // 1 Enter, 2 Shift+Enter, 3 F3, 4 Shift+F3
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("line");
    QTest::newRow("first match") << u("cart") << QList<int>{} << u("1 of 3") << 0;
    QTest::newRow("Enter goes on") << u("cart") << QList<int>{1} << u("2 of 3") << 2;
    QTest::newRow("and wraps") << u("CART") << QList<int>{1, 1, 1} << u("1 of 3") << 0;
    QTest::newRow("Shift+Enter goes back") << u("cart") << QList<int>{2} << u("3 of 3") << 3;
    QTest::newRow("F3 and Shift+F3") << u("cart") << QList<int>{3, 3, 4} << u("2 of 3") << 2;
    QTest::newRow("accent-blind") << u("crue") << QList<int>{} << u("1 of 1") << 1;
    QTest::newRow("nothing") << u("zzz") << QList<int>{1} << u("0 of 0") << -1;
}

void TestSearch::findBar()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, keys);
    QFETCH(QString, count);
    QFETCH(int, line);
    Fixture f({{"GEN.txt", cp1252("• Columns | Sega | Cart Only\r\n• Cr\xFC" "e Ball | Electronic Arts\r\n"
                                  "• Zoop | Viacom | Cart & Box\r\n• Zool | GameTek | Cart Only\r\n")}});
    f.window.show();
    QApplication::setActiveWindow(&f.window);
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.window.tabs()->setCurrentWidget(f.tab("GEN"));
    QPlainTextEdit* view = f.view("GEN");
    const QStringList runs = documentRuns(view->document());
    view->setFocus();
    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
    FindBar* bar = f.tab("GEN")->search()->gamesFind();
    QVERIFY(bar->isVisible());
    // The first line shows below the bar, not under it.
    const QRect firstLine(view->viewport()->mapTo(view->parentWidget(), view->cursorRect(QTextCursor(view->document())).topLeft()),
                          view->cursorRect(QTextCursor(view->document())).size());
    QVERIFY2(!bar->geometry().intersects(QRect(view->geometry().left(), firstLine.top(), view->width(), firstLine.height())),
             qPrintable(QStringLiteral("bar %1,%2 %3x%4; first line at %5")
                            .arg(bar->x()).arg(bar->y()).arg(bar->width()).arg(bar->height()).arg(firstLine.top())));
    QCOMPARE(bar->field()->accessibleName(), u("Find in your games"));
    QVERIFY(bar->field()->hasFocus());
    QTest::keyClicks(bar->field(), typed);
    for (int k : keys) {
        QWidget* target = k >= 3 ? static_cast<QWidget*>(bar->field()) : bar->field();
        const Qt::Key key = k <= 2 ? Qt::Key_Return : Qt::Key_F3;
        QTest::keyClick(target, key, (k == 2 || k == 4) ? Qt::ShiftModifier : Qt::NoModifier);
    }
    QCOMPARE(bar->countText(), count);
    QCOMPARE(child<QLabel>(bar, "FindCount")->text(), count);
    if (line >= 0)
        QCOMPARE(view->textCursor().blockNumber(), line);
    QCOMPARE(view->extraSelections().size(), count.section(' ', 2).toInt());
    for (const QTextEdit::ExtraSelection& s : view->extraSelections())
        QCOMPARE(foldText(s.cursor.selectedText()), foldText(typed));
    // The colours and the document stay as they were.
    QCOMPARE(documentRuns(view->document()), runs);
    QVERIFY(!view->document()->isModified());
    QVERIFY(!view->document()->isUndoAvailable());
    QTest::keyClick(bar->field(), Qt::Key_Escape);
    QVERIFY(!bar->isVisible());
    QVERIFY(view->extraSelections().isEmpty());
    QCOMPARE(view->viewport()->geometry().top(), view->frameWidth()); // the room goes with the bar
}

void TestSearch::findBarInNotes()
{
    Fixture f({{"SMSstuff.txt", "Console\r\nTwo pads, one light phaser\r\nPad cleaner\r\n"}});
    f.window.show();
    QApplication::setActiveWindow(&f.window);
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.window.tabs()->setCurrentWidget(f.tab("SMS"));
    QTabWidget* strip = f.listStrip("SMS");
    strip->setCurrentIndex(1);
    auto* notes = f.get<QPlainTextEdit>("SMS", f.tab("SMS")->profile().elements.accessoriesBox);
    notes->setFocus();
    QTest::keyClick(notes, Qt::Key_F, Qt::ControlModifier);
    FindBar* bar = f.tab("SMS")->search()->notesFind();
    QVERIFY(bar->isVisible());
    QVERIFY(!f.tab("SMS")->search()->gamesFind()->isVisible());
    QCOMPARE(bar->field()->accessibleName(), u("Find in your notes"));
    QTest::keyClicks(bar->field(), "pad");
    QCOMPARE(bar->countText(), u("1 of 2"));
    QVERIFY(!notes->document()->isModified());
    // F3 works from the notes themselves.
    notes->setFocus();
    QTest::keyClick(notes, Qt::Key_F3);
    QCOMPARE(bar->countText(), u("2 of 2"));
    QCOMPARE(notes->textCursor().blockNumber(), 2);
    // The strip's Find button, from a page with no text, finds in "Your Games".
    QTest::keyClick(bar->field(), Qt::Key_Escape);
    QVERIFY(!bar->isVisible());
    strip->setCurrentIndex(2);
    child<QToolButton>(strip, "FindButton")->click();
    QCOMPARE(strip->currentIndex(), 0);
    QVERIFY(f.tab("SMS")->search()->gamesFind()->isVisible());
    QVERIFY(!bar->isVisible());
}

void TestSearch::globalSearchListsAndGoes()
{
    Fixture f({{"SMS.txt", cp1252("• Sonic the Hedgehog | Sega | Mint\r\n• Zillion | Sega\r\n")},
               {"GG.txt", cp1252("• Sonic Blast | Mine\r\n")}});
    f.window.show();
    auto* field = qobject_cast<QLineEdit*>(globalField(f.window));
    QVERIFY(field);
    QCOMPARE(field->parentWidget()->objectName(), u("HomeTab"));
    QCOMPARE(field->geometry(), QRect(16, 366, 420, 24));
    auto* search = f.window.findChild<GlobalSearch*>();
    QListWidget* results = search->results();
    QVERIFY(!results->isVisible());
    field->setFocus();
    QTest::keyClicks(field, "hedgehog SONIC");
    QVERIFY(results->isVisible());
    QVERIFY(QRect(16, 150, 420, 215).contains(results->geometry()));
    QStringList lines;
    for (int i = 0; i < results->count(); ++i)
        lines << results->item(i)->text();
    const QString masterSystem = f.tab("SMS")->profile().tabCaption;
    const QString genesis = f.tab("GEN")->profile().tabCaption;
    QCOMPARE(lines.mid(0, 2), (QStringList{masterSystem, u("owned  • Sonic the Hedgehog | Sega | Mint")}));
    QCOMPARE(lines.at(2), genesis);
    QVERIFY(lines.contains(u("missing  • Sonic The Hedgehog | Sega")));
    QVERIFY(lines.contains(u("missing  • Sonic The Hedgehog 2 | Sega")));
    QVERIFY(lines.contains(u("missing  • Sonic The Hedgehog - Triple Trouble")));
    QStringList captions;
    for (ConsoleTab* tab : f.window.consoleTabs())
        captions << tab->profile().tabCaption;
    for (const QString& l : lines.mid(3))
        QVERIFY2(l.startsWith("missing  ") || captions.contains(l), qPrintable(l));

    // Enter goes to the first result: the entry selected in "Your Games".
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(f.window.tabs()->currentWidget(), f.tab("SMS"));
    QCOMPARE(f.listStrip("SMS")->currentIndex(), 0);
    QCOMPARE(f.view("SMS")->textCursor().selectedText(), u("• Sonic the Hedgehog | Sega | Mint"));

    // Down to a missing Genesis row, Enter picks it.
    f.window.tabs()->setCurrentIndex(0);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Down);
    QCOMPARE(results->currentItem()->text(), lines.at(3));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(f.window.tabs()->currentWidget(), f.tab("GEN"));
    QCOMPARE(f.picker("GEN")->currentText(), lines.at(3).mid(9));

    // A double-click on the Game Gear entry.
    f.window.tabs()->setCurrentIndex(0);
    field->setText("blast sonic");
    QListWidgetItem* blast = results->findItems(u("owned  • Sonic Blast | Mine"), Qt::MatchExactly).value(0);
    doubleClick(results, blast);
    QCOMPARE(f.window.tabs()->currentWidget(), f.tab("GG"));
    QCOMPARE(f.view("GG")->textCursor().selectedText(), u("• Sonic Blast | Mine"));

    // Nothing found: no list.
    field->setText("qqqq");
    QVERIFY(!results->isVisible());
}

// Consoles come in the order of how well their best game answers: the Saturn's NiGHTS, whose
// title starts with the word, before the titles that only hold it inside a word ("Knights").
void TestSearch::globalSearchPutsTheBestMatchFirst()
{
    Fixture f;
    auto* field = qobject_cast<QLineEdit*>(globalField(f.window));
    QVERIFY(field);
    field->setText("nights");
    QListWidget* results = f.window.findChild<GlobalSearch*>()->results();
    QVERIFY(results->count() > 2);
    QCOMPARE(results->item(0)->text(), f.tab("SAT")->profile().tabCaption);
    QCOMPARE(results->item(1)->text(), u("missing  • Nights into Dreams... | Sega/Action"));
}

void TestSearch::ctrlKFromAnyTab()
{
    Fixture f;
    f.window.show();
    QApplication::setActiveWindow(&f.window);
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.window.tabs()->setCurrentWidget(f.tab("DC"));
    // Text boxes bind Ctrl+K to "delete to the end of the line"; here it goes to the search.
    QPlainTextEdit* view = f.view("DC");
    view->setPlainText("Keep this line");
    view->setFocus();
    view->moveCursor(QTextCursor::Start);
    QTest::keyClick(view, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(f.window.tabs()->currentIndex(), 0);
    QVERIFY(globalField(f.window)->hasFocus());
    QCOMPARE(view->toPlainText(), u("Keep this line"));
    // And from the picker's field.
    f.window.tabs()->setCurrentWidget(f.tab("SAT"));
    f.picker("SAT")->setFocus();
    QTest::keyClick(f.picker("SAT"), Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(f.window.tabs()->currentIndex(), 0);
    QCOMPARE(f.picker("SAT")->currentText(), u("• "));
}

// Where Ctrl+PgDn leaves the focus, on the tab strip, the window's keys still work.
void TestSearch::windowKeysFromTheTabStrip()
{
    Fixture f({{"GEN.txt", cp1252("• Columns | Sega\r\n")}});
    f.window.show();
    QApplication::setActiveWindow(&f.window);
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.window.tabs()->setCurrentWidget(f.tab("SMS"));
    QTabBar* strip = f.window.tabs()->tabBar();
    strip->setFocus();
    QTest::keyClick(strip, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(f.window.tabs()->currentWidget(), f.tab("GEN"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    FindBar* bar = f.tab("GEN")->search()->gamesFind();
    QVERIFY(bar->isVisible());
    QVERIFY(bar->field()->hasFocus());
    // Only the console on show answers.
    QVERIFY(!f.tab("SMS")->search()->gamesFind()->isVisible());

    // Ctrl+S from the strip saves what the tab shows.
    QPlainTextEdit* view = f.view("GEN");
    view->moveCursor(QTextCursor::End);
    view->insertPlainText(u("• Zoop | Viacom\n"));
    strip->setFocus();
    QTest::keyClick(strip, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f.file("GEN.txt"), cp1252("• Columns | Sega\r\n• Zoop | Viacom\r\n"));
}

void TestSearch::everyFinderForgivesSpelling_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("first"); // the rows that lead, in this order
    QTest::newRow("phantasy star 2") << u("phantasy star 2") << QStringList{u("• Phantasy Star II | Sega")};
    QTest::newRow("streets of rage ii") << u("streets of rage ii") << QStringList{u("• Streets of Rage 2 | Sega")};
    QTest::newRow("shinobi 3") << u("shinobi 3") << QStringList{u("• Shinobi III: Return of the Ninja Master | Sega")};
    QTest::newRow("spiderman") << u("spiderman") << QStringList{u("• Spider-Man | Acclaim")};
    QTest::newRow("xmen") << u("xmen") << QStringList{u("• X-Men | Sega")};
    QTest::newRow("batman and robin") << u("batman and robin")
                                      << QStringList{u("• Adventures of Batman & Robin, The | Sega")};
    QTest::newRow("gunstr heroes") << u("gunstr heroes") << QStringList{u("• Gunstar Heroes | Sega")};
    QTest::newRow("mortal kombat 2") << u("mortal kombat 2")
                                     << QStringList{u("• Mortal Kombat II | Acclaim"),
                                                    u("• 32x Mortal Kombat II | Acclaim | 1995")};
}

void TestSearch::everyFinderForgivesSpelling()
{
    // The picker, the Missing filter and the search over everything: one rule, one order.
    QFETCH(QString, typed);
    QFETCH(QStringList, first);
    Fixture f;
    f.window.show();
    f.window.tabs()->setCurrentWidget(f.tab("GEN"));
    QComboBox* picker = f.picker("GEN");
    picker->setFocus();
    QTest::keyClicks(picker, typed);
    QListWidget* popup = f.tab("GEN")->search()->findChild<PickerSearch*>()->popup();
    QVERIFY(popup->isVisible());
    QCOMPARE(popupTexts(popup).mid(0, first.size()), first);

    MissingPage* page = f.missing("GEN");
    page->filterBox()->setText(typed);
    QStringList missing;
    for (int i = 0; i < page->missingList()->count(); ++i)
        missing << page->missingList()->item(i)->text();
    QCOMPARE(missing.mid(0, first.size()), first);

    f.window.tabs()->setCurrentIndex(0);
    auto* field = qobject_cast<QLineEdit*>(globalField(f.window));
    field->setText(typed);
    QStringList lines;
    QListWidget* results = f.window.findChild<GlobalSearch*>()->results();
    for (int i = 0; i < results->count(); ++i)
        lines << results->item(i)->text();
    const qsizetype genesis = lines.indexOf(f.tab("GEN")->profile().tabCaption);
    QVERIFY2(genesis >= 0, qPrintable(lines.join(u'\n')));
    for (qsizetype i = 0; i < first.size(); ++i)
        QCOMPARE(lines.value(genesis + 1 + i), u("missing  ") + first.at(i));
}

void TestSearch::handTypedEntryOwnsItsGame()
{
    Fixture f({{"GEN.txt", cp1252("• Mortal Kombat 2 | Acclaim\r\n• Castlevania Bloodlines | Konami | Cart Only\r\n"
                                  "• Homebrew Hero | Me\r\n")}});
    const int mk2 = rowOf("GEN", "• Mortal Kombat II | Acclaim");
    QCOMPARE(f.tab("GEN")->search()->ownership().copies(mk2), 1);
    QCOMPARE(f.tab("GEN")->search()->ownership().copies(rowOf("GEN", "• Castlevania: Bloodlines | Konami")), 1);
    MissingPage* page = f.missing("GEN");
    QCOMPARE(f.listStrip("GEN")->tabText(3), u("Missing (904)"));
    QCOMPARE(page->notInCatalogueLabel()->text(), u("Not in the catalogue: 1 entries"));
    QVERIFY(page->missingList()->findItems(u("• Mortal Kombat II | Acclaim"), Qt::MatchExactly).isEmpty());

    // Picked, the game says it is owned.
    f.window.show();
    f.window.tabs()->setCurrentWidget(f.tab("GEN"));
    f.tab("GEN")->search()->pickRow(mk2);
    QVERIFY(f.tab("GEN")->search()->findChild<PickerSearch*>()->ownedLabel()->isVisible());

    // The search over everything lists the entry as owned and the 32X game as missing.
    f.window.tabs()->setCurrentIndex(0);
    qobject_cast<QLineEdit*>(globalField(f.window))->setText(u("mortal kombat 2"));
    QStringList lines;
    QListWidget* results = f.window.findChild<GlobalSearch*>()->results();
    for (int i = 0; i < results->count(); ++i)
        lines << results->item(i)->text();
    QCOMPARE(lines, (QStringList{f.tab("GEN")->profile().tabCaption, u("owned  • Mortal Kombat 2 | Acclaim"),
                                 u("missing  • 32x Mortal Kombat II | Acclaim | 1995"),
                                 f.tab("SAT")->profile().tabCaption, u("missing  • Mortal Kombat II | Acclaim/Fighting"),
                                 f.tab("GG")->profile().tabCaption, u("missing  • Mortal Kombat II")}));
}

void TestSearch::missingFilterFindsPublishers()
{
    // A word of the publisher's still filters; a number still never matches inside a year.
    Fixture f;
    MissingPage* page = f.missing("GEN");
    page->filterBox()->setText(u("castlevania KONAMI"));
    QCOMPARE(page->missingList()->count(), 1);
    QCOMPARE(page->missingList()->item(0)->text(), u("• Castlevania: Bloodlines | Konami"));
    page->filterBox()->setText(u("doom 99"));
    QCOMPARE(page->missingList()->count(), 0);
    page->filterBox()->setText(u("doom 1994"));
    QCOMPARE(page->missingList()->count(), 1);
    page->filterBox()->clear();
    QCOMPARE(page->missingList()->count(), 906);
}

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
