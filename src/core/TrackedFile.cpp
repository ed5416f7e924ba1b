// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TrackedFile.h"

#include "TextEncoding.h"

#include <QFileInfo>
#include <QThread>

#include <algorithm>

#define XXH_INLINE_ALL
#include <xxhash.h>

#ifdef Q_OS_LINUX
#include <time.h>
#endif

namespace tallyvault {

namespace {
// Tells a change from none. Nothing here guards against a forger (whoever can write the file
// can change it anyway), so a fast 128-bit hash serves: XXH3 reads the megabytes of a large list
// in well under a millisecond, where a cryptographic hash took over ten on every add.
QByteArray hashOf(const QByteArray& bytes)
{
    const XXH128_hash_t h = XXH3_128bits(bytes.constData(), size_t(bytes.size()));
    QByteArray out(16, Qt::Uninitialized);
    XXH128_canonicalFromHash(reinterpret_cast<XXH128_canonical_t*>(out.data()), h);
    return out;
}

TrackedFile::Stamp stampOf(const QString& path)
{
    return fileStamp(path);
}

#ifdef Q_OS_LINUX
qint64 coarseNowNs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}
#endif

// Whether every later write will move the stamp, so that an equal stamp means unchanged. The
// system dates a write by its clock's tick: a write within the tick of the one stamped may keep
// every time, so the tick is waited out (a few milliseconds) and the stamp looked at again.
bool laterWritesShow(const QString& path, const TrackedFile::Stamp& stamp)
{
    if (!stamp.exists || stamp.size < 0)
        return false;
    const qint64 newest = std::max(stamp.modifiedNs, stamp.changedNs);
    constexpr qint64 second = 1000000000;
#ifdef Q_OS_LINUX
    // Whole seconds (two on FAT): writes cannot be told apart until well after.
    if (stamp.modifiedNs % second == 0 && stamp.changedNs % second == 0)
        return coarseNowNs() - newest > 5 * second / 2;
    timespec resolution{};
    clock_getres(CLOCK_REALTIME_COARSE, &resolution);
    const qint64 tick = qint64(resolution.tv_sec) * second + resolution.tv_nsec;
    if (tick > 20000000)
        return false;
    if (coarseNowNs() > newest)
        return true;
    const qint64 waitUntil = newest + tick + 1000000;
    while (coarseNowNs() <= newest && coarseNowNs() < waitUntil)
        QThread::usleep(500);
    return coarseNowNs() > newest && stampOf(path) == stamp;
#else
    Q_UNUSED(path);
    return QDateTime::currentMSecsSinceEpoch() * 1000000 - newest > 2 * second;
#endif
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
    stamp = before;
    if (stampOf(path) != before)
        stamp.size = -1; // never equal to a stamp taken later
    return bytes;
}

void TrackedFile::remember(const Stamp& stamp, const QByteArray& hash, const QString& path)
{
    m_known = true;
    m_stamp = stamp;
    m_stampTells = laterWritesShow(path, stamp);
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
        remember(Stamp{}, hashOf({}), path);
        return {true, {}, {}};
    }
    Stamp stamp;
    QString error;
    const std::optional<QByteArray> bytes = readStamped(path, stamp, error);
    if (!bytes) {
        forgetOnFailedRead(error);
        return {false, {}, error};
    }
    remember(stamp, hashOf(*bytes), path);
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
        remember(stampOf(path), hashOf(bytes), path);
    return w;
}

TrackedFile::DiskState TrackedFile::check(const QString& path, ReadResult* current)
{
    if (isAbsent(path))
        return m_known && !m_stamp.exists ? DiskState::Unchanged : DiskState::Missing;
    if (m_known && m_stamp.exists && m_stampTells && stampOf(path) == m_stamp)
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
        remember(stamp, hash, path); // touched, not changed: the next check is cheap again
        return DiskState::Unchanged;
    }
    if (current)
        *current = {true, decodeListFile(*bytes), {}};
    m_checkedStamp = stamp;
    m_checkedPath = path;
    m_checkedBytes = std::move(*bytes);
    return DiskState::Changed;
}

void TrackedFile::adoptChecked()
{
    remember(m_checkedStamp, hashOf(m_checkedBytes), m_checkedPath);
    m_checkedBytes.clear();
}

} // namespace tallyvault
