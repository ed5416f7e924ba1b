// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves that go wrong on disk: a disk that fills up part-way through a write, a data folder
// that has become a plain file, and a program killed in the middle of saving. Each case ends
// with every list, notes and backup file compared byte for byte with what it must be.
//
// The disk-full and crash cases run the program in a child process (this same executable,
// started with childFlag): a lowered file-size limit or a SIGKILL must not hit the test runner.

#include "CollectionStore.h"
#include "ConsoleProfile.h"
#include "ConsoleTab.h"
#include "Dialogs.h"
#include "Folders.h"
#include "GameCatalogue.h"
#include "MainWindow.h"
#include "SaveFeedback.h"
#include "Sounds.h"
#include "DataFiles.h"
#include "FileSizeLimit.h"
#include "TestEnvironment.h"
#include "TextEncoding.h"
#include "TextFile.h"
#include "UiHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <memory>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#endif

using namespace tallyvault;
using namespace tallyvault::test;

namespace {

const char childFlag[] = "--reliability-child";

const ConsoleProfile& sms()
{
    return *profileByCode(QStringLiteral("SMS"));
}

using tallyvault::test::cp1252;


// What else lies in the data folder: a temporary file left behind, say.
QStringList strayNames()
{
    QStringList names = QDir(dataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& n : fileNames())
        names.removeAll(n);
    return names;
}

// Every console has a list, notes and both backups, each different, so a file written in the
// wrong place or cut off shows. The Master System notes and notes backup are longer than its
// lists, so a size limit can fall between the two files of a backup or restore.
QMap<QString, QByteArray> startingFiles()
{
    QMap<QString, QByteArray> files;
    for (const ConsoleProfile& p : consoleProfiles()) {
        const GameCatalogue& c = GameCatalogue::forConsole(p.code);
        const QByteArray code = p.code.toLatin1();
        files[p.collectionFileName()] = cp1252(c.text(2)) + "\r\n" + cp1252(c.text(3)) + "\r\n";
        files[p.collectionBackupFileName()] = cp1252(c.text(4)) + "\r\n";
        files[p.accessoriesFileName()] = code + " notes\r\n" + QByteArray(140, 'n');
        files[p.accessoriesBackupFileName()] = code + " notes backup\r\n" + QByteArray(140, 'b');
    }
    return files;
}

void writeFiles(const QMap<QString, QByteArray>& files)
{
    QDir().mkpath(dataFolder());
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        TestEnvironment::writeBytes(dataFolder() + it.key(), it.value());
}

// What the operations type, all longer than the smallest size limit below.
const QString typedList = QStringLiteral("Typed by hand\nAnother typed line\nA third one\n");
const QString typedNotes = QStringLiteral("Console, two control pads, power supply");
const QString unsortedList = QStringLiteral("zz\naa"); // 6 bytes as typed, 8 once sorted
QString addedEntry()
{
    return GameCatalogue::forConsole(QStringLiteral("SMS")).text(5);
}

// The texts a crashing save alternates between: sorted already, so that a hand save writes
// each of them byte for byte, and of different lengths, so that a cut-off one shows.
QString crashText(int which, int lines)
{
    QString text;
    const int n = which == 0 ? lines : lines + lines / 2;
    for (int i = 0; i < n; ++i)
        text += QStringLiteral("Entry %1 %2 | kept\r\n").arg(which == 0 ? u'A' : u'B').arg(i, 6, 10, QLatin1Char('0'));
    return text;
}

QString viewForm(const QString& fileText)
{
    QString text = fileText;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A view's lines joined with CR LF, however they were broken when typed.
QString crlf(const QString& text)
{
    QString out = text;
    return out.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
}

QString rawText(const QPlainTextEdit* edit)
{
    return edit->document()->toRawText().replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
}

QString buttonFor(const QString& op)
{
    const ConsoleElements& e = sms().elements;
    if (op == QLatin1String("add"))
        return e.addButton;
    if (op.startsWith(QLatin1String("handsave")))
        return e.saveGamesButton;
    if (op == QLatin1String("notes"))
        return e.saveAccessoriesButton;
    if (op == QLatin1String("backup"))
        return e.createBackupButton;
    if (op == QLatin1String("restore"))
        return e.restoreBackupToggle;
    return e.exportButton;
}

// Types what the operation saves and queues the answers it will ask for.
void prepare(MainWindow& w, const QString& op, const QString& exportPath)
{
    const ConsoleElements& e = sms().elements;
    if (op == QLatin1String("add"))
        child<QComboBox>(&w, e.picker)->setEditText(addedEntry());
    else if (op == QLatin1String("handsave"))
        child<QPlainTextEdit>(&w, e.collectionView)->setPlainText(typedList);
    else if (op == QLatin1String("handsave-sort"))
        child<QPlainTextEdit>(&w, e.collectionView)->setPlainText(unsortedList);
    else if (op == QLatin1String("notes"))
        child<QPlainTextEdit>(&w, e.accessoriesBox)->setPlainText(typedNotes);
    else if (op == QLatin1String("backup") || op == QLatin1String("restore"))
        Dialogs::queueAnswer(Dialogs::Answer::Ok);
    else
        Dialogs::queueFileName(exportPath);
}

// What the user was shown, for the parent to check.
QJsonObject observe(const MainWindow& w)
{
    const ConsoleElements& e = sms().elements;
    QJsonArray asked;
    for (const Dialogs::Asked& a : std::as_const(Dialogs::asked()))
        asked.append(QJsonObject{{"kind", a.kind}, {"text", a.text}, {"icon", int(a.icon)}});
    QJsonObject buttons;
    for (const QString& name : {e.addButton, e.saveGamesButton, e.saveAccessoriesButton})
        buttons[name] = child<QAbstractButton>(&w, name)->text();
    return {{"asked", asked},
            {"buttons", buttons},
            {"feedback", w.saveFeedback()->isRunning()},
            {"view", w.consoleTab(sms().code)->viewText()},
            {"notes", rawText(child<QPlainTextEdit>(&w, e.accessoriesBox))},
            {"total", child<QLineEdit>(&w, e.totalBox)->text()},
            {"count", int(w.consoleTab(sms().code)->collectionList().count())}};
}


void say(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// --- the child's side ---------------------------------------------------------------------

int childFault(const QStringList& args)
{
#ifdef Q_OS_LINUX
    const QString op = args.value(1);
    MainWindow w;
    w.load();
    prepare(w, op, args.value(3));
    {
        const FileSizeLimit limit(args.value(2).toULongLong());
        child<QAbstractButton>(&w, buttonFor(op))->click();
        QCoreApplication::processEvents(); // a restore rebuilds the window once the click returns
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    say(QJsonDocument(observe(w)).toJson(QJsonDocument::Compact));
    return 0;
#else
    Q_UNUSED(args);
    return 2;
#endif
}

// Saves the two texts in turn until killed; gives up by itself after a while, so that a lost
// parent leaves nothing running.
int childSaveLoop(const QStringList& args)
{
    const bool handSave = args.value(0) == QLatin1String("loop-handsave");
    const int lines = args.value(1).toInt();
    const QString texts[2] = {crashText(0, lines), crashText(1, lines)};
    const QDeadlineTimer giveUp(20000);
    std::unique_ptr<MainWindow> w;
    QPlainTextEdit* view = nullptr;
    QAbstractButton* save = nullptr;
    if (handSave) {
        w = std::make_unique<MainWindow>();
        w->load();
        view = child<QPlainTextEdit>(w.get(), sms().elements.collectionView);
        save = child<QAbstractButton>(w.get(), sms().elements.saveGamesButton);
    }
    say("ready");
    for (int i = 1; !giveUp.hasExpired(); ++i) {
        const QString& text = texts[i % 2]; // the file holds the first one to begin with
        if (handSave) {
            view->setPlainText(viewForm(text));
            save->click();
        } else if (!writeTextFileAtomic(dataFolder() + sms().collectionFileName(), text).ok) {
            return 3;
        }
        say("saved");
    }
    return 4;
}

int runChild(int argc, char** argv)
{
    QStringList args;
    for (int i = 2; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    setInstallFolderOverride(QStringLiteral(TALLYVAULT_ASSET_DIR));
    if (args.value(0) == QLatin1String("loop-write")) {
        QCoreApplication app(argc, argv);
        return childSaveLoop(args);
    }
    QApplication app(argc, argv);
    Dialogs::setNonInteractive(true);
    Sounds::setMuted(true);
    if (args.value(0) == QLatin1String("fault"))
        return childFault(args);
    return childSaveLoop(args);
}

} // namespace

// --- the tests ----------------------------------------------------------------------------

class TestReliabilityFaults : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void diskFull_data();
    void diskFull();
    void folderIsAFile_data();
    void folderIsAFile();
    void killedWhileSaving_data();
    void killedWhileSaving();
};

void TestReliabilityFaults::initTestCase()
{
    Dialogs::setNonInteractive(true);
    Sounds::setMuted(true);
}

void TestReliabilityFaults::init()
{
    Dialogs::reset();
}

void TestReliabilityFaults::diskFull_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("limit");         // bytes any file may grow to
    QTest::addColumn<QString>("failing");   // the file the message names; none: the export
    QTest::addColumn<QByteArray>("listNow"); // the games file afterwards; none: as it was

    QTest::newRow("add") << "add" << 16 << "SMS.txt" << QByteArray();
    QTest::newRow("hand save") << "handsave" << 16 << "SMS.txt" << QByteArray();
    // The typed text would fit, the sorted one (with its final line break) does not: the
    // save is one write, so the old file stays whole.
    QTest::newRow("hand save, sorted text does not fit") << "handsave-sort" << 7 << "SMS.txt" << QByteArray();
    QTest::newRow("notes save") << "notes" << 16 << "SMSstuff.txt" << QByteArray();
    QTest::newRow("backup") << "backup" << 16 << "SMSbackup.txt" << QByteArray();
    QTest::newRow("backup, notes copy fails") << "backup" << 100 << "SMSstuffbackup.txt" << QByteArray();
    QTest::newRow("restore") << "restore" << 16 << "SMS.txt" << QByteArray();
    QTest::newRow("restore, notes copy fails") << "restore" << 100 << "SMSstuff.txt" << QByteArray();
    QTest::newRow("export") << "export" << 16 << "" << QByteArray();
}

// A write that fails part-way leaves the old file whole, says which file and why, and
// reports nothing as saved.
void TestReliabilityFaults::diskFull()
{
#ifndef Q_OS_LINUX
    QSKIP("needs a per-process file size limit");
#else
    QFETCH(QString, op);
    QFETCH(int, limit);
    QFETCH(QString, failing);
    QFETCH(QByteArray, listNow);

    TestEnvironment env;
    const QMap<QString, QByteArray> before = startingFiles();
    writeFiles(before);
    QTemporaryDir out;
    const QString exportPath = out.filePath(QStringLiteral("SMS.txt"));
    const QByteArray oldExport = "an export made before\r\n";
    TestEnvironment::writeBytes(exportPath, oldExport);

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {childFlag, QStringLiteral("fault"), op, QString::number(limit), exportPath});
    QVERIFY(child.waitForFinished(60000));
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, child.readAllStandardError().constData());
    const QByteArray report = child.readAllStandardOutput().trimmed();
    const QJsonObject seen = QJsonDocument::fromJson(report.split('\n').constLast()).object();
    QVERIFY2(!seen.isEmpty(), report.constData());

