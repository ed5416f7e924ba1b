// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Clock.h"
#include "ConsoleTab.h"
#include "Dialogs.h"
#include "MainWindow.h"
#include "PrintExport.h"
#include "FileSizeLimit.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QTimer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

namespace {

QByteArray pdfToText(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QByteArray("<pdftotext failed>");
    return p.readAllStandardOutput();
}

// The printed lines as pdftotext reads them off the pages, in order, each page's footer (its
// last line) left out. It gives a run of blanks as one, so the expected lines are compared
// with their blanks run together too.
QList<QStringList> pdfPages(const QString& pdf)
{
    QList<QStringList> pages;
    const QString text = QString::fromUtf8(pdfToText({QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    QStringList chunks = text.split(QLatin1Char('\f'));
    if (!chunks.isEmpty() && chunks.constLast().trimmed().isEmpty())
        chunks.removeLast();
    for (const QString& chunk : std::as_const(chunks)) {
        QStringList lines;
        for (const QString& line : chunk.split(QLatin1Char('\n')))
            lines.append(line.simplified());
        while (!lines.isEmpty() && lines.constLast().isEmpty())
            lines.removeLast();
        pages.append(lines);
    }
    return pages;
}

QStringList pdfLines(const QString& pdf)
{
    QStringList lines;
    for (QStringList page : pdfPages(pdf)) {
        if (!page.isEmpty())
            page.removeLast(); // the footer
        while (!page.isEmpty() && page.constLast().isEmpty())
            page.removeLast();
        lines += page;
    }
    return lines;
}

// Each page's footer line.
QStringList pdfFooters(const QString& pdf)
{
    QStringList footers;
    for (const QStringList& page : pdfPages(pdf))
        footers.append(page.isEmpty() ? QString() : page.constLast());
    return footers;
}

QString pdfTitle(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(60000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Title:")))
            return line.mid(6).trimmed();
    return {};
}

QString printToPdf(const QString& pdf, const QString& code, const QStringList& entries, const QString& notes,
                   int from = 0, int to = 0, int copies = 1, bool collate = true)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    if (from > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(from, to);
    }
    printer.setCopyCount(copies);
    printer.setCollateCopies(collate);
    if (!printDocument(&printer, *profileByCode(code), entries, notes))
        return QStringLiteral("printDocument failed");
    return {};
}

QStringList numbered(int count)
{
    QStringList entries;
    for (int i = 1; i <= count; ++i)
        entries.append(QStringLiteral("entry %1").arg(i));
    return entries;
}

// The blanks between the words of the first printed line, each gap measured against the
// narrowest one: "GG  Games List" gives {2, 1}.
QList<int> firstLineBlanks(const QString& pdf)
{
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)")re"));
    QList<double> gaps;
    double lineTop = -1;
    double lastRight = 0;
    const QString boxes = QString::fromUtf8(pdfToText({QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    for (const auto& m : word.globalMatch(boxes)) {
        const double top = m.captured(2).toDouble();
        if (lineTop < 0)
            lineTop = top;
        else if (qAbs(top - lineTop) > 0.5)
            break;
        else
            gaps.append(m.captured(1).toDouble() - lastRight);
        lastRight = m.captured(3).toDouble();
    }
    QList<int> blanks;
    if (gaps.isEmpty())
        return blanks;
    const double narrowest = *std::min_element(gaps.cbegin(), gaps.cend());
    for (double gap : std::as_const(gaps))
        blanks.append(qRound(gap / narrowest));
    return blanks;
}

QList<int> blanksBetweenWords(const QString& line)
{
    QList<int> blanks;
    for (const auto& m : QRegularExpression(QStringLiteral(" +")).globalMatch(line))
        blanks.append(int(m.capturedLength()));
    return blanks;
}

void typeAtEnd(QPlainTextEdit* edit, const QString& text)
{
    edit->moveCursor(QTextCursor::End);
    edit->insertPlainText(text);
}


} // namespace

class TestPrintExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void everyTab_data();
    void everyTab();
    void cancelDoesNothing_data();
    void cancelDoesNothing();
    void failureIsReportedAndKeepsFiles_data();
    void failureIsReportedAndKeepsFiles();
    void printNeverOntoDataFiles_data();
    void printNeverOntoDataFiles();
    void longListTakesPages();
    void footersAndTitle();
    void pageRangeAndCopies_data();
    void pageRangeAndCopies();
    void marginsAtLeast15mm();
    void notesHeadingNeverAlone();
    void conditionColoursOnPaper();
    void previewComesFirst();

};

void TestPrintExport::initTestCase()
{
    Dialogs::setNonInteractive(true);
    Clock::setSource([] { return QDateTime(QDate(2026, 12, 13), QTime(11, 46)); });
}

void TestPrintExport::cleanupTestCase()
{
    Clock::setSource({});
}

void TestPrintExport::init()
{
    Dialogs::reset();
}

void TestPrintExport::everyTab_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("controls"); // Print, Save, games view, notes box
    QTest::addColumn<QStringList>("headings"); // printed, saved, notes
    QTest::addColumn<QStringList>("texts");    // the game sorting first, the one sorting second, a note

    QTest::newRow("SMS") << "SMS"
        << QStringList{"Command17", "Command18", "RichTextBox1", "SMSstuffText"}
        << QStringList{"SMS Games List", "SMS Games Collection", "SMS Systems and Accessories"}
        << QStringList{"Alex Kidd in Miracle World", "Wonder Boy", "Light Phaser"};
    QTest::newRow("GEN") << "GEN"
        << QStringList{"cmdPrintSNES", "cmdSaveSNES", "RichTextBox2", "SNESstuffText"}
        << QStringList{"Genesis / 32x / Sega CD Games List", "Genesis / 32x / Sega CD Games Collection",
                       "Genesis / 32x / Sega CD Systems and Accessories"}
        << QStringList{"Gunstar Heroes", "Sonic the Hedgehog", "Six Button Control Pad"};
    QTest::newRow("SAT") << "SAT"
        << QStringList{"cmdPrintN64", "cmdSaveN64", "RichTextBox3", "N64stuffText"}
        << QStringList{"Saturn Games List", "Saturn Games Collection", "Saturn Systems and Accessories"}
        << QStringList{"NiGHTS into Dreams...", "Panzer Dragoon", "3D Control Pad"};
    QTest::newRow("DC") << "DC"
        << QStringList{"cmdPrintNGC", "cmdSaveNGC", "RichTextBox4", "NGCstuffText"}
        << QStringList{"DC Games List", "DC Games Collection", "DC Systems and Accessories"}
        << QStringList{"Jet Set Radio", "Shenmue", "Visual Memory Unit"};
    QTest::newRow("GG") << "GG"
        << QStringList{"cmdPrintWii", "cmdSaveWii", "RichTextBox5", "WiistuffText"}
        << QStringList{"GG  Games List", "GG Games Collection", "GG Systems and Accessories"}
        << QStringList{"Columns", "The G.G. Shinobi", "TV Tuner"};
    QTest::newRow("PICO") << "PICO"
        << QStringList{"Command31", "Command32", "RichTextBox6", "WiiustuffText"}
        << QStringList{"PICO Games List", "PICO Games Collection", "PICO Systems and Accessories"}
        << QStringList{"Sonic the Hedgehog's Gameworld", "Tails and the Music Maker", "Sega Pico"};
}

// Save takes the view and the notes as they stand, unsaved edits included; Print takes the
// list as last loaded or saved, sorted, and the notes as they stand.
void TestPrintExport::everyTab()
{
    QFETCH(QString, code);
    QFETCH(QStringList, controls);
    QFETCH(QStringList, headings);
    QFETCH(QStringList, texts);
    const QString first = texts.at(0);
    const QString second = texts.at(1);
    const QString note = texts.at(2);

    TestEnvironment env;
    TestEnvironment::writeBytes(env.path(code + ".txt"), (second + "\r\n" + first + "\r\n").toLatin1());
    TestEnvironment::writeBytes(env.path(code + "stuff.txt"), (note + "\r\n").toLatin1());
    MainWindow w;
    w.load();
    auto* print = w.findChild<QPushButton*>(controls.at(0));
    auto* save = w.findChild<QPushButton*>(controls.at(1));
    auto* view = w.findChild<QPlainTextEdit*>(controls.at(2));
    auto* notes = w.findChild<QPlainTextEdit*>(controls.at(3));
    QVERIFY(print && save && view && notes);
    typeAtEnd(view, "typed, not saved");
    typeAtEnd(notes, "typed note");

    QTemporaryDir out;
    const QString file = out.filePath("phone-" + code);
    Dialogs::queueFileName(file);
    save->click();
    QCOMPARE(Dialogs::asked().size(), 1);
    const Dialogs::Asked asked = Dialogs::asked().constFirst();
    QCOMPARE(asked.kind, "save");
    QCOMPARE(asked.title, "Save - Browse To Phone Dir.");
    QCOMPARE(asked.fileName, code + " collection.txt");
    QCOMPARE(asked.filters, QStringList({"Text Files(*.txt)", "Spreadsheet (*.csv)", "All Files(*.*)"}));
#ifndef Q_OS_WIN
    QCOMPARE(asked.directory, QDir::homePath()); // the test environment's temporary home
#endif
    QCOMPARE(TestEnvironment::readBytes(file), (headings.at(1) + "\r\n" + second + "\r\n" + first
                                                + "\r\ntyped, not saved\r\n\r\n" + headings.at(2) + "\r\n"
                                                + note + "\r\ntyped note\r\n")
                                                   .toLatin1());

    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    Dialogs::reset();
    const QString pdf = out.filePath("print.pdf");
    Dialogs::queuePrinter(true, pdf);
    print->click();
    QCOMPARE(Dialogs::asked().size(), 2); // the preview, the print dialog, and no message
    QCOMPARE(Dialogs::asked().at(0).kind, "preview");
    QCOMPARE(Dialogs::asked().at(1).kind, "print");
    const QString heading = headings.at(0) + " (2 games)";
    const QStringList lines{heading.simplified(), first, second, "", headings.at(2), note, "typed note"};
    QCOMPARE(pdfLines(pdf), lines);
    QCOMPARE(firstLineBlanks(pdf), blanksBetweenWords(heading));
    QCOMPARE(pdfFooters(pdf), QStringList{"12/13/2026 " + w.consoleTab(code)->profile().tabCaption + " Page 1 of 1"});
}

void TestPrintExport::cancelDoesNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("kind");
    QTest::newRow("print") << "Command17" << "print";
    QTest::newRow("save") << "Command18" << "save";
}

