// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CollectionList.h"
#include "CollectionStore.h"
#include "TestEnvironment.h"
#include "TextEncoding.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

class TestListFiles : public QObject
{
    Q_OBJECT
private slots:
    void readsWindows1252Fixture();
    void splitEntries_data();
    void splitEntries();
    void writesEveryEntryWithCrLf();
    void utf8FileReadAsUtf8();
    void notUtf8ReadAsWindows1252_data();
    void notUtf8ReadAsWindows1252();
    void everyByteSurvivesReadAndWrite();
    void refusesCharactersOutsideWindows1252_data();
    void refusesCharactersOutsideWindows1252();
    void sortOrder();
    void fillMatchesInsertOneByOne_data();
    void fillMatchesInsertOneByOne();
    void isJoinedEntries_data();
    void isJoinedEntries();
    void failedWriteKeepsOldFile();
    void missingFolderAndFilesAreCreated();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void onlyRegularFilesAreReplaced_data();
    void onlyRegularFilesAreReplaced();
    void composeEntry_data();
    void composeEntry();
};

void TestListFiles::readsWindows1252Fixture()
{
    const ReadResult r = readTextFile(TestEnvironment::fixture("mixed-lines-cp1252.txt"));
    QVERIFY(r.ok);
    QCOMPARE(tallyvault::splitEntries(r.text),
             QStringList({"Zebra", QString::fromUtf8("\u2022 Alex Kidd: Miracle World | Sega | * Complete *"), "lone",
                          "carriage", "lone LF", "ends a line", "", "apple | Cart Only",
                          QString::fromUtf8("\u2022 no final break")}));
}

void TestListFiles::splitEntries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("one line break is one blank entry") << "\r\n" << QStringList{""};
    QTest::newRow("final break adds nothing") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("no final break") << "a\r\nb" << QStringList{"a", "b"};
    QTest::newRow("lone CR ends a line") << "a\rb\r" << QStringList{"a", "b"};
    QTest::newRow("lone LF ends a line") << "a\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("LF line ends throughout") << "Crazy Taxi\nShenmue\n" << QStringList{"Crazy Taxi", "Shenmue"};
    QTest::newRow("CR CR LF") << "a\r\r\nb" << QStringList{"a", "", "b"};
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("only LFs") << "\n\n\n" << QStringList{"", "", ""};
}

void TestListFiles::splitEntries()
{
    QFETCH(QString, text);
    QFETCH(QStringList, entries);
    QCOMPARE(tallyvault::splitEntries(text), entries);
}

void TestListFiles::writesEveryEntryWithCrLf()
{
    TestEnvironment env;
    QVERIFY(ensureDataFiles().ok);
    const ConsoleProfile& sms = *profileByCode("SMS");
    CollectionList list(QLocale(QLocale::English, QLocale::UnitedStates));
    list.fill({"A", QString::fromUtf8("\u2022 b"), ""});
    QVERIFY(rewriteCollectionFile(sms, list).ok);
    // Blank first, then the bullet (a symbol sorts before letters), then letters.
    QCOMPARE(TestEnvironment::readBytes(env.path("SMS.txt")), QByteArray("\r\n\x95 b\r\nA\r\n"));
    list.fill({});
    QVERIFY(rewriteCollectionFile(sms, list).ok);
    QCOMPARE(TestEnvironment::readBytes(env.path("SMS.txt")), QByteArray());
}

void TestListFiles::utf8FileReadAsUtf8()
{
    // Saved by another editor as UTF-8, with a byte-order mark.
    const QByteArray utf8 = QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("\u2022 Pok\u00e9 | \u20ac5\r\n").toUtf8();
    QCOMPARE(decodeListFile(utf8), QString::fromUtf8("\u2022 Pok\u00e9 | \u20ac5\r\n"));
    // Not valid UTF-8: Windows-1252.
    QCOMPARE(decodeListFile("\x95 Pok\xe9 \x80"), QString::fromUtf8("\u2022 Pok\u00e9 \u20ac"));
    // Only the file's own mark goes: a second U+FEFF is text.
    QCOMPARE(decodeListFile("\xEF\xBB\xBF\xEF\xBB\xBF" "a\xC3\xA9"), QString(QChar(0xFEFF)) + "a" + QChar(0xE9));
    // Written back, it becomes Windows-1252.
    QCOMPARE(encodeCp1252(decodeListFile(utf8)).bytes, QByteArray("\x95 Pok\xe9 | \x80" "5\r\n"));
}

