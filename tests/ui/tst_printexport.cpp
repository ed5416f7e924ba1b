#include "ConsoleTab.h"
#include "Dialogs.h"
#include "MainWindow.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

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
    for (QString line : QString::fromUtf8(pdfToText({QStringLiteral("-layout"), pdf, QStringLiteral("-")}))
                            .split(QLatin1Char('\n'))) {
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
        QStringLiteral(R"(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)")"));
    QList<double> gaps;
    double lineTop = -1;
    double lastRight = 0;
    for (const auto& m : word.globalMatch(QString::fromUtf8(pdfToText({QStringLiteral("-bbox"), pdf, QStringLiteral("-")})))) {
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

#ifdef Q_OS_LINUX
// Makes every write past the first few bytes of any file fail, as a full disk would.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN); // a failed write, not a killed process
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old {};
};
#endif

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

private:
    QTemporaryDir m_home; // where the save dialog starts
    QByteArray m_oldHome;
};

void TestPrintExport::initTestCase()
{
    Dialogs::setNonInteractive(true);
    m_oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(m_home.path()));
}

void TestPrintExport::cleanupTestCase()
{
    qputenv("HOME", m_oldHome);
}

void TestPrintExport::init()
{
    Dialogs::reset();
}

void TestPrintExport::everyTab_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("printButton");
    QTest::addColumn<QString>("saveButton");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("notesBox");
    QTest::addColumn<QString>("printHeading");
    QTest::addColumn<QString>("exportHeading");
    QTest::addColumn<QString>("accessoriesHeading");
    QTest::addColumn<QString>("sortsFirst"); // the file holds it second
    QTest::addColumn<QString>("sortsSecond");
    QTest::addColumn<QString>("accessory");

    QTest::newRow("SMS") << "SMS" << "Command17" << "Command18" << "RichTextBox1" << "SMSstuffText" << "SMS Games List"
                         << "SMS Games Collection" << "SMS Systems and Accessories" << "Alex Kidd in Miracle World"
                         << "Wonder Boy" << "Light Phaser";
    QTest::newRow("GEN") << "GEN" << "cmdPrintSNES" << "cmdSaveSNES" << "RichTextBox2" << "SNESstuffText"
                         << "Genesis / 32x / Sega CD Games List" << "Genesis / 32x / Sega CD Games Collection"
                         << "Genesis / 32x / Sega CD Systems and Accessories" << "Gunstar Heroes"
                         << "Sonic the Hedgehog" << "Six Button Control Pad";
    QTest::newRow("SAT") << "SAT" << "cmdPrintN64" << "cmdSaveN64" << "RichTextBox3" << "N64stuffText"
                         << "Saturn Games List" << "Saturn Games Collection" << "Saturn Systems and Accessories"
                         << "NiGHTS into Dreams..." << "Panzer Dragoon" << "3D Control Pad";
    QTest::newRow("DC") << "DC" << "cmdPrintNGC" << "cmdSaveNGC" << "RichTextBox4" << "NGCstuffText" << "DC Games List"
                        << "DC Games Collection" << "DC Systems and Accessories" << "Jet Set Radio" << "Shenmue"
                        << "Visual Memory Unit";
    QTest::newRow("GG") << "GG" << "cmdPrintWii" << "cmdSaveWii" << "RichTextBox5" << "WiistuffText"
                        << "GG  Games List" << "GG Games Collection" << "GG Systems and Accessories" << "Columns"
                        << "The G.G. Shinobi" << "TV Tuner";
    QTest::newRow("PICO") << "PICO" << "Command31" << "Command32" << "RichTextBox6" << "WiiustuffText"
                          << "PICO Games List" << "PICO Games Collection" << "PICO Systems and Accessories"
                          << "Sonic the Hedgehog's Gameworld" << "Tails and the Music Maker" << "Sega Pico";
}