void TestPrintExport::cancelDoesNothing()
{
    QFETCH(QString, button);
    QFETCH(QString, kind);

    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("SMS.txt"), "Wonder Boy\r\n");
    MainWindow w;
    w.load();
    const QStringList dataFiles = QDir(env.dataFolder()).entryList(QDir::Files, QDir::Name);
    Dialogs::queuePrinter(false);
    Dialogs::queueFileName({});
    auto* pushButton = w.findChild<QPushButton*>(button);
    QVERIFY(pushButton);
    pushButton->click();

    QCOMPARE(Dialogs::asked().size(), kind == "print" ? 2 : 1); // no message after the dialog
    QCOMPARE(Dialogs::asked().constLast().kind, kind);
    QVERIFY(!QFileInfo::exists(QDir::home().filePath("SMS.txt")));
    QCOMPARE(QDir(env.dataFolder()).entryList(QDir::Files, QDir::Name), dataFiles);
    QCOMPARE(TestEnvironment::readBytes(env.path("SMS.txt")), QByteArray("Wonder Boy\r\n"));
}

void TestPrintExport::failureIsReportedAndKeepsFiles_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");   // in an empty folder; none: the default printer
    QTest::addColumn<QString>("kept");     // a file there before, which must stay whole
    QTest::addColumn<QString>("typed");    // typed into the games view before the click
    QTest::addColumn<QString>("mentions"); // what the message names; none: the target
    QTest::addColumn<bool>("fullDisk");

    QTest::newRow("save: folder is a plain file")
        << "Command18" << "blocker/SMS.txt" << "blocker" << "" << "" << false;
    QTest::newRow("save: unstorable character") << "Command18" << "SMS.txt" << "SMS.txt"
                                                << QString::fromUtf8("\u65e5\u672c")
                                                << QString::fromUtf8("\"\u65e5\" on line 2") << false;
