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
    , m_lock(dataFolder + lockFileName())
{
    // Only a lock whose process is gone is stale; a copy that has run for days keeps its own.
    m_lock.setStaleLockTime(0);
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
    QDir().mkpath(m_folder);
    // The first copy may be between taking the lock and listening, or just ending: try for a
    // few seconds before giving up.
    const QDeadlineTimer deadline(5000);
    while (true) {
        if (m_lock.tryLock(0))
            return Outcome::First;
        // A folder the lock cannot be made in: the start-up's own checks report the folder.
        if (m_lock.error() != QLockFile::LockFailedError)
            return Outcome::First;
        if (askRunning())
            return Outcome::OtherAsked;
        if (deadline.hasExpired())
            break;
        QThread::msleep(50);
    }
    qint64 pid = 0;
    QString host;
    QString app;
    m_lock.getLockInfo(&pid, &host, &app);
    m_error = QStringLiteral("Tallyvault is already running on \"%1\" (process %2) but does not answer. "
                             "Close it, or end that process, and start Tallyvault again.")
                  .arg(QDir::toNativeSeparators(m_folder))
                  .arg(pid);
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
