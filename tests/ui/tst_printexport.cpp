#include "ConsoleTab.h"
#include "Dialogs.h"
#include "MainWindow.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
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

const QByteArray crLf = "\r\n";

// Each printed line, as pdftotext reads it back off the page, in order.
QStringList pdfLines(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {QStringLiteral("<pdftotext failed>")};
    QStringList lines;
    for (QString line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('\f'));
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        lines.append(line);
    }
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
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

private:
    static bool hasPdfToText() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }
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
    QTest::addColumn<QString>("first");  // sorts first, stands second in the file
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("accessory");
    QTest::addColumn<QString>("printHeading");
    QTest::addColumn<QString>("exportHeading");
    QTest::addColumn<QString>("accessoriesHeading");

    QTest::newRow("GG") << "GG" << "Columns" << "The G.G. Shinobi" << "TV Tuner" << "GG  Games List" << "GG Games Collection" << "GG Systems and Accessories";
}

void TestPrintExport::everyTab()
{
    QFETCH(QString, code);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, accessory);
    QFETCH(QString, printHeading);
    QFETCH(QString, exportHeading);
    QFETCH(QString, accessoriesHeading);

    TestEnvironment env;
    TestEnvironment::writeBytes(env.path(code + ".txt"), (second + "\r\n" + first + "\r\n").toLatin1());
    TestEnvironment::writeBytes(env.path(code + "stuff.txt"), (accessory + "\r\nsecond line\r\n").toLatin1());
    MainWindow w;
    w.load();
    ConsoleTab* tab = w.consoleTab(code);
    QVERIFY(tab);
    QTemporaryDir out;
    const QString pdf = out.filePath("print.pdf");
    Dialogs::queuePrinter(true, pdf);
    QPushButton* printButton = tab->findChild<QPushButton*>(tab->profile().elements.printButton);
    QVERIFY(printButton);
    printButton->click();
    qDebug().noquote() << pdfLines(pdf); QFile::copy(pdf, "/tmp/pe/gg.pdf");
}

QTEST_MAIN(TestPrintExport)
#include "tst_printexport.moc"
