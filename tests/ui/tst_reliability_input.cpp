// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Input nobody meant to give the program: list and notes files full of odd bytes, huge or
// oddly broken, and typing the list files cannot hold. Each case ends with every list, notes
// and backup file compared byte for byte with what it must be.

#include "CollectionStore.h"
#include "ConsoleProfile.h"
#include "ConsoleTab.h"
#include "Dialogs.h"
#include "Folders.h"
#include "MainWindow.h"
#include "SaveFeedback.h"
#include "Sounds.h"
#include "DataFiles.h"
#include "TestEnvironment.h"
#include "TextEncoding.h"
#include "UiHelpers.h"

#include <QClipboard>
#include <QCollator>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

using namespace tallyvault;
using namespace tallyvault::test;

namespace {

const ConsoleProfile& sms()
{
    return *profileByCode(QStringLiteral("SMS"));
}


// A games list and notes for every console, and a backup for the Master System, so that a
// write in the wrong place shows.
QMap<QString, QByteArray> startingFiles()
{
    QMap<QString, QByteArray> files;
    for (const QString& name : fileNames())
        files[name] = name.contains(QLatin1String("backup")) ? QByteArray("<missing>") : name.toLatin1() + "\r\n";
    files[sms().collectionBackupFileName()] = "Backed up entry\r\n";
    files[sms().accessoriesBackupFileName()] = "Backed up notes";
    return files;
}

void writeFiles(const QMap<QString, QByteArray>& files)
{
    QDir().mkpath(dataFolder());
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        if (it.value() != "<missing>")
            TestEnvironment::writeBytes(dataFolder() + it.key(), it.value());
}

// Every line break, CR LF, lone CR or lone LF, as CR LF: how a view shows a file's lines.
template <typename Text>
Text crlfLines(const Text& text)
{
    Text out;
    out.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += "\r\n";
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// How many entries a file holds: a line ends at CR LF, a lone CR or a lone LF, and the break
// after the last line makes no entry of its own.
qsizetype entryCount(const QByteArray& bytes)
{
    qsizetype n = 0;
    bool open = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            ++n;
            open = false;
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            open = true;
        }
    }
    return n + (open ? 1 : 0);
}

// Lines of a text whose every line ends in CR LF.
QList<QByteArray> crlfSplit(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast(); // what follows the last break
    for (QByteArray& line : lines)
        line.chop(1);
    return lines;
}

QString rawText(const QPlainTextEdit* edit)
{
    return edit->document()->toRawText().replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
}

QByteArray randomBytes(qsizetype size)
{
    QRandomGenerator random(1);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

QByteArray numberedLines(int from, int count, bool descending)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        const int n = descending ? from + count - 1 - i : from + i;
        bytes += "Entry " + QByteArray::number(n).rightJustified(6, '0') + " | kept\r\n";
    }
    return bytes;
}

} // namespace

class TestReliabilityInput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void badFilesAtStartUp_data();
    void badFilesAtStartUp();
    void unstorableTyping_data();
    void unstorableTyping();
    void hundredThousandPastedLines();
};

void TestReliabilityInput::initTestCase()
{
    Dialogs::setNonInteractive(true);
    Sounds::setMuted(true);
}

void TestReliabilityInput::init()
{
    Dialogs::reset();
}