void TestListFiles::notUtf8ReadAsWindows1252_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Each is UTF-8 but for one fault; one bad sequence makes the whole file Windows-1252.
    QTest::newRow("sequence cut off at the end") << QByteArray("\xC3\xA9t\xC3");
    QTest::newRow("sequence cut off mid-file") << QByteArray("\xE2\x80 \xC3\xA9");
    QTest::newRow("overlong slash") << QByteArray("\xC3\xA9\xC0\xAF");
    QTest::newRow("surrogate half") << QByteArray("\xC3\xA9\xED\xA0\x80");
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xC3\xA9\xF4\x90\x80\x80");
    QTest::newRow("five-byte form") << QByteArray("\xC3\xA9\xF8\x88\x80\x80\x80");
    QTest::newRow("lone continuation byte") << QByteArray("\xC3\xA9\x80");
}

void TestListFiles::notUtf8ReadAsWindows1252()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(decodeListFile(bytes), decodeCp1252(bytes));
}

void TestListFiles::everyByteSurvivesReadAndWrite()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = decodeCp1252(all);
    QCOMPARE(text.size(), 256);
    const EncodeResult back = encodeCp1252(text);
    QVERIFY(back.ok);
    QCOMPARE(back.bytes, all);
    // Encoded line by line, as an add writes the list, the bytes are the same.
    const QStringList lines{text.left(100), QString(), text.mid(100)};
    const EncodeResult byLines = encodeCp1252Lines(lines);
    QVERIFY(byLines.ok);
    QCOMPARE(byLines.bytes, encodeCp1252(joinEntries(lines)).bytes);
}

void TestListFiles::refusesCharactersOutsideWindows1252_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("line");
    QTest::newRow("CJK on line 2") << QString::fromUtf8("ok\r\nSonic \u65e5\u672c") << QString::fromUtf8("\u65e5") << 2;
    QTest::newRow("lone surrogate named alone") << (QString("ok") + QChar(0xD800) + "a") << QString(QChar(0xD800)) << 1;
    QTest::newRow("emoji after lone CR") << QString::fromUtf8("a\rb\r\nc \U0001F600") << QString::fromUtf8("\U0001F600") << 3;
}

void TestListFiles::refusesCharactersOutsideWindows1252()
{
    QFETCH(QString, text);
    QFETCH(QString, character);
    QFETCH(int, line);
    TestEnvironment env;
    const QString path = env.path("x.txt");
    TestEnvironment::writeBytes(path, "old");
    const EncodeResult r = encodeCp1252(text);
    QVERIFY(!r.ok);
    QCOMPARE(r.badCharacter, character);
    QCOMPARE(r.badLine, line);
    const EncodeResult byLines = encodeCp1252Lines(tallyvault::splitEntries(text));
    QVERIFY(!byLines.ok);
    QCOMPARE(byLines.badCharacter, character);
    QCOMPARE(byLines.badLine, line);
    QVERIFY(byLines.bytes.isEmpty());
    const WriteResult w = writeTextFileAtomic(path, text);
    QVERIFY(!w.ok);
    QVERIFY(w.error.contains(character));
    QVERIFY(w.error.contains(QStringLiteral("line %1").arg(line)));
    QCOMPARE(TestEnvironment::readBytes(path), QByteArray("old"));
}

void TestListFiles::sortOrder()
{
    CollectionList list(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const char* e : {"banana", "Apple", "apple", "", "Cherry", "apple", "APPLE"})
        list.insert(QString::fromUtf8(e));
    // Blank first; letter case ignored, so equal entries keep their arrival order; duplicates stay.
    QCOMPARE(list.entries(), QStringList({"", "Apple", "apple", "apple", "APPLE", "banana", "Cherry"}));
}

void TestListFiles::fillMatchesInsertOneByOne_data()
{
    QTest::addColumn<QStringList>("input");
    QTest::newRow("case neighbours and blanks")
        << QStringList{"Zoop", "zoop", QString::fromUtf8("\u2022 Alex Kidd"), "", "alex", "Alex", "ZOOP", "",
                       QString::fromUtf8("\u2022 alex kidd"), "Mario"};
    // An empty line meets a line of characters the collation ignores.
    QTest::newRow("empty then NUL") << QStringList{"", QString(QChar(0))};
    QTest::newRow("NUL then empty") << QStringList{QString(QChar(0)), ""};
    QTest::newRow("soft hyphen then empty") << QStringList{QString(QChar(0xAD)), ""};
    // In order already (as the program writes its files), equals in their own order.
    QTest::newRow("in order") << QStringList{"", "", QString::fromUtf8("\u2022 Alex"), "alex", "Alex", "ALEX", "b"};
    QTest::newRow("in order but the last") << QStringList{"a", "b", "c", "B", "A"};
}

