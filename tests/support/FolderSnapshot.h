// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DataArchive.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>

namespace tallyvault::test {

// Every file under a folder (ending with '/'), relative name to bytes.
inline QMap<QString, QByteArray> folderSnapshot(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path.mid(root.size())] = TestEnvironment::readBytes(path);
    }
    return files;
}

// An archive's files, name to bytes; "<refused: …>" when it does not pass the checks.
inline QMap<QString, QByteArray> archiveContents(const QString& path)
{
    const DataArchive archive = readDataArchive(path);
    QMap<QString, QByteArray> files;
    if (!archive.ok)
        files[QStringLiteral("<refused>")] = archive.error.toUtf8();
    for (const ArchiveEntry& f : archive.files) {
        QString error;
        files[f.name] = readArchiveFile(path, f.name, error).value_or(error.toUtf8());
    }
    return files;
}

} // namespace tallyvault::test
