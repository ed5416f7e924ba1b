#include "TextFile.h"

#include "TextEncoding.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace tallyvault {

namespace {
QString failure(const QString& verb, const QString& path, const QString& reason)
{
    return QStringLiteral("Could not %1 \"%2\": %3").arg(verb, QDir::toNativeSeparators(path), reason);
}
} // namespace

ReadResult readTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {false, {}, failure(QStringLiteral("read"), path, file.errorString())};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {false, {}, failure(QStringLiteral("read"), path, file.errorString())};
    return {true, decodeListFile(bytes), {}};
}

WriteResult writeBytesAtomic(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, failure(QStringLiteral("save"), path, file.errorString())};
    // QSaveFile buffers: a write that fails inside commit() would go unnoticed and put a cut-off
    // file in place of the old one, so the data is flushed and checked first.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        QString reason = file.errorString();
        if (reason.isEmpty() || reason == QLatin1String("Unknown error"))
            reason = QStringLiteral("the file could not be written completely (is the disk full?)");
        file.cancelWriting();
        return {false, failure(QStringLiteral("save"), path, reason)};
    }
    if (!file.commit())
        return {false, failure(QStringLiteral("save"), path, file.errorString())};
    return WriteResult::success();
}

WriteResult writeTextFileAtomic(const QString& path, const QString& text)
{
    const EncodeResult encoded = encodeCp1252(text);
    if (!encoded.ok)
        return {false, encoded.errorText()};
    return writeBytesAtomic(path, encoded.bytes);
}

WriteResult copyFileAtomic(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return {false, failure(QStringLiteral("read"), from, source.errorString())};
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return {false, failure(QStringLiteral("read"), from, source.errorString())};
    return writeBytesAtomic(to, bytes);
}

QStringList splitEntries(const QString& text)
{
    QStringList entries;
    const QChar* s = text.constData();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (s[i] != u'\r')
            continue;
        entries.append(text.mid(start, i - start));
        if (i + 1 < n && s[i + 1] == u'\n')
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

} // namespace tallyvault