void TestListFiles::fillMatchesInsertOneByOne()
{
    QFETCH(QStringList, input);
    CollectionList one(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const QString& e : input)
        one.insert(e);
    CollectionList all(QLocale(QLocale::English, QLocale::UnitedStates));
    all.fill(input);
    QCOMPARE(all.entries(), one.entries());
}

void TestListFiles::isJoinedEntries_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("joined");
    QTest::newRow("two lines") << QStringList{"a b", "c"} << "a b\r\nc\r\n" << true;
    QTest::newRow("nothing") << QStringList{} << "" << true;
    QTest::newRow("one empty entry") << QStringList{""} << "\r\n" << true;
    QTest::newRow("no break after the last") << QStringList{"a", "c"} << "a\r\nc" << false;
    QTest::newRow("lone LF") << QStringList{"a", "c"} << "a\nc\r\n" << false;
    QTest::newRow("lone CR") << QStringList{"a", "c"} << "a\rc\r\n" << false;
    QTest::newRow("text goes on") << QStringList{"a"} << "a\r\nb\r\n" << false;
    QTest::newRow("text ends early") << QStringList{"a", "b"} << "a\r\n" << false;
    QTest::newRow("other order") << QStringList{"b", "a"} << "a\r\nb\r\n" << false;
    QTest::newRow("letter case") << QStringList{"A"} << "a\r\n" << false;
}

void TestListFiles::isJoinedEntries()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, text);
    QFETCH(bool, joined);
    QCOMPARE(tallyvault::isJoinedEntries(entries, text), joined);
    QCOMPARE(joinEntries(entries) == text, joined);
}

void TestListFiles::failedWriteKeepsOldFile()
{
    TestEnvironment env;
    // A folder that cannot take the file: the data folder is a plain file.
    const QString blocked = env.path("blocked");
    TestEnvironment::writeBytes(blocked, "not a folder");
    const WriteResult w = writeTextFileAtomic(blocked + "/SMS.txt", "new");
    QVERIFY(!w.ok);
    QVERIFY2(w.error.contains("SMS.txt"), qPrintable(w.error));
    QCOMPARE(TestEnvironment::readBytes(blocked), QByteArray("not a folder"));
}

void TestListFiles::missingFolderAndFilesAreCreated()
{
    TestEnvironment env;
    QVERIFY(!QDir(env.dataFolder()).exists());
    QVERIFY(ensureDataFiles().ok);
    QStringList files = QDir(env.dataFolder()).entryList(QDir::Files);
    QCOMPARE(files.size(), 12);
    for (const QString& f : files)
        QCOMPARE(QFileInfo(env.path(f)).size(), 0);
    // An existing file is left alone.
    TestEnvironment::writeBytes(env.path("GG.txt"), "keep\r\n");
    QVERIFY(ensureDataFiles().ok);
    QCOMPARE(TestEnvironment::readBytes(env.path("GG.txt")), QByteArray("keep\r\n"));
}

void TestListFiles::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // empty: read as a list
    QTest::newRow("folder") << "folder" << "it is not a regular file";
    QTest::newRow("over 64 MB") << "big" << "it is larger than 64 MB";
    QTest::newRow("link to a list") << "link" << "";
    QTest::newRow("exactly 64 MB") << "limit" << "";
#ifdef Q_OS_UNIX
    QTest::newRow("FIFO") << "fifo" << "it is not a regular file";
    QTest::newRow("link to /dev/zero") << "zero" << "it is not a regular file";
    QTest::newRow("link to nothing") << "dangling" << "No such file";
#endif
}

// Start-up reads every list: a FIFO would wait for a writer for ever and /dev/zero never
// ends. Each is refused with the file and the reason, and start-up's file creation leaves
// the name alone.
void TestListFiles::onlyRegularFilesAreRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    TestEnvironment env;
    QVERIFY(QDir().mkpath(env.dataFolder()));
    const QString path = env.path("SMS.txt");
    const auto sized = [&](qint64 size) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(size)); // sparse: no 64 MB written
    };
    if (kind == "folder")
        QVERIFY(QDir().mkpath(path));
    else if (kind == "big")
        sized(maxListFileSize + 1);
    else if (kind == "limit")
        sized(maxListFileSize);
    else if (kind == "link") {
        TestEnvironment::writeBytes(env.path("elsewhere.txt"), "Zillion\r\n");
        QVERIFY(QFile::link(env.path("elsewhere.txt"), path));
    }
#ifdef Q_OS_UNIX
    else if (kind == "fifo")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "zero")
        QVERIFY(QFile::link("/dev/zero", path));
    else if (kind == "dangling")
        QVERIFY(QFile::link(env.path("gone.txt"), path));
