#include "singleinstance.h"

#include "error.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <unistd.h>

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
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime;
    const QString own = QDir::temp().filePath(QStringLiteral("kinetra-%1").arg(getuid()));
    QDir().mkpath(own);
    QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return own;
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
        throw KinetraError(QStringLiteral("Could not listen on %1: %2").arg(m_socketPath, m_server.errorString()));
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