void TestReliabilityInput::badFilesAtStartUp_data()
{
    QTest::addColumn<QByteArray>("file");   // the games list and the notes file, both
    QTest::addColumn<QString>("text");      // what the program must read from it
    QTest::addColumn<QByteArray>("stored"); // that text in Windows-1252, as a save writes it
    QTest::addColumn<QString>("refused");   // a character a save must refuse; none: it saves

    const auto row = [](const char* name, const QByteArray& file) {
        // Not UTF-8: every byte is one Windows-1252 character and comes back as itself.
        QTest::newRow(name) << file << decodeCp1252(file) << file << QString();
    };
    row("random bytes", randomBytes(64 * 1024));
    row("NUL bytes", QByteArray("\0first\0\r\n\0\0\r\nlast\0", 19));
    row("10 MB single line", "\x95 " + QByteArray(10 * 1024 * 1024, 'x'));
    row("200,000 lines", numberedLines(0, 200000, true));
    row("only CRs", QByteArray(1000, '\r'));
    row("only LFs", QByteArray(1000, '\n'));
    row("mixed line ends", "b\r\na\rc\nd\r\n\r\r\n\n");
    row("control characters", QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\t\x0b\x0c\x0e\x0f\x10\x11\x12\x13\x14\x15"
                                         "\x16\x17\x18\x19\x1a\x1b\x1c\x1d\x1e\x1f\x7f\x81\x8d\x8f\x90\x9d\xa0\xad\r\n"));
    row("invalid UTF-8", "Caf\xc3\r\n\xe9t\xc3\xa9\r\n\xf0\x9f\x98\r\n\xc0\xaf\r\n\xed\xa0\x80\r\n\xf8\x88\x80\x80\x80\r\n");
    row("UTF-8 BOM before Windows-1252 text", "\xef\xbb\xbf\x95 Entry\r\n");
    row("UTF-16 with BOM", QByteArray("\xff\xfe" "E\0n\0\r\0\n\0", 10));

    QTest::newRow("UTF-8") << QByteArray("\xe2\x80\xa2 Caf\xc3\xa9 | \xe2\x82\xac" "5\r\n\xc3\xbf\r\n")
                           << QString::fromUtf8("\u2022 Caf\u00e9 | \u20ac" "5\r\n\u00ff\r\n")
                           << QByteArray("\x95 Caf\xe9 | \x80" "5\r\n\xff\r\n") << QString();
    QTest::newRow("UTF-8 BOM") << QByteArray("\xef\xbb\xbf" "Entry one\r\n") << QStringLiteral("Entry one\r\n")
                               << QByteArray("Entry one\r\n") << QString();
    QTest::newRow("UTF-8 BOM and UTF-8 text") << QByteArray("\xef\xbb\xbf\xe2\x80\xa2 Entry\r\n")
                                              << QString::fromUtf8("\u2022 Entry\r\n") << QByteArray("\x95 Entry\r\n")
                                              << QString();
    QTest::newRow("UTF-8 BOM alone") << QByteArray("\xef\xbb\xbf") << QString() << QByteArray() << QString();
    QTest::newRow("UTF-8 outside Windows-1252") << QByteArray("\xe2\x80\xa2 ok\r\n\xe6\x97\xa5\xe6\x9c\xac\r\n")
                                                << QString::fromUtf8("\u2022 ok\r\n\u65e5\u672c\r\n") << QByteArray()
                                                << QString::fromUtf8("\u65e5");
}

