#include "app/singleinstance.h"

#include "shell/error.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <sys/un.h>

namespace {
const QByteArray ActivationSignal = QByteArrayLiteral("blahblahblah\n");
}

SingleInstance::SingleInstance(const QString &directory, QObject *parent)
    : QObject(parent), m_directory(directory.isEmpty() ? defaultDirectory() : directory),
      m_socketPath(QDir(m_directory).filePath(QStringLiteral("kinetra.socket")))
{
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
}

QString SingleInstance::defaultDirectory()
{
    // $XDG_RUNTIME_DIR, else a directory of the user's own of mode 0700 that Qt
    // makes and checks; a directory someone else owns is refused.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        throw KinetraError(QStringLiteral("There is no private runtime directory for this user."));
    return dir;
}

bool SingleInstance::signalRunningCopy() const
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(2000))
        return false;
    socket.write(ActivationSignal);
    socket.waitForBytesWritten(2000);
    // Wait for the running copy to take the signal and hang up.
    socket.waitForDisconnected(2000);
    return true;
}

bool SingleInstance::claim()
{
    // A Unix socket's address holds little more than 100 bytes; Qt keeps one
    // more for itself. Say so rather than fail with a bare "name error".
    if (QFile::encodeName(m_socketPath).size() + 1 >= qsizetype(sizeof(sockaddr_un::sun_path)))
        throw KinetraError(QStringLiteral("The path %1 is too long for a local socket.").arg(m_socketPath));
    // The common second start touches no file at all.
    if (signalRunningCopy())
        return false;
    // Two copies started together: the lock lets one of them try at a time, and
    // the later one finds the earlier one listening.
    QLockFile lock(m_socketPath + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(10000))
        throw KinetraError(QStringLiteral("Could not lock %1: %2").arg(lock.fileName()).arg(lock.error()));
    if (signalRunningCopy())
        return false;
    // Nobody answers: whatever socket is left is a stale one.
    QLocalServer::removeServer(m_socketPath);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(m_socketPath))
        throw KinetraError(
            QStringLiteral("Could not listen on %1: %2").arg(m_socketPath, m_server.errorString()));
    return true;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            const bool activation = socket->readLine() == ActivationSignal;
            socket->disconnectFromServer();
            if (activation)
                emit activationRequested();
        });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}