#ifdef Q_OS_LINUX
    QTest::newRow("save: disk full midway") << "Command18" << "SMS.txt" << "SMS.txt" << "" << "" << true;
#endif
    QTest::newRow("print: no printer") << "Command17" << "" << "kept" << "" << "no printer" << false;
    QTest::newRow("print: folder is a plain file")
        << "Command17" << "blocker/list.pdf" << "blocker" << "" << "" << false;
    // The Missing page's checklist goes through the same printer, with the same messages.
    QTest::newRow("print the hunt: no printer") << "PrintHunt" << "" << "kept" << "" << "no printer" << false;
    QTest::newRow("print the hunt: folder is a plain file")
        << "PrintHunt" << "blocker/hunt.pdf" << "blocker" << "" << "" << false;
}

// A failed print or save says so, and leaves what was on disk as it was.
void TestPrintExport::failureIsReportedAndKeepsFiles()
{
    QFETCH(QString, button);
    QFETCH(QString, target);
    QFETCH(QString, kept);
    QFETCH(QString, typed);
    QFETCH(QString, mentions);
    QFETCH(bool, fullDisk);

    if (target.isEmpty() && !QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("a printer is installed: this would print on it");

    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("SMS.txt"), "Wonder Boy\r\n");
    MainWindow w;
    w.load();
    auto* pushButton = w.findChild<QPushButton*>(button);
    QVERIFY(pushButton);
    typeAtEnd(w.findChild<QPlainTextEdit*>("RichTextBox1"), typed);

    QTemporaryDir out;
    const QString path = out.filePath(target);
    const QByteArray old = "a file that was there first\r\n";
    TestEnvironment::writeBytes(out.filePath(kept), old);
    Dialogs::queueFileName(path);
    Dialogs::queuePrinter(true, target.isEmpty() ? QString() : path); // no file: the default printer
    {
#ifdef Q_OS_LINUX
        std::optional<tallyvault::test::FileSizeLimit> limit;
        if (fullDisk)
            limit.emplace(old.size() + 1);
#else
        Q_UNUSED(fullDisk);
#endif
        pushButton->click();
    }

    const bool print = button != "Command18";
    QCOMPARE(Dialogs::asked().size(), print ? 3 : 2); // print: preview, dialog, message
    const Dialogs::Asked message = Dialogs::asked().constLast();
    QCOMPARE(message.kind, "message");
    QCOMPARE(message.icon, Dialogs::Icon::Warning);
    QVERIFY2(message.text.contains(mentions.isEmpty() ? QDir::toNativeSeparators(path) : mentions),
             qPrintable(message.text));
    QCOMPARE(TestEnvironment::readBytes(out.filePath(kept)), old);
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{kept});
}

