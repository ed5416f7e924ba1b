// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Folders.h"
#include "TestEnvironment.h"

#include <QTest>

using namespace tallyvault;

class TestDataFolder : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void usableOnlyWhenAbsolute_data();
    void usableOnlyWhenAbsolute();

private:
    test::TestEnvironment m_env; // the folder, and the environment put back after each row
};

void TestDataFolder::cleanup()
{
    qputenv("HOME", QFile::encodeName(QDir::tempPath()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_env.dataFolder().chopped(int(QStringLiteral("Tallyvault/").size()))));
}

void TestDataFolder::usableOnlyWhenAbsolute_data()
{
    QTest::addColumn<QString>("home");    // "-": unset
    QTest::addColumn<QString>("xdg");     // "-": unset
    QTest::addColumn<QString>("problem"); // what the message names; empty: usable
#ifndef Q_OS_WIN
    QTest::newRow("HOME and XDG_DATA_HOME unset") << "-" << "-" << "neither HOME nor XDG_DATA_HOME is set";
    QTest::newRow("both empty") << "" << "" << "neither HOME nor XDG_DATA_HOME is set";
    QTest::newRow("relative XDG_DATA_HOME") << "/home/sam" << "data" << "XDG_DATA_HOME is the relative path \"data\"";
    QTest::newRow("relative HOME") << "sam" << "-" << "HOME is the relative path \"sam\"";
    QTest::newRow("HOME alone") << "/home/sam" << "-" << "";
    QTest::newRow("absolute XDG_DATA_HOME without HOME") << "-" << "/srv/lists" << "";
    // Every spelling of the root is the root: the data folder would be /Tallyvault.
    QTest::newRow("XDG_DATA_HOME /") << "/home/sam" << "/" << "the data folder would be";
    QTest::newRow("XDG_DATA_HOME /./") << "/home/sam" << "/./" << "the data folder would be";
    QTest::newRow("XDG_DATA_HOME //") << "/home/sam" << "//" << "the data folder would be";
    QTest::newRow("XDG_DATA_HOME /tmp/..") << "/home/sam" << "/tmp/.." << "the data folder would be";
    QTest::newRow("HOME / without XDG_DATA_HOME") << "/" << "-" << "";
    QTest::newRow("a folder below the root") << "/home/sam" << "/srv/./lists/" << "";
#endif
}

void TestDataFolder::usableOnlyWhenAbsolute()
{
    QFETCH(QString, home);
    QFETCH(QString, xdg);
    QFETCH(QString, problem);
    const auto set = [](const char* name, const QString& value) {
        if (value == QLatin1String("-"))
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    };
    set("HOME", home);
    set("XDG_DATA_HOME", xdg);
    const QString said = dataFolderProblem();
    if (problem.isEmpty()) {
        QCOMPARE(said, QString());
        QVERIFY2(QDir::isAbsolutePath(dataFolder()), qPrintable(dataFolder()));
    } else {
        QVERIFY2(said.contains(problem), qPrintable(said));
        QVERIFY2(said.contains("Nothing was written"), qPrintable(said));
    }
}

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
