// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConsoleSearch.h"
#include "ConsoleTab.h"
#include "ConsoleWants.h"
#include "Clock.h"
#include "Dialogs.h"
#include "GlobalSearch.h"
#include "HomePrices.h"
#include "MainWindow.h"
#include "MissingPage.h"
#include "PriceBook.h"
#include "PriceGuide.h"
#include "Sounds.h"
#include "TestEnvironment.h"
#include "UiHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace tallyvault;
using namespace tallyvault::test;

namespace {
const QString b = QString::fromUtf8("\u2022 ");
const QString guideFile = QStringLiteral("prices/pricecharting-sega-2026-03-01.csv");

QByteArray cp1252(const QStringList& entries)
{
    QByteArray out;
    for (const QString& e : entries)
        out += "\x95" + e.mid(1).toLatin1() + "\r\n";
    return out;
}

// The Genesis list whose value is worked out by hand in the price guide's own test.
const QStringList genesis{
    b + "32x Doom | ID Software | 1994 | * Complete *",
    b + "Altered Beast | Sega",
    b + "Columns | Sega | Cart Only",
    b + "Sega CD Ecco the Dolphin | Sega | Disc Only",
    b + "Sonic The Hedgehog | Sega | Cart & Box",
    b + "Sonic The Hedgehog | Sega | Cart & Manual",
    b + "Streets of Rage 2 | Sega | * Sealed *",
};

QListWidgetItem* itemOf(QListWidget* list, const QString& text)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text)
            return list->item(i);
    return nullptr;
}

// Every pair of visible controls on a page that overlap, named.
QStringList overlaps(const QWidget* page, const QList<const QWidget*>& ignore = {})
{
    QList<const QWidget*> kids;
    for (const QObject* o : page->children())
        if (auto* w = qobject_cast<const QWidget*>(o); w && !w->isHidden() && !ignore.contains(w))
            kids << w;
    QStringList out;
    for (qsizetype i = 0; i < kids.size(); ++i)
        for (qsizetype j = i + 1; j < kids.size(); ++j)
            if (kids.at(i)->geometry().intersects(kids.at(j)->geometry()))
                out << kids.at(i)->objectName() + QStringLiteral(" / ") + kids.at(j)->objectName();
    return out;
}

struct Fixture {
    explicit Fixture(bool withGuide = true)
    {
        QDir().mkpath(env.dataFolder());
        TestEnvironment::writeBytes(env.path("GEN.txt"), cp1252(genesis));
        if (withGuide && !keepPriceGuide(readPriceGuideFile(TestEnvironment::fixture(guideFile))).ok)
            qFatal("the price guide fixture cannot be kept");
        window.load();
    }
    ConsoleTab* tab(const QString& code) { return window.consoleTab(code); }
    MissingPage* missing(const QString& code) { return tab(code)->findChild<MissingPage*>(); }

    TestEnvironment env;
    MainWindow window;
};
} // namespace

class TestWorth : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void valuesOnMissingPageAndHome();
    void wantedByKeyboardSurvivesAndLeavesWhenOwned();
    void wantedOnlyAndSearchAllConsoles();
    void printAndExportTheHunt();
    void loadPriceGuideFromHome();
    void saveForPhone();
    void newControlsOverlapNothing();
};

void TestWorth::initTestCase()
{
    Dialogs::setNonInteractive(true);
    Sounds::setMuted(true);
}

void TestWorth::init()
{
    Dialogs::reset();
    Clock::setSource({});
}