// Start-up survives any file, shows what it holds, and a save keeps every byte Windows-1252
// can hold: only line ends become CR LF, and the games list comes back sorted.
void TestReliabilityInput::badFilesAtStartUp()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    QFETCH(QByteArray, stored);
    QFETCH(QString, refused);

    // Qt lays out a line of several megabytes at about half a second per megabyte, each time a
    // view is filled; the notes box loads through the same path as the games view, so the
    // biggest files go into the games list only, to keep the run short.
    const bool inNotes = file.size() <= 1024 * 1024;
    TestEnvironment env;
    QMap<QString, QByteArray> expected = startingFiles();
    expected[sms().collectionFileName()] = file;
    if (inNotes)
        expected[sms().accessoriesFileName()] = file;
    writeFiles(expected);
    const QString notesText = inNotes ? text : decodeCp1252(expected[sms().accessoriesFileName()]);

    QElapsedTimer clock;
    clock.start();
    MainWindow w;
    w.load();
    const qint64 loadTime = clock.restart();

    // What the file holds, line by line; the total counts its entries.
    ConsoleTab* tab = w.consoleTab(sms().code);
    auto* notes = child<QPlainTextEdit>(&w, sms().elements.accessoriesBox);
    auto* total = child<QLineEdit>(&w, sms().elements.totalBox);
    const QByteArray storedLines = crlfLines(stored);
    QVERIFY(tab->viewText() == crlfLines(text)); // QCOMPARE would print megabytes
    QVERIFY(rawText(notes) == crlfLines(notesText));
    const qsizetype entries = entryCount(refused.isEmpty() ? stored : file);
    QCOMPARE(tab->collectionList().count(), entries);
    QCOMPARE(total->text(), totalText(sms(), entries));

    auto* saveList = child<QPushButton>(&w, sms().elements.saveGamesButton);
    auto* saveNotes = child<QPushButton>(&w, sms().elements.saveAccessoriesButton);
    saveList->click();
    saveNotes->click();
    const qint64 saveTime = clock.elapsed();
    qInfo("%lld bytes: loaded in %lld ms, both saved in %lld ms", qint64(file.size()), loadTime, saveTime);

    if (!refused.isEmpty()) {
        // Refused, naming the character and its line; nothing written, the text still shown.
        QCOMPARE(Dialogs::asked().size(), 2);
        const QString line = QString::number(crlfLines(text).left(crlfLines(text).indexOf(refused)).count(u'\n') + 1);
        for (const Dialogs::Asked& a : std::as_const(Dialogs::asked())) {
            QCOMPARE(a.icon, Dialogs::Icon::Warning);
            QVERIFY2(a.text.contains(QLatin1Char('"') + refused + QStringLiteral("\" on line ") + line), qPrintable(a.text));
        }
        QVERIFY(tab->viewText() == crlfLines(text));
        QVERIFY(rawText(notes) == crlfLines(notesText));
        QCOMPARE(saveList->text(), QStringLiteral("Save Changes"));
        QCOMPARE(saveNotes->text(), QStringLiteral("Save Changes"));
        QVERIFY(!w.saveFeedback()->isRunning());
        COMPARE_FILES(dataFiles(), expected);
        return;
    }

    QVERIFY2(Dialogs::asked().isEmpty(), qPrintable(Dialogs::asked().value(0).text));
    QCOMPARE(saveList->text(), QStringLiteral("Saved!!"));
    QCOMPARE(saveNotes->text(), QStringLiteral("Saved!!"));

    // The notes come back byte for byte, line ends as CR LF.
    if (inNotes)
        expected[sms().accessoriesFileName()] = storedLines;
    // The list: every line the view showed, each an entry now, each byte kept, in sorted order.
    const QByteArray saved = TestEnvironment::readBytes(dataFolder() + sms().collectionFileName());
    QList<QByteArray> savedLines = crlfSplit(saved);
    QList<QByteArray> shownLines = crlfSplit(storedLines.endsWith("\r\n") || storedLines.isEmpty() ? storedLines
                                                                                                    : storedLines + "\r\n");
    QCOMPARE(savedLines.size(), shownLines.size());
    QCOMPARE(total->text(), totalText(sms(), shownLines.size()));
    QVERIFY(tab->viewText() == decodeCp1252(saved));
    const QStringList list = tab->collectionList().entries();
    QCollator collator(QLocale().language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (qsizetype i = 1; i < list.size(); ++i)
        QVERIFY2(collator.compare(list.at(i - 1), list.at(i)) <= 0, qPrintable(QStringLiteral("line %1").arg(i)));
    std::sort(savedLines.begin(), savedLines.end());
    std::sort(shownLines.begin(), shownLines.end());
    QVERIFY(savedLines == shownLines);
    expected[sms().collectionFileName()] = saved;
    COMPARE_FILES(dataFiles(), expected);
}

void TestReliabilityInput::unstorableTyping_data()
{
    QTest::addColumn<QString>("into"); // "games" view, "notes", or the "note" field of an add
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<int>("line");

    QTest::newRow("CJK in the games view") << "games" << QString::fromUtf8("\nsecond\n\u65e5\u672c game") << QString::fromUtf8("\u65e5") << 4;
    QTest::newRow("emoji in the games view") << "games" << QString::fromUtf8("\nShenmue \U0001F600") << QString::fromUtf8("\U0001F600") << 3;
    QTest::newRow("emoji in the notes") << "notes" << QString::fromUtf8("\nPads\n\n\U0001F3AE x2") << QString::fromUtf8("\U0001F3AE") << 5;
    QTest::newRow("Latin Extended-A in the games view") << "games" << QString::fromUtf8("\u0100") << QString::fromUtf8("\u0100") << 2;
    QTest::newRow("combining accent in the notes") << "notes" << QString::fromUtf8("e\u0301") << QString::fromUtf8("\u0301") << 2;
    QTest::newRow("Greek after 1,000 lines") << "games" << QString(QStringLiteral("x\n")).repeated(1000) + QString::fromUtf8("\u03a9")
                                              << QString::fromUtf8("\u03a9") << 1002;
    QTest::newRow("CJK in the note of an add") << "note" << QString::fromUtf8("\u65e5\u672c") << QString::fromUtf8("\u65e5") << 1;
}