    // One warning, last, naming the file and the system's reason; nothing said to be done.
    const QJsonArray asked = seen["asked"].toArray();
    QVERIFY(!asked.isEmpty());
    const QJsonObject warning = asked.last().toObject();
    const QString path = QDir::toNativeSeparators(failing.isEmpty() ? exportPath : dataFolder() + failing);
    QCOMPARE(warning["kind"].toString(), QStringLiteral("message"));
    QCOMPARE(warning["icon"].toInt(), int(Dialogs::Icon::Warning));
    QVERIFY2(warning["text"].toString().contains(QLatin1Char('"') + path + QLatin1Char('"')),
             qPrintable(warning["text"].toString()));
    QVERIFY2(warning["text"].toString().contains(qt_error_string(EFBIG)), qPrintable(warning["text"].toString()));
    for (const QJsonValue& a : asked)
        QVERIFY2(a.toObject()["kind"].toString() != QLatin1String("message")
                     || a.toObject()["icon"].toInt() != int(Dialogs::Icon::Information),
                 qPrintable(a.toObject()["text"].toString()));
    const QJsonObject buttons = seen["buttons"].toObject();
    QCOMPARE(buttons[sms().elements.addButton].toString(), QStringLiteral("Add To Collection"));
    QCOMPARE(buttons[sms().elements.saveGamesButton].toString(), QStringLiteral("Save Changes"));
    QCOMPARE(buttons[sms().elements.saveAccessoriesButton].toString(), QStringLiteral("Save Changes"));
    QVERIFY(!seen["feedback"].toBool());