void TestWorth::valuesOnMissingPageAndHome()
{
    Fixture f;
    MissingPage* page = f.missing("GEN");
    // Worked out by hand: 40.00 + 10.00 + 9.75 + 6.50 + 1120.00; the loose prices of the
    // missing Ecco the Dolphin and The Addams Family.
    QCOMPARE(page->valueLabel()->text(), QStringLiteral("Value of your games: $1186.25 (5 of 7 priced)"));
    const auto unpriced = [&f](const char* code) {
        const Ownership& owned = f.tab(code)->search()->ownership();
        return owned.missingCount();
    };
    // Ecco and the Addams Family are the two missing games the guide prices; the rest are counted apart.
    QCOMPARE(page->toCompleteLabel()->text(), QStringLiteral("To complete: $14.00 (%1 unpriced)").arg(unpriced("GEN") - 2));
    QCOMPARE(f.missing("SMS")->valueLabel()->text(), QStringLiteral("Value of your games: $0.00 (0 of 0 priced)"));
    QCOMPARE(f.missing("SMS")->toCompleteLabel()->text(),
             QStringLiteral("To complete: $7.00 (%1 unpriced)").arg(unpriced("SMS") - 1)); // ALF
    auto* home = child<QLabel>(f.window.tabs()->widget(0), "CollectionValueAll");
    QVERIFY(!home->isHidden());
    QCOMPARE(home->text(), QStringLiteral("Value of your games: $1186.25 (5 of 7 priced)"));

    // An add changes both at once: a sealed ALF is worth the guide's new price, 50.00.
    QComboBox* picker = child<QComboBox>(f.tab("SMS"), "Combo1");
    picker->setEditText(b + "ALF | Sega");
    child<QCheckBox>(f.tab("SMS"), "CheckNewnes")->setChecked(true);
    child<QPushButton>(f.tab("SMS"), "Command1")->click();
    QCOMPARE(f.missing("SMS")->valueLabel()->text(), QStringLiteral("Value of your games: $50.00 (1 of 1 priced)"));
    QCOMPARE(f.missing("SMS")->toCompleteLabel()->text(), QStringLiteral("To complete: $0.00 (%1 unpriced)").arg(unpriced("SMS")));
    QCOMPARE(home->text(), QStringLiteral("Value of your games: $1236.25 (6 of 8 priced)"));
}

void TestWorth::wantedByKeyboardSurvivesAndLeavesWhenOwned()
{
    const QString ecco = b + "Ecco the Dolphin | Sega";
    TestEnvironment env;
    QDir().mkpath(env.dataFolder());
    TestEnvironment::writeBytes(env.path("GEN.txt"), cp1252(genesis));
    {
        MainWindow w;
        w.load();
        MissingPage* page = w.consoleTab("GEN")->findChild<MissingPage*>();
        QVERIFY(page->valueLabel()->text().startsWith("No price guide loaded"));
        QVERIFY(page->toCompleteLabel()->text().isEmpty());
        w.show();
        w.tabs()->setCurrentWidget(w.consoleTab("GEN"));
        child<QTabWidget>(w.consoleTab("GEN"), "ListStrip")->setCurrentWidget(page);
        QListWidget* list = page->missingList();
        QListWidgetItem* item = itemOf(list, ecco);
        QVERIFY(item);
        QCOMPARE(item->checkState(), Qt::Unchecked);
        list->setFocus();
        list->setCurrentItem(item);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(item->checkState(), Qt::Checked);
        QCOMPARE(TestEnvironment::readBytes(env.path("GENwant.txt")), QByteArray("\x95 Ecco the Dolphin | Sega\r\n"));
        // Space again takes it off.
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(TestEnvironment::readBytes(env.path("GENwant.txt")), QByteArray());
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(w.consoleTab("GEN")->search()->wants()->rows().size(), 1);
    }
    {
        // A new start reads it back.
        MainWindow w;
        w.load();
        MissingPage* page = w.consoleTab("GEN")->findChild<MissingPage*>();
        QListWidgetItem* item = itemOf(page->missingList(), ecco);
        QVERIFY(item);
        QCOMPARE(item->checkState(), Qt::Checked);

        // Bought: added from the picker, it leaves the want list and its file.
        QComboBox* picker = child<QComboBox>(w.consoleTab("GEN"), "Combo3");
        picker->setEditText(ecco);
        child<QPushButton>(w.consoleTab("GEN"), "Command5")->click();
        QVERIFY(!itemOf(page->missingList(), ecco));
        QCOMPARE(TestEnvironment::readBytes(env.path("GENwant.txt")), QByteArray());
        QVERIFY(w.consoleTab("GEN")->search()->wants()->rows().isEmpty());
    }
}