void TestPrintExport::printNeverOntoDataFiles_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file"); // in the data folder
    QTest::newRow("the list onto a backup") << "Command17" << "SMSbackup.txt";
    QTest::newRow("the list onto another list's notes") << "Command17" << "GENstuff.txt";
    QTest::newRow("the hunt onto a backup") << "PrintHunt" << "SMSbackup.txt";
}

// Printing into a file chosen in the print dialog is refused on the data folder's own files,
// as every export is; the file stays as it was.
void TestPrintExport::printNeverOntoDataFiles()
{
    QFETCH(QString, button);
    QFETCH(QString, file);
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("SMS.txt"), "Wonder Boy\r\n");
    const QByteArray old = "\x95 Zillion | Sega\r\n";
    TestEnvironment::writeBytes(env.path(file), old);
    MainWindow w;
    w.load();
    Dialogs::queuePrinter(true, env.path(file));
    w.findChild<QPushButton*>(button)->click();
    QCOMPARE(Dialogs::asked().size(), 3); // preview, print dialog, message
    const Dialogs::Asked message = Dialogs::asked().constLast();
    QCOMPARE(message.kind, "message");
    QCOMPARE(message.icon, Dialogs::Icon::Warning);
    QVERIFY2(message.text.contains(QDir::toNativeSeparators(env.path(file))), qPrintable(message.text));
    QCOMPARE(TestEnvironment::readBytes(env.path(file)), old);
}

