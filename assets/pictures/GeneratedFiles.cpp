// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GeneratedFiles.h"

#include "Warnings.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tallyvault::art {

namespace {
    QByteArray sha1Hex(const QByteArray& bytes)
    {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
    }

    bool sameContents(const QString& absolutePath, const QByteArray& bytes)
    {
        QFile file(absolutePath);
        return file.size() == bytes.size() && file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
    }

    // Write beside the target, then rename over it: a reader never sees half a picture. No
    // flush to disk per file (QSaveFile would sync every one of some 2,000 cards, which takes
    // many seconds on a busy disk); should the machine stop mid-run, the next run finds each
    // file either untouched or identical to what it draws, and both count as its own.
    bool replaceFile(const QString& path, const QByteArray& bytes, QString* error)
    {
        const QString temporary = path + QStringLiteral(".artgen-part");
        QFile file(temporary);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()
            || !file.flush()) {
            *error = file.errorString();
            file.remove();
            return false;
        }
        file.close();
        std::error_code failure;
        std::filesystem::rename(std::filesystem::path(temporary.toStdU16String()),
            std::filesystem::path(path.toStdU16String()), failure);
        if (failure) {
            *error = QString::fromLocal8Bit(failure.message().c_str());
            QFile::remove(temporary);
            return false;
        }
        return true;
    }
} // namespace

GeneratedFiles::GeneratedFiles(const QString& outputDir, const QString& folder)
    : m_outputDir(outputDir)
    , m_manifestPath(outputDir + QLatin1Char('/') + folder + QStringLiteral("/.generated"))
{
    QFile file(m_manifestPath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Lines: size TAB sha1 TAB time TAB path (UTF-8). Anything else is ignored, so a damaged
    // manifest only makes the generator more careful, never destructive.
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        QList<QByteArray> fields = line.split('\t');
        if (fields.size() == 3)
            fields.insert(2, "0"); // no time: the hash decides
        if (fields.size() != 4)
            continue;
        bool sizeOk = false;
        bool timeOk = false;
        const qint64 size = fields[0].toLongLong(&sizeOk);
        const qint64 modified = fields[2].toLongLong(&timeOk);
        const QString path = QString::fromUtf8(fields[3]);
        // Only paths inside the folder, so an edited manifest cannot point anywhere else.
        const bool inside = path.startsWith(folder + QLatin1Char('/'))
            && !path.split(QLatin1Char('/')).contains(QStringLiteral(".."));
        if (!sizeOk || !timeOk || fields[1].size() != 40 || !inside)
            continue;
        m_previous.insert(path, Entry { size, fields[1], modified });
    }
}

qint64 GeneratedFiles::modifiedTime(const QString& absolutePath)
{
    return QFileInfo(absolutePath).lastModified().toMSecsSinceEpoch();
}

bool GeneratedFiles::isUntouched(const QString& absolutePath, const Entry& entry)
{
    const QFileInfo info(absolutePath);
    if (!info.isFile() || info.size() != entry.size)
        return false;
    if (info.lastModified().toMSecsSinceEpoch() == entry.modified)
        return true;
    QFile file(absolutePath);
    return file.open(QIODevice::ReadOnly) && sha1Hex(file.readAll()) == entry.sha1;
}

GeneratedFiles::Outcome GeneratedFiles::write(const QString& relativePath, const QByteArray& bytes)
{
    m_offered.insert(relativePath);
    const QString path = m_outputDir + QLatin1Char('/') + relativePath;
    if (bytes.isEmpty()) {
        warn(QStringLiteral("could not encode %1").arg(relativePath));
        ++m_failed;
        return Outcome::Failed;
    }
    const QFileInfo info(path);
    const QByteArray hash = sha1Hex(bytes);
    if (info.exists() || info.isSymLink()) {
        const auto previous = m_previous.constFind(relativePath);
        const bool ours
            = !info.isSymLink() && previous != m_previous.constEnd() && isUntouched(path, *previous);
        if (ours && previous->sha1 == hash) {
            // Same picture as last time: leave the file and its time stamp alone.
            m_current.insert(relativePath, *previous);
            ++m_unchanged;
            return Outcome::Unchanged;
        }
        if (!ours) {
            // Not listed, or changed since: someone else's file, unless it is exactly the
            // picture this run draws (a run cut short before it saved its manifest).
            if (info.isSymLink() || !info.isFile() || !sameContents(path, bytes)) {
                ++m_kept;
                return Outcome::Kept;
            }
            m_current.insert(relativePath, Entry { bytes.size(), hash, modifiedTime(path) });
            ++m_unchanged;
            return Outcome::Unchanged;
        }
    }
    const QString folder = info.absolutePath();
    if (!m_folders.contains(folder)) {
        if (!QDir().mkpath(folder)) {
            warn(QStringLiteral("cannot create folder %1").arg(QDir::toNativeSeparators(folder)));
            ++m_failed;
            return Outcome::Failed;
        }
        m_folders.insert(folder);
    }
    QString error;
    if (!replaceFile(path, bytes, &error)) {
        warn(QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), error));
        ++m_failed;
        return Outcome::Failed;
    }
    m_current.insert(relativePath, Entry { bytes.size(), hash, modifiedTime(path) });
    ++m_written;
    return Outcome::Written;
}

int GeneratedFiles::settleUnoffered(bool remove)
{
    int removed = 0;
    for (auto it = m_previous.constBegin(); it != m_previous.constEnd(); ++it) {
        if (m_offered.contains(it.key()))
            continue;
        const QString path = m_outputDir + QLatin1Char('/') + it.key();
        if (!isUntouched(path, it.value()))
            continue;
        if (remove && QFile::remove(path))
            ++removed;
        else
            m_current.insert(it.key(), it.value()); // still ours: a later run may remove it
    }
    return removed;
}

bool GeneratedFiles::saveManifest()
{
    QStringList paths = m_current.keys();
    std::sort(paths.begin(), paths.end());
    QByteArray text
        = "# Files written by tallyvault_artgen: size, SHA-1, modified (ms), path. Only these\n"
          "# are ever rewritten or removed by it; a file changed by hand drops out of this list.\n";
    for (const QString& path : paths) {
        const Entry& e = m_current[path];
        text += QByteArray::number(e.size) + '\t' + e.sha1 + '\t' + QByteArray::number(e.modified) + '\t'
            + path.toUtf8() + '\n';
    }
    QDir().mkpath(QFileInfo(m_manifestPath).absolutePath());
    QSaveFile file(m_manifestPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        warn(QStringLiteral("cannot write %1: %2")
                 .arg(QDir::toNativeSeparators(m_manifestPath), file.errorString()));
        return false;
    }
    return true;
}

} // namespace tallyvault::art