    // The typing stays where it was typed; list and total are the file's.
    const QByteArray list = listNow.isEmpty() ? before["SMS.txt"] : listNow;
    QString view = decodeCp1252(before["SMS.txt"]);
    if (op == QLatin1String("handsave"))
        view = typedList;
    if (op == QLatin1String("handsave-sort"))
        view = unsortedList;
    QCOMPARE(seen["view"].toString(), crlf(view));
    QCOMPARE(seen["notes"].toString(), op == QLatin1String("notes") ? typedNotes : decodeCp1252(before["SMSstuff.txt"]));
    QCOMPARE(seen["count"].toInt(), int(splitEntries(decodeCp1252(list)).size()));
    QCOMPARE(seen["total"].toString(), totalText(sms(), seen["count"].toInt()));

    QMap<QString, QByteArray> expected = before;
    expected["SMS.txt"] = list;
    COMPARE_FILES(dataFiles(), expected);
    QCOMPARE(strayNames(), QStringList());
    QCOMPARE(TestEnvironment::readBytes(exportPath), oldExport);
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("SMS.txt")});
#endif
}

void TestReliabilityFaults::folderIsAFile_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("message"); // none: a warning naming the data folder (or the file)
    QTest::addColumn<QString>("blocked"); // none: the data folder is a file; else this file is a folder
    QTest::newRow("add") << "add" << "" << "";
    QTest::newRow("hand save") << "handsave" << "" << "";
    QTest::newRow("notes save") << "notes" << "" << "";
    QTest::newRow("backup") << "backup" << "" << "";
    QTest::newRow("restore") << "restore" << "You have no backup, create one first!" << "";
    QTest::newRow("add, games file is a folder") << "add" << "" << "SMS.txt";
    QTest::newRow("hand save, games file is a folder") << "handsave" << "" << "SMS.txt";
    QTest::newRow("notes save, notes file is a folder") << "notes" << "" << "SMSstuff.txt";
}

