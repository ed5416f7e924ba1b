#include "TrackedFile.h"

#include "TextEncoding.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <algorithm>

namespace tallyvault {

namespace {
// Tells a change from none; BLAKE2b reads a list of megabytes in about half the time SHA-256 takes.
QByteArray hashOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
}

TrackedFile::Stamp stampOf(const QString& path)
{
    const QFileInfo info(path);
    return {info.exists(), info.size(), info.lastModified(), info.metadataChangeTime()};
}

// A dangling symbolic link is not a missing file: writing would replace the link.
bool isAbsent(const QString& path)
{
    const QFileInfo info(path);
    return !info.exists() && !info.isSymLink();
}
} // namespace

std::optional<QByteArray> TrackedFile::readStamped(const QString& path, Stamp& stamp, QString& error) const
{
    // A file replaced while it was being read gets no stamp, so the next check compares
    // its content instead of trusting a stamp that belongs to other bytes.
    const Stamp before = stampOf(path);
    std::optional<QByteArray> bytes = readFileBytes(path, error);
    stamp = stampOf(path) == before ? before : Stamp{true, -1, {}, {}};
    return bytes;
}

void TrackedFile::remember(const Stamp& stamp, const QByteArray& hash)
{
    m_known = true;
    m_stamp = stamp;
    // Times are kept to the millisecond (to seconds on some file systems): a change made
    // within that tick of our read or write keeps both the size and the times. Until the
    // tick is surely over, the content decides.
    const QDateTime newest = std::max(stamp.modified, stamp.statusChanged);
    if (!newest.isValid() || newest.msecsTo(QDateTime::currentDateTimeUtc()) < 2000)
        m_stamp.size = -1;
    m_hash = hash;
    m_readError.clear();
}

void TrackedFile::forgetOnFailedRead(const QString& error)
{
    m_known = false;
    m_readError = error;
}

ReadResult TrackedFile::read(const QString& path)
{
    if (isAbsent(path)) {
        remember(Stamp{}, hashOf({}));
        return {true, {}, {}};
    }
    Stamp stamp;
    QString error;
    const std::optional<QByteArray> bytes = readStamped(path, stamp, error);
    if (!bytes) {
        forgetOnFailedRead(error);
        return {false, {}, error};
    }
    remember(stamp, hashOf(*bytes));
    return {true, decodeListFile(*bytes), {}};
}

WriteResult TrackedFile::write(const QString& path, const QString& text)
{
    const EncodeResult encoded = encodeCp1252(text);
    if (!encoded.ok)
        return {false, encoded.errorText()};
    return writeBytes(path, encoded.bytes);
}

WriteResult TrackedFile::writeBytes(const QString& path, const QByteArray& bytes)
{
    const WriteResult w = writeBytesAtomic(path, bytes);
    if (w.ok)
        remember(stampOf(path), hashOf(bytes));
    return w;
}

TrackedFile::DiskState TrackedFile::check(const QString& path, ReadResult* current)
{
    if (isAbsent(path))
        return m_known && !m_stamp.exists ? DiskState::Unchanged : DiskState::Missing;
    if (m_known && m_stamp.exists && stampOf(path) == m_stamp)
        return DiskState::Unchanged;
    Stamp stamp;
    QString error;
    std::optional<QByteArray> bytes = readStamped(path, stamp, error);
    if (!bytes) {
        forgetOnFailedRead(error);
        if (current)
            *current = {false, {}, error};
        return DiskState::Unreadable;
    }
    m_readError.clear();
    const QByteArray hash = hashOf(*bytes);
    if (m_known && hash == m_hash) {
        remember(stamp, hash); // touched, not changed: the next check is cheap again
        return DiskState::Unchanged;
    }
    if (current)
        *current = {true, decodeListFile(*bytes), {}};
    m_checkedStamp = stamp;
    m_checkedBytes = std::move(*bytes);
    return DiskState::Changed;
}

void TrackedFile::adoptChecked()
{
    remember(m_checkedStamp, hashOf(m_checkedBytes));
    m_checkedBytes.clear();
}

} // namespace tallyvault