void TestPrintExport::longListTakesPages()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QStringList entries = numbered(150);
    QTemporaryDir out;
    const QString pdf = out.filePath("long.pdf");
    QCOMPARE(printToPdf(pdf, "SMS", entries, "Light Phaser"), QString());

    const int pages = int(pdfToText({pdf, QStringLiteral("-")}).count('\f'));
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    const QStringList lines = QStringList{"SMS Games List (150 games)"} + entries
        + QStringList{"", "SMS Systems and Accessories", "Light Phaser"};
    QCOMPARE(pdfLines(pdf), lines);
}

// Every page: the date, the console's caption and "Page n of m"; the PDF's title names it.
void TestPrintExport::footersAndTitle()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
    QTemporaryDir out;
    const QString pdf = out.filePath("gen.pdf");
    QCOMPARE(printToPdf(pdf, "GEN", numbered(150), "Six Button Control Pad"), QString());
    const QStringList footers = pdfFooters(pdf);
    QVERIFY2(footers.size() >= 3, qPrintable(footers.join("\n")));
    for (int n = 1; n <= footers.size(); ++n)
        QCOMPARE(footers.at(n - 1), QStringLiteral("12/13/2026 Genesis / 32x / CD Page %1 of %2").arg(n).arg(footers.size()));
    QCOMPARE(pdfTitle(pdf), "Genesis / 32x / CD collection");
}

void TestPrintExport::pageRangeAndCopies_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<QList<int>>("pages"); // page numbers in the order printed
    QTest::newRow("all pages") << 0 << 0 << 1 << true << QList<int>{1, 2, 3};
    QTest::newRow("pages 2 to 3") << 2 << 3 << 1 << true << QList<int>{2, 3};
    QTest::newRow("page 3 only, range past the end") << 3 << 9 << 1 << true << QList<int>{3};
    QTest::newRow("two copies collated") << 1 << 2 << 2 << true << QList<int>{1, 2, 1, 2};
    QTest::newRow("two copies uncollated") << 2 << 3 << 2 << false << QList<int>{2, 2, 3, 3};
}

void TestPrintExport::pageRangeAndCopies()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(QList<int>, pages);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    // Enough entries for three pages, not four.
    QTemporaryDir out;
    const QString all = out.filePath("all.pdf");
    int count = 100;
    for (; count < 400; count += 20) {
        QCOMPARE(printToPdf(all, "SMS", numbered(count), "notes"), QString());
        if (pdfFooters(all).size() == 3)
            break;
    }
    QCOMPARE(pdfFooters(all).size(), 3);
    const QList<QStringList> whole = pdfPages(all);

    const QString pdf = out.filePath("range.pdf");
    QCOMPARE(printToPdf(pdf, "SMS", numbered(count), "notes", from, to, copies, collate), QString());
    const QList<QStringList> printed = pdfPages(pdf);
    QCOMPARE(printed.size(), pages.size());
    for (int i = 0; i < pages.size(); ++i)
        QCOMPARE(printed.at(i), whole.at(pages.at(i) - 1));
}

