// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Folders.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyvault;

// The program finds its pictures, sounds and pages in the build tree (beside the executable)
// and once installed (<prefix>/bin next to <prefix>/share/tallyvault).
class TestInstallLayout : public QObject
{
    Q_OBJECT
private slots:
    void assetFolder_data();
    void assetFolder();
};

void TestInstallLayout::assetFolder_data()
{
    QTest::addColumn<QStringList>("folders"); // made below the temporary root
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("expected");
    QTest::newRow("build tree") << QStringList{"build/bin/Images", "build/bin/site"} << "build/bin"
                                << "build/bin";
    QTest::newRow("installed") << QStringList{"usr/bin", "usr/share/tallyvault/Images"} << "usr/bin"
                               << "usr/share/tallyvault";
    QTest::newRow("build tree wins over a share folder beside it")
        << QStringList{"p/bin/Images", "p/share/tallyvault/Images"} << "p/bin" << "p/bin";
    // Nothing found: the executable's folder, so a missing picture's message names a real place.
    QTest::newRow("neither") << QStringList{"opt/x/bin"} << "opt/x/bin" << "opt/x/bin";
}

void TestInstallLayout::assetFolder()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, executable);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const QString& folder : folders)
        QVERIFY(QDir(root.path()).mkpath(folder));
    QCOMPARE(assetFolderFor(root.filePath(executable)), QDir::cleanPath(root.filePath(expected)));
}

QTEST_GUILESS_MAIN(TestInstallLayout)
#include "tst_installlayout.moc"