void TestWorth::wantedOnlyAndSearchAllConsoles()
{
    Fixture f;
    ConsoleWants* wants = f.tab("GEN")->search()->wants();
    const CatalogueIndex& catalogue = f.tab("GEN")->search()->catalogue();
    const qsizetype ecco = catalogue.owningRow(b + "Ecco the Dolphin | Sega");
    const qsizetype addams = catalogue.owningRow(b + "Addams Family, The | Flying Edge");
    QVERIFY(wants->setWanted(ecco, true).ok);
    QVERIFY(wants->setWanted(addams, true).ok);
    MissingPage* page = f.missing("GEN");
    page->refresh();
    page->wantedOnlyBox()->setChecked(true);
    QListWidget* list = page->missingList();
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), b + "Addams Family, The | Flying Edge");
    QCOMPARE(list->item(1)->text(), b + "Ecco the Dolphin | Sega");
    // Taken off the list, it leaves the "Wanted only" view.
    list->item(0)->setCheckState(Qt::Unchecked);
    QTRY_COMPARE(list->count(), 1);
    page->wantedOnlyBox()->setChecked(false);
    QVERIFY(list->count() > 100);

    auto* global = f.window.findChild<GlobalSearch*>();
    global->search("ecco dolphin");
    QStringList lines;
    for (int i = 0; i < global->results()->count(); ++i)
        lines << global->results()->item(i)->text();
    QVERIFY2(lines.contains("owned  " + b + "Sega CD Ecco the Dolphin | Sega | Disc Only"), qPrintable(lines.join('\n')));
    QVERIFY2(lines.contains("wanted  " + b + "Ecco the Dolphin | Sega"), qPrintable(lines.join('\n')));
    global->search("addams");
    QCOMPARE(global->results()->item(1)->text(), "missing  " + b + "Addams Family, The | Flying Edge");
}

void TestWorth::printAndExportTheHunt()
{
    Fixture f;
    Clock::setSource([] { return QDateTime(QDate(2026, 12, 13), QTime(11, 46)); });
    ConsoleWants* wants = f.tab("GEN")->search()->wants();
    const CatalogueIndex& catalogue = f.tab("GEN")->search()->catalogue();
    QVERIFY(wants->setWanted(catalogue.owningRow(b + "Ecco the Dolphin | Sega"), true).ok);
    QVERIFY(wants->setWanted(catalogue.owningRow(b + "Flicky | Sega"), true).ok);
    MissingPage* page = f.missing("GEN");
    QTemporaryDir out;

    const QString csv = out.filePath("hunt.csv");
    Dialogs::queueFileName(csv);
    child<QPushButton>(page, "ExportHunt")->click();
    QCOMPARE(Dialogs::asked().constLast().fileName, QStringLiteral("GEN want list.csv"));
    QCOMPARE(TestEnvironment::readBytes(csv),
             QByteArray("\xEF\xBB\xBF"
                        "Console,Title,Publisher,Genre,Loose,CIB,New,Wanted\r\n"
                        "Genesis / 32x / CD,Ecco the Dolphin,Sega,,6.00,14.99,,yes\r\n"
                        "Genesis / 32x / CD,Flicky,Sega,,,,,yes\r\n"));
    // Nothing wanted: every missing game.
    QVERIFY(wants->setWanted(catalogue.owningRow(b + "Flicky | Sega"), false).ok);
    QVERIFY(wants->setWanted(catalogue.owningRow(b + "Ecco the Dolphin | Sega"), false).ok);
    QCOMPARE(page->huntGames().size(), f.tab("GEN")->search()->ownership().missingCount());

    QVERIFY(wants->setWanted(catalogue.owningRow(b + "Ecco the Dolphin | Sega"), true).ok);
    QVERIFY(wants->setWanted(catalogue.owningRow(b + "Addams Family, The | Flying Edge"), true).ok);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    Dialogs::reset();
    const QString pdf = out.filePath("hunt.pdf");
    Dialogs::queuePrinter(true, pdf);
    child<QPushButton>(page, "PrintHunt")->click();
    QCOMPARE(Dialogs::asked().size(), 2); // the preview and the print dialog, no message
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(p.waitForFinished(60000));
    QStringList lines;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    QCOMPARE(lines, (QStringList{"Genesis / 32x / CD want list (2 games)",
                                 "Addams Family, The Flying Edge Loose $8.00 CIB $19.00",
                                 "Ecco the Dolphin Sega Loose $6.00 CIB $14.99",
                                 "12/13/2026 Genesis / 32x / CD Page 1 of 1"}));
}

