#include "ConsoleTab.h"
#include "Dialogs.h"
#include "MainWindow.h"
#include "PrintExport.h"
#include "FileSizeLimit.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QPlainTextEdit>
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

// The printed lines as pdftotext reads them off the pages, in order. It gives a run of
// blanks as one, so the expected lines are compared with their blanks run together too.
QStringList pdfLines(const QString& pdf)
{
    QStringList lines;
    const QString text = QString::fromUtf8(pdfToText({QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    for (QString line : text.split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('\f'));
        lines.append(line.simplified());
    }
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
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
    void init();
    void everyTab_data();
    void everyTab();
    void cancelDoesNothing_data();
    void cancelDoesNothing();
    void failureIsReportedAndKeepsFiles_data();
    void failureIsReportedAndKeepsFiles();
    void longListTakesPages();

};

void TestPrintExport::initTestCase()
{
    Dialogs::setNonInteractive(true);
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
    QCOMPARE(asked.filters, QStringList({"Text Files(*.txt)", "All Files(*.*)"}));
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
    QCOMPARE(Dialogs::asked().size(), 1); // the print dialog, and no message
    const QStringList lines{headings.at(0).simplified(), first, second, "", headings.at(2), note,
                            "typed note"};
    QCOMPARE(pdfLines(pdf), lines);
    QCOMPARE(firstLineBlanks(pdf), blanksBetweenWords(headings.at(0)));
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

    QCOMPARE(Dialogs::asked().size(), 1); // no message after the dialog
    QCOMPARE(Dialogs::asked().constFirst().kind, kind);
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

    QCOMPARE(Dialogs::asked().size(), 2);
    const Dialogs::Asked message = Dialogs::asked().at(1);
    QCOMPARE(message.kind, "message");
    QCOMPARE(message.icon, Dialogs::Icon::Warning);
    QVERIFY2(message.text.contains(mentions.isEmpty() ? QDir::toNativeSeparators(path) : mentions),
             qPrintable(message.text));
    QCOMPARE(TestEnvironment::readBytes(out.filePath(kept)), old);
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{kept});
}

void TestPrintExport::longListTakesPages()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QStringList entries;
    for (int i = 1; i <= 150; ++i)
        entries.append(QStringLiteral("entry %1").arg(i));
    QTemporaryDir out;
    const QString pdf = out.filePath("long.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QVERIFY(printDocument(&printer, *profileByCode("SMS"), entries, "Light Phaser"));

    const int pages = int(pdfToText({pdf, QStringLiteral("-")}).count('\f'));
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    const QStringList lines = QStringList{"SMS Games List"} + entries
        + QStringList{"", "SMS Systems and Accessories", "Light Phaser"};
    QCOMPARE(pdfLines(pdf), lines);
}

QTEST_MAIN(TestPrintExport)
#include "tst_printexport.moc"
