// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QThread>

namespace tallyvault {

namespace {
const QByteArray activate = QByteArrayLiteral("activate\n");
} // namespace

SingleInstance::SingleInstance(const QString& dataFolder, QObject* parent)
    : QObject(parent)
    , m_folder(dataFolder)
    , m_lock(dataFolder)
{
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine())
                    return;
                if (socket->readLine() == activate)
                    emit activationRequested();
                socket->disconnectFromServer();
            });
        }
    });
}

QString SingleInstance::serverName(const QString& dataFolder)
{
    const QString folder = QDir(dataFolder).canonicalPath();
    const QByteArray hash = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return QStringLiteral("tallyvault-") + QString::fromLatin1(hash);
}

SingleInstance::Outcome SingleInstance::start()
{
    // The first copy may be between taking the lock and listening, or just ending: try for a
    // few seconds before giving up.
    const QDeadlineTimer deadline(5000);
    while (true) {
        switch (m_lock.tryLock()) {
        case DataFolderLock::Outcome::Locked:
            return Outcome::First;
        case DataFolderLock::Outcome::Unwritable:
            m_error = m_lock.error();
            return Outcome::Unwritable;
        case DataFolderLock::Outcome::HeldByOther:
            break;
        }
        if (askRunning())
            return Outcome::OtherAsked;
        if (deadline.hasExpired())
            break;
        QThread::msleep(50);
    }
    m_error = tr("Tallyvault is already running on \"%1\" (process %2) but does not answer. "
                 "Close it, or end that process, and start Tallyvault again.")
                  .arg(QDir::toNativeSeparators(m_folder))
                  .arg(m_lock.holderPid());
    return Outcome::OtherSilent;
}

bool SingleInstance::askRunning() const
{
    QLocalSocket socket;
    socket.connectToServer(serverName(m_folder));
    if (!socket.waitForConnected(1000))
        return false;
    // Once the words are with the system, the first copy reads them when it next can.
    socket.write(activate);
    if (!socket.waitForBytesWritten(1000))
        return false;
    socket.disconnectFromServer();
    return true;
}

void SingleInstance::listen()
{
    const QString name = serverName(m_folder);
    // A socket left by a copy that was killed: we hold the lock, so nobody listens on it.
    QLocalServer::removeServer(name);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(name))
        qWarning("Tallyvault: a second start cannot reach this one: %s", qPrintable(m_server.errorString()));
}

} // namespace tallyvault