#endif
    const QFileInfo before(path);

    const ReadResult r = readTextFile(path);
    if (reason.isEmpty()) {
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.text.size(), kind == "link" ? 9 : maxListFileSize);
    } else {
        QVERIFY(!r.ok);
        QVERIFY(r.text.isEmpty());
        QVERIFY2(r.error.startsWith(QStringLiteral("Could not read \"%1\": ").arg(QDir::toNativeSeparators(path))), qPrintable(r.error));
        QVERIFY2(r.error.contains(reason), qPrintable(r.error));
    }

    QVERIFY(ensureDataFiles().ok);
    const QFileInfo after(path);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.exists(), before.exists());
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.size(), before.size());
    QVERIFY(!QFileInfo::exists(env.path("gone.txt")));
}

void TestListFiles::onlyRegularFilesAreReplaced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // empty: written
    QTest::newRow("a new name") << "new" << "";
    QTest::newRow("a regular file") << "regular" << "";
    QTest::newRow("link to a regular file") << "link" << "";
    QTest::newRow("folder") << "folder" << "it is a folder";
#ifdef Q_OS_UNIX
    QTest::newRow("FIFO") << "fifo" << "it is not a regular file";
    QTest::newRow("link to a FIFO") << "link to fifo" << "it is not a regular file";
    QTest::newRow("socket") << "socket" << "it is not a regular file";
    QTest::newRow("device") << "device" << "it is not a regular file";
#endif
}

// A save puts its new file in place by a rename, which would turn a device or a FIFO into a
// plain file: only a regular file or a free name is written; anything else stays as it was.
void TestListFiles::onlyRegularFilesAreReplaced()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    const QString target = dir.filePath("target");
    if (kind == "regular")
        TestEnvironment::writeBytes(path, "old");
    else if (kind == "link") {
        TestEnvironment::writeBytes(target, "old");
        QVERIFY(QFile::link(target, path));
    } else if (kind == "folder")
        QVERIFY(QDir().mkpath(path));
#ifdef Q_OS_UNIX
    else if (kind == "fifo")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "link to fifo") {
        QCOMPARE(mkfifo(QFile::encodeName(target).constData(), 0600), 0);
        QVERIFY(QFile::link(target, path));
    } else if (kind == "socket") {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        QVERIFY(size_t(name.size()) < sizeof(address.sun_path));
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ::close(fd);
    } else if (kind == "device") {
        // A node of its own, as /dev/null is, so that a failure could harm nothing of the system.
        if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("making a device node needs root");
    }
#endif
    const auto shape = [&path] {
        const QFileInfo info(path);
        return QStringList{info.isSymLink() ? "link" : "", info.isDir() ? "folder" : "",
                           info.exists() && !info.isFile() && !info.isDir() ? "special" : ""};
    };
    const QStringList before = shape();

    const WriteResult w = writeBytesAtomic(path, "new\r\n");
    if (reason.isEmpty()) {
        QVERIFY2(w.ok, qPrintable(w.error));
        QCOMPARE(TestEnvironment::readBytes(path), QByteArray("new\r\n"));
        QCOMPARE(QFileInfo(path).isSymLink(), kind == "link");
        return;
    }
    QVERIFY(!w.ok);
    QVERIFY2(w.error.startsWith(QStringLiteral("Could not save \"%1\": ").arg(QDir::toNativeSeparators(path))),
             qPrintable(w.error));
    QVERIFY2(w.error.contains(reason), qPrintable(w.error));
    QCOMPARE(shape(), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(),
             kind.startsWith("link") ? 2 : 1);
}

void TestListFiles::composeEntry_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("entry");
    const QString p = QString::fromUtf8("\u2022 Alex Kidd: Miracle World | Sega");
    QTest::newRow("picker alone") << "" << "" << p;
    QTest::newRow("note") << "boxed" << "" << p + " | boxed";
    QTest::newRow("label") << "" << "* Sealed *" << p + " | * Sealed *";
    QTest::newRow("note and label") << "mint" << "Disc Only" << p + " | mint | Disc Only";
    QTest::newRow("blank note is present") << "  " << "Cart Only" << p + " |    | Cart Only";
}

void TestListFiles::composeEntry()
{
    QFETCH(QString, note);
    QFETCH(QString, label);
    QFETCH(QString, entry);
    QCOMPARE(tallyvault::composeEntry(QString::fromUtf8("\u2022 Alex Kidd: Miracle World | Sega"), note, label), entry);
}

QTEST_GUILESS_MAIN(TestListFiles)
#include "tst_listfiles.moc"