// The data folder replaced by a plain file after start-up: no file can go into it; or one list
// file replaced by a folder: it cannot be replaced. Running as root, removing write permission
// would prove nothing.
void TestReliabilityFaults::folderIsAFile()
{
    QFETCH(QString, op);
    QFETCH(QString, message);
    QFETCH(QString, blocked);

    TestEnvironment env;
    writeFiles(startingFiles());
    MainWindow w;
    w.load();
    prepare(w, op, QString());
    const QJsonObject typed = observe(w);

    QString folder = dataFolder();
    folder.chop(1);
    const QByteArray blocker = "a plain file where the data folder was";
    const QMap<QString, QByteArray> before = dataFiles();
    if (blocked.isEmpty()) {
        QVERIFY(QDir(folder).removeRecursively());
        TestEnvironment::writeBytes(folder, blocker);
    } else {
        QVERIFY(QFile::remove(dataFolder() + blocked));
        QVERIFY(QDir().mkpath(dataFolder() + blocked));
    }

    child<QAbstractButton>(&w, buttonFor(op))->click();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(!Dialogs::asked().isEmpty());
    const Dialogs::Asked last = Dialogs::asked().constLast();
    QCOMPARE(last.kind, QStringLiteral("message"));
    if (message.isEmpty()) {
        QCOMPARE(last.icon, Dialogs::Icon::Warning);
        const QString named = blocked.isEmpty() ? folder + QLatin1Char('/') : blocked;
        QVERIFY2(last.text.contains(QDir::toNativeSeparators(named)), qPrintable(last.text));
    } else {
        QCOMPARE(last.text, message);
    }
    // Nothing reported as saved, nothing on screen changed.
    QCOMPARE(observe(w)["buttons"], typed["buttons"]);
    QVERIFY(!w.saveFeedback()->isRunning());
    QJsonObject now = observe(w);
    now.remove(QStringLiteral("asked"));
    QJsonObject then = typed;
    then.remove(QStringLiteral("asked"));
    QCOMPARE(now, then);
    if (!blocked.isEmpty()) {
        QVERIFY(QFileInfo(dataFolder() + blocked).isDir());
        // Every other file as it was; the folder in the blocked file's place is no file to compare.
        QMap<QString, QByteArray> expected = before;
        QMap<QString, QByteArray> now = dataFiles();
        expected.remove(blocked);
        now.remove(blocked);
        COMPARE_FILES(now, expected);
        return;
    }
    QCOMPARE(TestEnvironment::readBytes(folder), blocker);
    QCOMPARE(QDir(QFileInfo(folder).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("Tallyvault")});
}

