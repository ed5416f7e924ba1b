// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextFile.h"

#include "TextEncoding.h"
#include "UserFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>
#include <optional>
#include <vector>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TextFile)
};
QString failure(const QString& verb, const QString& path, const QString& reason)
{
    return Texts::tr("Could not %1 \"%2\": %3").arg(verb, QDir::toNativeSeparators(path), reason);
}

// Puts every byte into the save file, so that a failure shows before anything is replaced.
bool writeAll(QSaveFile& file, const QByteArray& bytes)
{
    // A full disk first takes part of a write and says nothing; only writing the rest brings
    // the system's reason.
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += n;
    }
    return done == bytes.size() && file.flush();
}

QString writeFailure(const QString& path, const QSaveFile& file)
{
    QString reason = file.errorString();
    if (reason.isEmpty() || reason == QLatin1String("Unknown error"))
        reason = Texts::tr("the file could not be written completely (is the disk full?)");
    return failure(Texts::tr("save"), path, reason);
}
} // namespace

// Every read of a list, notes or backup file goes through the one guard for user files.
bool fileOrLinkExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

std::optional<QByteArray> readFileBytes(const QString& path, QString& error)
{
    return readUserFile(path, maxListFileSize, error);
}

ReadResult readTextFile(const QString& path)
{
    QString error;
    const std::optional<QByteArray> bytes = readFileBytes(path, error);
    if (!bytes)
        return {false, {}, error};
    return {true, decodeListFile(*bytes), {}};
}

WriteResult writeBytesAtomic(const QString& path, const QByteArray& bytes)
{
    return writeFilesAtomic({{path, bytes}});
}

QString writeTargetProblem(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return failure(Texts::tr("save"), path, Texts::tr("it is a folder"));
    if (info.exists() && !info.isFile())
        return failure(Texts::tr("save"), path,
                       Texts::tr("it is not a regular file (a device, a pipe or a socket), and Tallyvault saves "
                                 "only over a regular file or under a new name"));
    return {};
}

WriteResult writeFilesAtomic(const QList<FileBytes>& files)
{
    // A rename would put a plain file in the place of a device or a pipe: refused before any
    // file is written.
    for (const FileBytes& f : files)
        if (const QString problem = writeTargetProblem(f.path); !problem.isEmpty())
            return {false, problem};
    std::vector<std::unique_ptr<QSaveFile>> written;
    for (const FileBytes& f : files) {
        auto file = std::make_unique<QSaveFile>(f.path);
        // Unbuffered: a write that failed inside commit() would go unnoticed and put a cut-off
        // file in place of the old one, so every byte is written, and checked, before it.
        if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return { false, failure(Texts::tr("save"), f.path, file->errorString()) };
        if (!writeAll(*file, f.bytes))
            return {false, writeFailure(f.path, *file)}; // every save file not committed is discarded
        written.push_back(std::move(file));
    }
    for (size_t i = 0; i < written.size(); ++i) {
        if (!written[i]->commit())
            return { false,
                failure(Texts::tr("save"), files.at(qsizetype(i)).path, written[i]->errorString()) };
        rememberOwnWrite(files.at(qsizetype(i)).path);
    }
    return WriteResult::success();
}

WriteResult writeTextFileAtomic(const QString& path, const QString& text)
{
    const EncodeResult encoded = encodeCp1252(text);
    if (!encoded.ok)
        return {false, encoded.errorText()};
    return writeBytesAtomic(path, encoded.bytes);
}

QStringList splitEntries(const QString& text)
{
    QStringList entries;
    const QChar* s = text.constData();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (s[i] != u'\r' && s[i] != u'\n')
            continue;
        entries.append(text.mid(start, i - start));
        if (s[i] == u'\r' && i + 1 < n && s[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        entries.append(text.mid(start));
    return entries;
}

QString joinEntries(const QStringList& entries)
{
    qsizetype size = 0;
    for (const QString& e : entries)
        size += e.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString& e : entries) {
        text += e;
        text += QStringLiteral("\r\n");
    }
    return text;
}

bool isJoinedEntries(const QStringList& entries, QStringView text)
{
    const QStringView lineEnd = u"\r\n";
    qsizetype at = 0;
    for (const QString& e : entries) {
        if (text.size() - at < e.size() + 2 || text.sliced(at, e.size()) != e
            || text.sliced(at + e.size(), 2) != lineEnd)
            return false;
        at += e.size() + 2;
    }
    return at == text.size();
}

} // namespace tallyvault