void TestPrintExport::marginsAtLeast15mm()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir out;
    const QString pdf = out.filePath("margins.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter); // asked for less
    QString wide = QStringLiteral("wide");
    while (wide.size() < 400)
        wide += QStringLiteral(" wide");
    QVERIFY(printDocument(&printer, *profileByCode("SMS"), numbered(80) << wide, "notes"));

    static const QRegularExpression page(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)")re"));
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)")re"));
    const QString boxes = QString::fromUtf8(pdfToText({QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    const QRegularExpressionMatch size = page.match(boxes);
    QVERIFY(size.hasMatch());
    const double width = size.captured(1).toDouble();
    const double height = size.captured(2).toDouble();
    const double margin = 15 / 25.4 * 72 - 0.5; // points, less rounding
    int words = 0;
    for (const auto& m : word.globalMatch(boxes)) {
        ++words;
        QVERIFY2(m.captured(1).toDouble() >= margin && m.captured(2).toDouble() >= margin
                     && m.captured(3).toDouble() <= width - margin && m.captured(4).toDouble() <= height - margin,
                 qPrintable(m.captured(0)));
    }
    QVERIFY(words > 80);
}

// Whatever the list's length, the notes heading shares its page with the first note.
void TestPrintExport::notesHeadingNeverAlone()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir out;
    const QString pdf = out.filePath("notes.pdf");
    QCOMPARE(printToPdf(pdf, "SMS", numbered(150), "Light Phaser"), QString());
    auto body = [](QStringList page) {
        page.removeLast(); // the footer
        while (!page.isEmpty() && page.constLast().isEmpty())
            page.removeLast();
        return page;
    };
    const int perPage = int(body(pdfPages(pdf).at(0)).size());
    QVERIFY(perPage > 10);
    // Around the count that would put the heading on a page's last line.
    int sawHeadingAtTop = 0;
    for (int n = perPage - 6; n <= perPage; ++n) {
        QCOMPARE(printToPdf(pdf, "SMS", numbered(n), "Light Phaser\r\nControl Pad"), QString());
        const QStringList lines = pdfLines(pdf);
        QCOMPARE(lines.mid(lines.size() - 3), QStringList({"SMS Systems and Accessories", "Light Phaser", "Control Pad"}));
        for (const QStringList& page : pdfPages(pdf)) {
            const QStringList text = body(page);
            QVERIFY(!text.isEmpty());
            QVERIFY2(text.constLast() != "SMS Systems and Accessories", qPrintable(QString::number(n)));
            if (text.constFirst() == "SMS Systems and Accessories")
                ++sawHeadingAtTop;
        }
    }
    QVERIFY(sawHeadingAtTop > 0); // one of the lengths did push the heading over
}

// The condition words in their colours; yellow in a darker shade, never pure yellow.
void TestPrintExport::conditionColoursOnPaper()
{
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    QTemporaryDir out;
    const QString pdf = out.filePath("colours.pdf");
    QCOMPARE(printToPdf(pdf, "SMS", {"Wonder Boy | Cart & Case", "Shinobi | Cart Only"}, ""), QString());
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, out.filePath("page")});
    QVERIFY(p.waitForFinished(60000) && p.exitCode() == 0);
    const QImage image(out.filePath("page.png"));
    QVERIFY(!image.isNull());
    int darkYellow = 0, brightYellow = 0, red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 170 && c.green() > 120 && c.green() < 150 && c.blue() < 40)
                ++darkYellow;
            if (c.red() > 220 && c.green() > 220 && c.blue() < 100)
                ++brightYellow;
            if (c.red() > 220 && c.green() < 40 && c.blue() < 40)
                ++red;
        }
    }
    QVERIFY2(darkYellow > 20, qPrintable(QString::number(darkYellow)));
    QCOMPARE(brightYellow, 0);
    QVERIFY2(red > 20, qPrintable(QString::number(red)));
}

// Without a test's answer the preview opens first; closing it prints nothing.
void TestPrintExport::previewComesFirst()
{
    TestEnvironment env;
    QStringList entries = numbered(70);
    entries << "Alex Kidd | Sega | Cart & Case" << "Action Fighter | Sega | * Complete *" << "After Burner | Cart Only"
            << "Astro Warrior | Cart & Manual" << "Aztec Adventure | * Sealed *";
    QByteArray list;
    for (const QString& e : entries)
        list += e.toLatin1() + "\r\n";
    TestEnvironment::writeBytes(env.path("SMS.txt"), list);
    TestEnvironment::writeBytes(env.path("SMSstuff.txt"), "Light Phaser");
    MainWindow w;
    w.load();
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        seen = preview && preview->objectName() == "PrintPreview";
        if (preview) {
            const QString shot = qEnvironmentVariable("TALLYVAULT_PREVIEW_SHOT");
            if (!shot.isEmpty())
                preview->grab().save(shot);
            preview->reject();
        }
    });
    Dialogs::setNonInteractive(false);
    w.findChild<QPushButton*>("Command17")->click();
    Dialogs::setNonInteractive(true);
    QVERIFY(seen);
    QCOMPARE(Dialogs::asked().size(), 1);
    QCOMPARE(Dialogs::asked().at(0).kind, "preview");
}

QTEST_MAIN(TestPrintExport)
#include "tst_printexport.moc"
