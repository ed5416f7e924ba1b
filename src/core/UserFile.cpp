// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UserFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QThread>

#include <algorithm>
#include <deque>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tallyvault {

namespace {
constexpr int defaultSettleMs = 1000;
constexpr int defaultSettleLimitMs = 5000;
int settleOverride = 0;

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(UserFile)
};

QString cannotRead(const QString& path, const QString& reason)
{
    return Texts::tr("Could not read \"%1\": %2").arg(QDir::toNativeSeparators(path), reason);
}

QString sizeText(qint64 bytes)
{
    constexpr qint64 mb = 1024 * 1024;
    if (bytes % mb == 0)
        return Texts::tr("%1 MB").arg(bytes / mb);
    if (bytes % 1024 == 0)
        return Texts::tr("%1 KB").arg(bytes / 1024);
    return Texts::tr("%1 bytes").arg(bytes);
}

QString tooBig(const QString& path, qint64 maxBytes)
{
    return cannotRead(path,
        Texts::tr("it is larger than %1, more than Tallyvault reads from one file").arg(sizeText(maxBytes)));
}

QString notRegular(const QString& path) { return cannotRead(path, Texts::tr("it is not a regular file")); }

#ifdef Q_OS_UNIX
FileStamp stampOfStat(const struct stat& st)
{
    FileStamp s;
    s.exists = true;
    s.regular = S_ISREG(st.st_mode);
    s.device = quint64(st.st_dev);
    s.inode = quint64(st.st_ino);
    s.size = qint64(st.st_size);
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

FileStamp stampOfHandle(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return {};
    return stampOfStat(st);
}
#endif

// The stamps of the last files this program wrote; a handful is all a reload needs.
struct OwnWrites {
    QMutex mutex;
    std::deque<FileStamp> stamps;
};

OwnWrites& ownWrites()
{
    static OwnWrites writes;
    return writes;
}

bool isOwnWrite(const FileStamp& stamp)
{
    OwnWrites& w = ownWrites();
    const QMutexLocker lock(&w.mutex);
    return std::any_of(w.stamps.cbegin(), w.stamps.cend(), [&stamp](const FileStamp& s) {
        // A rename moves the status-change time, not the content: that is still our write.
        return s.device == stamp.device && s.inode == stamp.inode && s.size == stamp.size
            && s.modifiedNs == stamp.modifiedNs;
    });
}

qint64 nowNs()
{
    return QDateTime::currentMSecsSinceEpoch() * 1000000;
}
} // namespace

FileStamp fileStamp(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return stampOfStat(st);
#else
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    FileStamp s;
    s.exists = true;
    s.regular = info.isFile();
    s.size = info.size();
    s.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
    s.changedNs = info.metadataChangeTime().toMSecsSinceEpoch() * 1000000;
    // No inode through Qt: the birth time tells a file replaced by a rename from the old one.
    s.inode = quint64(info.birthTime().toMSecsSinceEpoch());
    return s;
#endif
}

std::unique_ptr<QFile> openUserFile(const QString& path, qint64 maxBytes, QString& error)
{
    // A look first, so that a device is never even opened.
    const FileStamp first = fileStamp(path);
    if (first.exists && !first.regular) {
        error = notRegular(path);
        return nullptr;
    }
    if (first.size > maxBytes) {
        error = tooBig(path, maxBytes);
        return nullptr;
    }
    auto file = std::make_unique<QFile>(path);
#ifdef Q_OS_UNIX
    // Without blocking: a FIFO put in place since the look would otherwise wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = cannotRead(path, QString::fromLocal8Bit(std::strerror(errno)));
        return nullptr;
    }
    // What was opened is what counts.
    const FileStamp opened = stampOfHandle(fd);
    if (!opened.regular || opened.size > maxBytes) {
        ::close(fd);
        error = opened.regular ? tooBig(path, maxBytes) : notRegular(path);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        error = cannotRead(path, file->errorString());
        return nullptr;
    }