// Text the list files cannot hold is refused with a message naming it and its line; nothing
// is written and the typing stays.
void TestReliabilityInput::unstorableTyping()
{
    QFETCH(QString, into);
    QFETCH(QString, typed);
    QFETCH(QString, refused);
    QFETCH(int, line);

    TestEnvironment env;
    QMap<QString, QByteArray> expected = startingFiles();
    writeFiles(expected);
    MainWindow w;
    w.load();
    const ConsoleElements& e = sms().elements;
    const bool add = into == QLatin1String("note");
    auto* box = child<QPlainTextEdit>(&w, into == QLatin1String("notes") ? e.accessoriesBox : e.collectionView);
    auto* note = child<QLineEdit>(&w, e.noteBox);
    if (add) {
        child<QComboBox>(&w, e.picker)->setEditText(QString::fromUtf8("\u2022 Pick"));
        note->setText(typed);
    } else {
        box->moveCursor(QTextCursor::End);
        box->insertPlainText(typed);
    }
    const QString shown = rawText(box);
    auto* save = child<QPushButton>(&w, add ? e.addButton : into == QLatin1String("notes") ? e.saveAccessoriesButton
                                                                                            : e.saveGamesButton);
    const QString caption = save->text();
    save->click();

    QCOMPARE(Dialogs::asked().size(), 1);
    const Dialogs::Asked message = Dialogs::asked().constFirst();
    QCOMPARE(message.kind, QStringLiteral("message"));
    QCOMPARE(message.icon, Dialogs::Icon::Warning);
    // An add names the box the character came from; a save names its line.
    const QString where = add ? QStringLiteral("The note box holds \"%1\"").arg(refused)
                              : QStringLiteral("\"%1\" on line %2").arg(refused).arg(line);
    QVERIFY2(message.text.contains(where), qPrintable(message.text));
    QCOMPARE(rawText(box), shown);
    QCOMPARE(note->text(), add ? typed : QString());
    QCOMPARE(save->text(), caption);
    QVERIFY(!w.saveFeedback()->isRunning());
    QCOMPARE(child<QLineEdit>(&w, e.totalBox)->text(), totalText(sms(), 1));
    COMPARE_FILES(dataFiles(), expected);
}

// 100,000 lines pasted into a games view and saved: every one there, in order, counted.
void TestReliabilityInput::hundredThousandPastedLines()
{
    TestEnvironment env;
    QMap<QString, QByteArray> expected = startingFiles();
    expected[sms().collectionFileName()] = numberedLines(100000, 2, false);
    writeFiles(expected);
    MainWindow w;
    w.load();

    QList<QByteArray> lines = crlfSplit(numberedLines(0, 100000, false));
    std::shuffle(lines.begin(), lines.end(), QRandomGenerator(7));
    QGuiApplication::clipboard()->setText(QString::fromLatin1(lines.join('\n')));
    auto* view = child<QPlainTextEdit>(&w, sms().elements.collectionView);
    view->moveCursor(QTextCursor::End);
    view->paste();
    QCOMPARE(view->blockCount(), 100002); // the two entries, then the pasted lines
    child<QPushButton>(&w, sms().elements.saveGamesButton)->click();

    QVERIFY(Dialogs::asked().isEmpty());
    expected[sms().collectionFileName()] = numberedLines(0, 100002, false);
    COMPARE_FILES(dataFiles(), expected);
    QCOMPARE(child<QLineEdit>(&w, sms().elements.totalBox)->text(), totalText(sms(), 100002));
    QVERIFY(w.consoleTab(sms().code)->viewText() == QString::fromLatin1(expected[sms().collectionFileName()]));
}

QTEST_MAIN(TestReliabilityInput)
#include "tst_reliability_input.moc"
