// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DataFolderLock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/types.h>
#endif

namespace tallyvault {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DataFolderLock)
};

// A lock written this long ago and still empty or unreadable is no lock being written now.
constexpr qint64 settleMs = 1000;

struct LockInfo {
    bool readable = false;
    qint64 pid = 0;
    QString program;
    QString host;
};

LockInfo readLockInfo(const QString& path)
{
    LockInfo info;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return info;
    const QList<QByteArray> lines = file.read(4096).split('\n');
    bool ok = false;
    info.pid = lines.value(0).trimmed().toLongLong(&ok);
    if (!ok || info.pid <= 0)
        return info;
    info.program = QString::fromUtf8(lines.value(1).trimmed());
    info.host = QString::fromUtf8(lines.value(2).trimmed());
    info.readable = true;
    return info;
}

enum class Running { Yes, No, Unknown };

Running processRunning(qint64 pid)
{
#ifdef Q_OS_UNIX
    if (::kill(pid_t(pid), 0) == 0 || errno == EPERM)
        return Running::Yes;
    return errno == ESRCH ? Running::No : Running::Unknown;
#else
    Q_UNUSED(pid);
    return Running::Unknown;
#endif
}

// The program a process runs, as the lock names it; empty when it cannot be told.
QString processName(qint64 pid)
{
#ifdef Q_OS_LINUX
    QString target = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    // A program updated while it runs shows its old file as deleted.
    const QString deleted = QStringLiteral(" (deleted)");
    if (target.endsWith(deleted))
        target.chop(deleted.size());
    return QFileInfo(target).fileName();
#else
    Q_UNUSED(pid);
    return {};
#endif
}

} // namespace

DataFolderLock::DataFolderLock(const QString& dataFolder)
    : m_folder(dataFolder)
    , m_path(dataFolder + lockFileName())
    , m_lock(m_path)
{
    // Only a lock whose process is gone is stale; a copy that has run for days keeps its own.
    m_lock.setStaleLockTime(0);
}

bool DataFolderLock::isStale()
{
    const QFileInfo file(m_path);
    if (!file.exists())
        return false;
    LockInfo info = readLockInfo(m_path);
    // Empty or garbled: a power cut right after locking leaves that. Another start may be
    // writing it this instant, so only one that stays so for a moment counts.
    for (int i = 0; !info.readable && i < 25; ++i) {
        const QDateTime modified = QFileInfo(m_path).lastModified();
        if (!modified.isValid() || qAbs(modified.msecsTo(QDateTime::currentDateTime())) >= settleMs)
            break;
        QThread::msleep(50);
        info = readLockInfo(m_path);
    }
    if (!info.readable)
        return QFileInfo::exists(m_path);
    m_holderPid = info.pid;
    if (!info.host.isEmpty() && info.host != QSysInfo::machineHostName())
        return false; // a copy on another computer sharing the folder: it cannot be asked here
    switch (processRunning(info.pid)) {
    case Running::No:
        return true;
    case Running::Unknown:
        return false;
    case Running::Yes:
        break;
    }
    // The number may have been given to another program since.
    const QString name = processName(info.pid);
    return !name.isEmpty() && !info.program.isEmpty() && name.compare(info.program, Qt::CaseInsensitive) != 0;
}

DataFolderLock::Outcome DataFolderLock::tryLock()
{
    m_error.clear();
    m_holderPid = 0;
    if (m_lock.isLocked())
        return Outcome::Locked;
    const QString shown = QDir::toNativeSeparators(m_path);
    QDir().mkpath(m_folder);
    if (isStale()) {
        QFile stale(m_path);
        if (!stale.remove()) {
            m_error = Texts::tr(
                "Tallyvault cannot replace the lock file \"%1\", which no running copy holds: %2. Remove "
                "it, or make the data folder writable, and start Tallyvault again.")
                          .arg(shown, stale.errorString());
            return Outcome::Unwritable;
        }
    }
    if (m_lock.tryLock(0))
        return Outcome::Locked;
    if (m_lock.error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host;
        QString app;
        if (m_lock.getLockInfo(&pid, &host, &app))
            m_holderPid = pid;
        return Outcome::HeldByOther;
    }
    const QString reason = m_lock.error() == QLockFile::PermissionError
        ? Texts::tr("permission denied")
        : Texts::tr("the file system refused it");
    m_error = Texts::tr(
        "Tallyvault cannot write its lock file \"%1\" (%2), so it cannot make sure that no other copy "
        "changes your lists at the same time. Make the data folder writable and start Tallyvault again.")
                  .arg(shown, reason);
    return Outcome::Unwritable;
}

void DataFolderLock::unlock() { m_lock.unlock(); }

} // namespace tallyvault
