// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"
#include "Folders.h"
#include "TestEnvironment.h"

#include <QMap>
#include <QStringList>
#include <QTest>

namespace tallyvault::test {

// The list, notes and backup file names of the six consoles, sorted.
inline QStringList fileNames()
{
    QStringList names;
    for (const ConsoleProfile& p : consoleProfiles())
        names << p.collectionFileName() << p.accessoriesFileName() << p.collectionBackupFileName()
              << p.accessoriesBackupFileName();
    names.sort();
    return names;
}

// Every list, notes and backup file of the six consoles, as bytes; "<missing>" when absent.
inline QMap<QString, QByteArray> dataFiles()
{
    QMap<QString, QByteArray> files;
    for (const QString& name : fileNames())
        files[name] = TestEnvironment::readBytes(dataFolder() + name);
    return files;
}

// The first file that differs from what it must be, described; empty when all are right.
inline QString differences(const QMap<QString, QByteArray>& actual, const QMap<QString, QByteArray>& expected)
{
    for (const QString& name : fileNames()) {
        if (actual.value(name) != expected.value(name))
            return QStringLiteral("%1 is %2 bytes \"%3\", must be %4 bytes \"%5\"")
                .arg(name)
                .arg(actual.value(name).size())
                .arg(QString::fromLatin1(actual.value(name).left(60).toPercentEncoding(" ")))
                .arg(expected.value(name).size())
                .arg(QString::fromLatin1(expected.value(name).left(60).toPercentEncoding(" ")));
    }
    return {};
}

} // namespace tallyvault::test

#define COMPARE_FILES(actual, expected)                                                            \
    do {                                                                                           \
        const QString diff = tallyvault::test::differences(actual, expected);                      \
        QVERIFY2(diff.isEmpty(), qPrintable(diff));                                                \
    } while (false)
