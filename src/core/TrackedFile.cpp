#include "TrackedFile.h"

#include "TextEncoding.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <algorithm>

namespace tallyvault {

namespace {
QByteArray hashOf(const QString& text)
{
    return QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char*>(text.constData()),
                                                   text.size() * qsizetype(sizeof(QChar))),
                                    QCryptographicHash::Sha256);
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

ReadResult TrackedFile::readStamped(const QString& path, Stamp& stamp) const
{
    // A file replaced while it was being read gets no stamp, so the next check compares
    // its content instead of trusting a stamp that belongs to other bytes.
    const Stamp before = stampOf(path);
    ReadResult r = readTextFile(path);
    stamp = stampOf(path) == before ? before : Stamp{true, -1, {}, {}};
    return r;
}

void TrackedFile::remember(const Stamp& stamp, const QString& text)
{
    m_known = true;
    m_stamp = stamp;
    // Times are kept to the millisecond (to seconds on some file systems): a change made
    // within that tick of our read or write keeps both the size and the times. Until the
    // tick is surely over, the content decides.
    const QDateTime newest = std::max(stamp.modified, stamp.statusChanged);
    if (!newest.isValid() || newest.msecsTo(QDateTime::currentDateTimeUtc()) < 2000)
        m_stamp.size = -1;
    m_hash = hashOf(text);
    m_readError.clear();
}

ReadResult TrackedFile::read(const QString& path)
{
    if (isAbsent(path)) {
        remember(Stamp{}, QString());
        return {true, {}, {}};
    }
    Stamp stamp;
    ReadResult r = readStamped(path, stamp);
    if (r.ok) {
        remember(stamp, r.text);
    } else {
        m_known = false;
        m_readError = r.error;
    }
    return r;
}

WriteResult TrackedFile::write(const QString& path, const QString& text)
{
    const EncodeResult encoded = encodeCp1252(text);
    if (!encoded.ok)
        return {false, encoded.errorText()};
    const WriteResult w = writeBytesAtomic(path, encoded.bytes);
    if (w.ok)
        remember(stampOf(path), decodeListFile(encoded.bytes)); // the text a read of it gives
    return w;
}

TrackedFile::DiskState TrackedFile::check(const QString& path, ReadResult* current)
{
    if (isAbsent(path))
        return m_known && !m_stamp.exists ? DiskState::Unchanged : DiskState::Missing;
    if (m_known && m_stamp.exists && stampOf(path) == m_stamp)
        return DiskState::Unchanged;
    Stamp stamp;
    const ReadResult r = readStamped(path, stamp);
    if (current)
        *current = r;
    if (!r.ok) {
        m_known = false;
        m_readError = r.error;
        return DiskState::Unreadable;
    }
    m_readError.clear();
    if (m_known && hashOf(r.text) == m_hash) {
        remember(stamp, r.text); // touched, not changed: the next check is cheap again
        return DiskState::Unchanged;
    }
    m_checkedStamp = stamp;
    m_checkedText = r.text;
    return DiskState::Changed;
}

void TrackedFile::adoptChecked()
{
    remember(m_checkedStamp, m_checkedText);
    m_checkedText.clear();
}

} // namespace tallyvault