void TestReliabilityFaults::killedWhileSaving_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("lines"); // of the shorter text
    QTest::addColumn<int>("kills");
    QTest::addColumn<int>("maxDelay"); // ms between the child's first save and its kill

    QTest::newRow("atomic write") << "loop-write" << 40000 << 20 << 80;
    QTest::newRow("hand save") << "loop-handsave" << 3000 << 8 << 400;
}

// A save killed at any moment leaves the list exactly as before or exactly as after, never a
// mix and never empty, and the program starts on it as usual.
void TestReliabilityFaults::killedWhileSaving()
{
    QFETCH(QString, mode);
    QFETCH(int, lines);
    QFETCH(int, kills);
    QFETCH(int, maxDelay);

    TestEnvironment env;
    const QByteArray texts[2] = {cp1252(crashText(0, lines)), cp1252(crashText(1, lines))};
    const QString list = dataFolder() + sms().collectionFileName();
    TestEnvironment::writeBytes(list, texts[0]);

    QRandomGenerator random(9);
    int saves = 0;
    int asB = 0;
    for (int k = 0; k < kills; ++k) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {childFlag, mode, QString::number(lines)});
        QVERIFY(child.waitForStarted(30000));
        while (!child.canReadLine())
            QVERIFY2(child.waitForReadyRead(30000), child.readAllStandardError().constData());
        QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
        QThread::msleep(static_cast<unsigned long>(random.bounded(maxDelay)));
        child.kill();
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit); // killed, not finished by itself
        saves += int(child.readAllStandardOutput().count("saved"));

        const QByteArray now = TestEnvironment::readBytes(list);
        QVERIFY2(now == texts[0] || now == texts[1],
                 qPrintable(QStringLiteral("kill %1: %2 bytes, neither %3 nor %4")
                                .arg(k).arg(now.size()).arg(texts[0].size()).arg(texts[1].size())));
        asB += now == texts[1];
        // A save cut short may leave its temporary file, but never under a list's name.
        for (const QString& stray : strayNames())
            QVERIFY2(stray.startsWith(sms().collectionFileName() + QLatin1Char('.')), qPrintable(stray));
    }
    qInfo("%d kills after %d completed saves; %d left the second text, %d a temporary file",
          kills, saves, asB, int(strayNames().size()));

    // The program starts on whatever the last kill left, and reads the list, not a leftover.
    const QByteArray last = TestEnvironment::readBytes(list);
    MainWindow w;
    w.load();
    QCOMPARE(cp1252(w.consoleTab(sms().code)->viewText()), last);
    const int entries = int(last.count("\r\n"));
    QCOMPARE(w.consoleTab(sms().code)->collectionList().count(), entries);
    QCOMPARE(child<QLineEdit>(&w, sms().elements.totalBox)->text(), totalText(sms(), entries));
    QMap<QString, QByteArray> expected;
    for (const QString& name : fileNames())
        expected[name] = name.contains(QLatin1String("backup")) ? QByteArray("<missing>") : QByteArray();
    expected[sms().collectionFileName()] = last;
    COMPARE_FILES(dataFiles(), expected);
}

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], childFlag) == 0)
        return runChild(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestReliabilityFaults test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reliability_faults.moc"