#else
    if (!file->open(QIODevice::ReadOnly)) {
        error = cannotRead(path, file->errorString());
        return nullptr;
    }
    if (file->isSequential() || file->size() > maxBytes) {
        error = file->isSequential() ? notRegular(path) : tooBig(path, maxBytes);
        return nullptr;
    }
#endif
    return file;
}

namespace {
// One read of an open file, never past maxBytes: a file that grows while it is read is refused
// rather than read without end.
std::optional<QByteArray> readOpened(QFile& file, const QString& path, qint64 maxBytes, QString& error)
{
    QByteArray bytes(qsizetype(qMin(file.size(), maxBytes) + 1), Qt::Uninitialized);
    qint64 got = 0;
    for (;;) {
        const qint64 n = file.read(bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            error = cannotRead(path, file.errorString());
            return std::nullopt;
        }
        if (n == 0)
            break;
        got += n;
        if (got == bytes.size()) {
            if (got > maxBytes) {
                error = tooBig(path, maxBytes);
                return std::nullopt;
            }
            bytes.resize(qsizetype(qMin(maxBytes + 1, qint64(bytes.size()) * 2)));
        }
    }
    bytes.truncate(qsizetype(got));
    return bytes;
}

FileStamp stampOfOpened(QFile& file, const QString& path)
{
#ifdef Q_OS_UNIX
    Q_UNUSED(path);
    return stampOfHandle(file.handle());
#else
    Q_UNUSED(file);
    return fileStamp(path);
#endif
}
} // namespace

std::optional<QByteArray> readUserFile(const QString& path, qint64 maxBytes, QString& error, Settle settle)
{
    const qint64 deadline = nowNs() + qint64(settleLimitMs()) * 1000000;
    const qint64 still = qint64(settleTimeMs()) * 1000000;
    const QString restless = cannotRead(path,
        Texts::tr("another program kept changing it while Tallyvault read it. Try again once it is done."));
    for (;;) {
        const FileStamp before = fileStamp(path);
        if (settle == Settle::Yes && before.regular && !isOwnWrite(before)) {
            // A change this recent may be a writer's pause: wait until the file has been still
            // for the settle time. A time ahead of the clock tells nothing and is not waited for.
            const qint64 age = nowNs() - before.modifiedNs;
            if (age > -still && age < still) {
                if (nowNs() >= deadline) {
                    error = restless;
                    return std::nullopt;
                }
                QThread::msleep(ulong(qBound<qint64>(1, (still - qMax<qint64>(age, 0)) / 1000000, qint64(settleLimitMs()))));
                continue;
            }
        }
        const std::unique_ptr<QFile> file = openUserFile(path, maxBytes, error);
        if (!file)
            return std::nullopt;
        std::optional<QByteArray> bytes = readOpened(*file, path, maxBytes, error);
        if (!bytes || settle == Settle::No)
            return bytes;
        // Written to, or put in place, between the look and the end of the read: read again.
        const FileStamp after = stampOfOpened(*file, path);
        if (after.inode == before.inode && after.device == before.device && after.size == before.size
            && after.modifiedNs == before.modifiedNs && after.size == bytes->size())
            return bytes;
        if (nowNs() >= deadline) {
            error = restless;
            return std::nullopt;
        }
    }
}

int settleTimeMs()
{
    return settleOverride > 0 ? settleOverride : defaultSettleMs;
}

int settleLimitMs()
{
    return settleOverride > 0 ? 5 * settleOverride : defaultSettleLimitMs;
}

void setSettleTimeForTests(int ms)
{
    settleOverride = ms;
}

void rememberOwnWrite(const QString& path)
{
    const FileStamp stamp = fileStamp(path);
    if (!stamp.regular)
        return;
    OwnWrites& w = ownWrites();
    const QMutexLocker lock(&w.mutex);
    w.stamps.push_back(stamp);
    if (w.stamps.size() > 64)
        w.stamps.pop_front();
}

} // namespace tallyvault
