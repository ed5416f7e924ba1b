// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConsoleProfile.h"
#include "FileNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyvault;

class TestFileNames : public QObject
{
    Q_OBJECT
private slots:
    void cleaned_data();
    void cleaned();
    void everyConsoleNameCanBeWritten();
};

void TestFileNames::cleaned_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("the Genesis caption") << "Genesis / 32x / CD collection" << "Genesis - 32x - CD collection";
    QTest::newRow("plain") << "Master System collection" << "Master System collection";
    QTest::newRow("Windows' forbidden characters") << "a\\b:c*d?e\"f<g>h|i" << "a - b - c d e f g h - i";
    QTest::newRow("control characters and runs of blanks") << "a\tb\r\n  c\x7f" << "a b c";
    QTest::newRow("dots and blanks at the end") << "list. . " << "list";
    QTest::newRow("a device name") << "CON" << "Tallyvault CON";
    QTest::newRow("a device name with an extension") << "nul.txt" << "Tallyvault nul.txt";
    QTest::newRow("nothing left") << "///" << "Tallyvault";
    QTest::newRow("only a dot-dot") << ".." << "Tallyvault";
    QTest::newRow("accents stay") << QString::fromUtf8("Pok\u00e9mon") << QString::fromUtf8("Pok\u00e9mon");
    QTest::newRow("far too long") << QString(300, u'x') << QString(120, u'x');
}

void TestFileNames::cleaned()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(cleanFileName(text), name);
}

// Each console's default print-to-file and export names are written in a folder: no "/" (the
// Genesis caption has two), nothing a file system refuses.
void TestFileNames::everyConsoleNameCanBeWritten()
{
    QTemporaryDir dir;
    for (const ConsoleProfile& p : consoleProfiles()) {
        for (const QString& name : {consoleFileName(p, QStringLiteral("collection"), QStringLiteral("pdf")),
                                    consoleCodeFileName(p, QStringLiteral("collection"), QStringLiteral("txt")),
                                    consoleCodeFileName(p, QStringLiteral("collection"), QStringLiteral("csv"))}) {
            QVERIFY2(!name.contains(u'/') && !name.contains(u'\\'), qPrintable(name));
            QFile file(dir.filePath(name));
            QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::NewOnly), qPrintable(name + ": " + file.errorString()));
            QCOMPARE(QFileInfo(file).absolutePath(), QDir(dir.path()).absolutePath());
        }
    }
    QCOMPARE(consoleFileName(*profileByCode("GEN"), QStringLiteral("collection"), QStringLiteral("pdf")),
             QStringLiteral("Genesis - 32x - CD collection.pdf"));
    QCOMPARE(consoleCodeFileName(*profileByCode("GEN"), QStringLiteral("collection"), QStringLiteral("txt")),
             QStringLiteral("GEN collection.txt"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 18);
}

QTEST_GUILESS_MAIN(TestFileNames)
#include "tst_filenames.moc"