void TestWorth::loadPriceGuideFromHome()
{
    Fixture f(false);
    QWidget* home = f.window.tabs()->widget(0);
    auto* value = child<QLabel>(home, "CollectionValueAll");
    QVERIFY(value->isHidden());
    // A file that is no guide: refused with its columns, nothing kept.
    QTemporaryDir out;
    const QString wrong = out.filePath("wrong.csv");
    TestEnvironment::writeBytes(wrong, "name,date\nfoo,bar\n");
    Dialogs::queueFileName(wrong);
    child<QPushButton>(home, "LoadPriceGuide")->click();
    QCOMPARE(Dialogs::asked().constLast().icon, Dialogs::Icon::Warning);
    QVERIFY2(Dialogs::asked().constLast().text.contains("Its columns are: \"name\", \"date\"."),
             qPrintable(Dialogs::asked().constLast().text));
    QVERIFY(!QFileInfo::exists(f.env.path("prices.csv")));

    Dialogs::queueFileName(TestEnvironment::fixture(guideFile));
    child<QPushButton>(home, "LoadPriceGuide")->click();
    const Dialogs::Asked said = Dialogs::asked().constLast();
    QCOMPARE(said.icon, Dialogs::Icon::Information);
    QVERIFY2(said.text.startsWith("The price guide of 2026-03-01 is loaded."), qPrintable(said.text));
    QVERIFY2(said.text.contains(QStringLiteral("Genesis / 32x / CD: Priced 7 of %1 catalogue games")
                                    .arg(f.tab("GEN")->search()->catalogue().gameCount())),
             qPrintable(said.text));
    QVERIFY(said.text.contains("1 price could not be read and was skipped."));
    QVERIFY(QFileInfo::exists(f.env.path("prices.csv")));
    // Every page follows at once.
    QCOMPARE(f.missing("GEN")->valueLabel()->text(), QStringLiteral("Value of your games: $1186.25 (5 of 7 priced)"));
    QVERIFY(!value->isHidden());
    QCOMPARE(value->text(), QStringLiteral("Value of your games: $1186.25 (5 of 7 priced)"));
}

void TestWorth::saveForPhone()
{
    Fixture f;
    QWidget* home = f.window.tabs()->widget(0);
    QTemporaryDir out;
    const QString page = out.filePath("games.html");
    Dialogs::queueFileName(page);
    child<QPushButton>(home, "SaveForPhone")->click();
    QCOMPARE(Dialogs::asked().constLast().icon, Dialogs::Icon::Information);
    const QByteArray html = TestEnvironment::readBytes(page);
    QVERIFY(html.startsWith("<!DOCTYPE html>"));
    QVERIFY(html.contains("Value of your games: $1186.25 (5 of 7 priced)"));
    // Never over the program's own files.
    Dialogs::queueFileName(f.env.path("prices.csv"));
    const QByteArray prices = TestEnvironment::readBytes(f.env.path("prices.csv"));
    child<QPushButton>(home, "SaveForPhone")->click();
    QCOMPARE(Dialogs::asked().constLast().icon, Dialogs::Icon::Warning);
    QCOMPARE(TestEnvironment::readBytes(f.env.path("prices.csv")), prices);
}

// The new controls take free room: nothing on the Missing pages or the home tab overlaps.
void TestWorth::newControlsOverlapNothing()
{
    Fixture f;
    f.window.show();
    for (const char* code : {"SMS", "GEN"}) {
        MissingPage* page = f.missing(QLatin1String(code));
        QCOMPARE(overlaps(page), QStringList());
        for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(page->rect().contains(w->geometry()), qPrintable(w->objectName()));
    }
    QWidget* home = f.window.tabs()->widget(0);
    const QList<const QWidget*> ignore{child<QLabel>(home, "Image4")}; // the background picture
    QCOMPARE(overlaps(home, ignore), QStringList());
}

QTEST_MAIN(TestWorth)
#include "tst_worth.moc"