// Save takes the view and the notes as they stand, unsaved edits included; Print takes the
// list as last loaded or saved, sorted, and the notes as they stand.
void TestPrintExport::everyTab()
{
    QFETCH(QString, code);
    QFETCH(QString, printButton);
    QFETCH(QString, saveButton);
    QFETCH(QString, view);
    QFETCH(QString, notesBox);
    QFETCH(QString, printHeading);
    QFETCH(QString, exportHeading);
    QFETCH(QString, accessoriesHeading);
    QFETCH(QString, sortsFirst);
    QFETCH(QString, sortsSecond);
    QFETCH(QString, accessory);

    TestEnvironment env;
    TestEnvironment::writeBytes(env.path(code + ".txt"), (sortsSecond + "\r\n" + sortsFirst + "\r\n").toLatin1());
    TestEnvironment::writeBytes(env.path(code + "stuff.txt"), (accessory + "\r\n").toLatin1());
    MainWindow w;
    w.load();
    auto* viewEdit = w.findChild<QPlainTextEdit*>(view);
    auto* notesEdit = w.findChild<QPlainTextEdit*>(notesBox);
    auto* print = w.findChild<QPushButton*>(printButton);
    auto* save = w.findChild<QPushButton*>(saveButton);
    QVERIFY(viewEdit && notesEdit && print && save);
    typeAtEnd(viewEdit, "typed, not saved");
    typeAtEnd(notesEdit, "typed note");

    QTemporaryDir out;
    const QString file = out.filePath("phone-" + code);
    Dialogs::queueFileName(file);
    save->click();
    QCOMPARE(Dialogs::asked().size(), 1);
    const Dialogs::Asked asked = Dialogs::asked().constFirst();
    QCOMPARE(asked.kind, "save");
    QCOMPARE(asked.title, "Save - Browse To Phone Dir.");
    QCOMPARE(asked.fileName, code + ".txt");
    QCOMPARE(asked.filters, QStringList({"Text Files(*.txt)", "All Files(*.*)"}));
#ifndef Q_OS_WIN
    QCOMPARE(asked.directory, m_home.path());
#endif
    QCOMPARE(TestEnvironment::readBytes(file),
             (exportHeading + "\r\n" + sortsSecond + "\r\n" + sortsFirst + "\r\ntyped, not saved\r\n\r\n"
              + accessoriesHeading + "\r\n" + accessory + "\r\ntyped note\r\n")
                 .toLatin1());

    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    Dialogs::reset();
    const QString pdf = out.filePath("print.pdf");
    Dialogs::queuePrinter(true, pdf);
    print->click();
    QCOMPARE(Dialogs::asked().size(), 1); // the print dialog, and no message
    const QStringList expected
        = {printHeading.simplified(), sortsFirst, sortsSecond, "", accessoriesHeading, accessory, "typed note"};
    QCOMPARE(pdfLines(pdf), expected);
    QCOMPARE(firstLineBlanks(pdf), blanksBetweenWords(printHeading));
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
    QVERIFY(!QFileInfo::exists(QDir(m_home.path()).filePath("SMS.txt")));
    QCOMPARE(QDir(env.dataFolder()).entryList(QDir::Files, QDir::Name), dataFiles);
    QCOMPARE(TestEnvironment::readBytes(env.path("SMS.txt")), QByteArray("Wonder Boy\r\n"));
}

void TestPrintExport::failureIsReportedAndKeepsFiles_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");   // relative to an empty folder
    QTest::addColumn<QString>("kept");     // a file there before, that must stay whole
    QTest::addColumn<QString>("typed");    // typed into the view before the click
    QTest::addColumn<QString>("mentions"); // what the message must name; the target when empty
    QTest::addColumn<bool>("fullDisk");

    QTest::newRow("save: the folder is a plain file") << "Command18" << "blocker/SMS.txt" << "blocker" << "" << "" << false;
    QTest::newRow("save: unstorable character") << "Command18" << "SMS.txt" << "SMS.txt"
                                                << QString::fromUtf8("\r\n\u65e5\u672c")
                                                << QString::fromUtf8("\"\u65e5\" on line 2") << false;
#ifdef Q_OS_LINUX
    QTest::newRow("save: disk full midway") << "Command18" << "SMS.txt" << "SMS.txt" << "" << "" << true;
#endif
    QTest::newRow("print: the folder is a plain file") << "Command17" << "blocker/list.pdf" << "blocker" << "" << ""
                                                       << false;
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
    Dialogs::queuePrinter(true, path);
    {
#ifdef Q_OS_LINUX
        std::optional<FileSizeLimit> limit;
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

QTEST_MAIN(TestPrintExport)
#include "tst_printexport.moc"
