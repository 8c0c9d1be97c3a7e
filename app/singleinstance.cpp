#include "app/singleinstance.h"

#include "app/controlsocket.h"
#include "shell/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
const QByteArray ActivationSignal = QByteArrayLiteral("blahblahblah\n");
// A copy that connects and says nothing is not waited for longer than this.
constexpr int ExchangeTimeoutMs = 2000;
// Out of descriptors, the listener rests this long rather than wake for connections it cannot take.
constexpr std::chrono::milliseconds AcceptPause{1000};

sockaddr_un AddressOf(const QByteArray &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return address;
}

// Waits for events on one descriptor; false on a time-out or an error.
bool WaitFor(int fd, short events, int timeoutMs)
{
    pollfd p{fd, events, 0};
    int n;
    do
        n = poll(&p, 1, timeoutMs);
    while (n < 0 && errno == EINTR);
    return n > 0;
}

// One connection from a second copy or a verb: its line is read as it comes, then it is
// hung up, or a request is handed on with its connection.
class Caller final : public QObject
{
public:
    Caller(int fd, std::chrono::milliseconds timeout, SingleInstance *instance,
           std::function<void()> activate, std::function<void(int, const QByteArray &)> request)
        : QObject(instance), m_fd(fd), m_notifier(fd, QSocketNotifier::Read, this),
          m_activate(std::move(activate)), m_request(std::move(request))
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, &Caller::read);
        // A caller that keeps silent would hold its descriptor for ever.
        m_timeout.setSingleShot(true);
        connect(&m_timeout, &QTimer::timeout, this, &QObject::deleteLater);
        m_timeout.start(timeout);
    }
    ~Caller() override
    {
        if (m_fd >= 0)
            close(m_fd);
    }

private:
    void read()
    {
        char buffer[64];
        const ssize_t n = recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (n > 0)
            m_line.append(buffer, n);
        const qsizetype end = m_line.indexOf('\n');
        // A line longer than a request is neither the signal nor a request.
        if (n > 0 && end < 0 && m_line.size() < ControlSocket::MaxRequest)
            return;
        m_notifier.setEnabled(false);
        m_timeout.stop();
        const QByteArray line = end >= 0 ? m_line.left(end + 1) : QByteArray();
        deleteLater();
        if (line == ActivationSignal) {
            m_activate();
        } else if (m_request && ControlSocket::IsRequest(line)) {
            const int fd = m_fd;
            m_fd = -1;
            m_request(fd, line);
        }
    }

    int m_fd;
    QSocketNotifier m_notifier;
    QTimer m_timeout;
    std::function<void()> m_activate;
    std::function<void(int, const QByteArray &)> m_request;
    QByteArray m_line;
};
} // namespace

SingleInstance::SingleInstance(const QString &directory, QObject *parent,
                               std::chrono::milliseconds callerTimeout)
    : QObject(parent), m_directory(directory.isEmpty() ? defaultDirectory() : directory),
      m_socketPath(QDir(m_directory).filePath(QStringLiteral("kinetra.socket"))),
      m_callerTimeout(callerTimeout)
{
}

SingleInstance::~SingleInstance()
{
    if (m_listening < 0)
        return;
    close(m_listening);
    unlink(QFile::encodeName(m_socketPath).constData());
}

QString SingleInstance::defaultDirectory()
{
    // Qt checks $XDG_RUNTIME_DIR: the user's own, mode 0700; one that is not is refused.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (dir.isEmpty())
            throw KinetraError(QCoreApplication::translate(
                "SingleInstance", "There is no private runtime directory for this user."));
        return dir;
    }
    // Without it Qt would fall back to a fixed name in /tmp, which another user can
    // take first. The cache directory is the user's alone.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        throw KinetraError(QCoreApplication::translate(
            "SingleInstance", "There is no private runtime directory for this user."));
    QString dir = QDir(cache).filePath(QStringLiteral("kinetra"));
    const QByteArray path = QFile::encodeName(dir);
    QDir().mkpath(cache);
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        throw KinetraError(
            QCoreApplication::translate("SingleInstance", "Could not make the directory %1: %2")
                .arg(dir, QString::fromLocal8Bit(strerror(errno))));
    // Opened, not followed: what is checked is what is used.
    const int fd = open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st = {};
    if (fd < 0 || fstat(fd, &st) != 0 || st.st_uid != geteuid()) {
        if (fd >= 0)
            close(fd);
        throw KinetraError(
            QCoreApplication::translate("SingleInstance", "%1 is not a directory of this user's own.")
                .arg(dir));
    }
    if ((st.st_mode & 07777) != 0700 && fchmod(fd, 0700) != 0) {
        const QString reason = QString::fromLocal8Bit(strerror(errno));
        close(fd);
        throw KinetraError(QCoreApplication::translate(
                               "SingleInstance", "%1 is open to other users and could not be closed: %2")
                               .arg(dir, reason));
    }
    close(fd);
    return dir;
}

QString SingleInstance::defaultSocketPath()
{
    // What defaultDirectory() names, without its making and checking: the running copy
    // has done that, and the caller checks whom it reaches (SO_PEERCRED).
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dir.isEmpty()) {
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        if (cache.isEmpty())
            return QString();
        dir = QDir(cache).filePath(QStringLiteral("kinetra"));
    }
    return QDir(dir).filePath(QStringLiteral("kinetra.socket"));
}

bool SingleInstance::signalRunningCopy() const
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    const sockaddr_un address = AddressOf(QFile::encodeName(m_socketPath));
    bool connected = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    if (!connected && errno == EAGAIN && WaitFor(fd, POLLOUT, ExchangeTimeoutMs)) {
        int error = 0;
        socklen_t size = sizeof error;
        connected = getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    if (connected) {
        if (WaitFor(fd, POLLOUT, ExchangeTimeoutMs))
            send(fd, ActivationSignal.constData(), size_t(ActivationSignal.size()), MSG_NOSIGNAL);
        // Wait for the running copy to take the signal and hang up.
        char ignored[16];
        while (WaitFor(fd, POLLIN, ExchangeTimeoutMs) && recv(fd, ignored, sizeof ignored, 0) > 0) {
        }
    }
    close(fd);
    return connected;
}

bool SingleInstance::claim()
{
    // A Unix socket's address holds little more than 100 bytes, the closing NUL
    // and one more kept spare. Say so rather than fail with a bare "name error".
    const QByteArray path = QFile::encodeName(m_socketPath);
    if (path.size() + 1 >= qsizetype(sizeof(sockaddr_un::sun_path)))
        throw KinetraError(
            QCoreApplication::translate("SingleInstance", "The path %1 is too long for a local socket.")
                .arg(m_socketPath));
    // The common second start touches no file at all.
    if (signalRunningCopy())
        return false;
    // Two copies started together: the lock lets one of them try at a time, and
    // the later one finds the earlier one listening.
    QLockFile lock(m_socketPath + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(10000))
        throw KinetraError(QCoreApplication::translate("SingleInstance", "Could not lock %1: %2")
                               .arg(lock.fileName())
                               .arg(lock.error()));
    if (signalRunningCopy())
        return false;
    // Nobody answers: whatever socket is left is a stale one.
    unlink(path.constData());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const sockaddr_un address = AddressOf(path);
    // Only the user may connect: the socket is the user's alone (its directory is too).
    const mode_t mask = umask(0077);
    const bool bound = fd >= 0 && bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    umask(mask);
    if (!bound || listen(fd, 8) != 0) {
        const QString reason = QString::fromLocal8Bit(strerror(errno));
        if (fd >= 0)
            close(fd);
        throw KinetraError(QCoreApplication::translate("SingleInstance", "Could not listen on %1: %2")
                               .arg(m_socketPath, reason));
    }
    m_listening = fd;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SingleInstance::acceptCopies);
    return true;
}

void SingleInstance::acceptCopies()
{
    int fd;
    while ((fd = accept4(m_listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0) {
        // Another user's program is not a second copy of this one.
        ucred peer{};
        socklen_t size = sizeof peer;
        if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != getuid()) {
            close(fd);
            continue;
        }
        // A flood of callers is not let in to use up the descriptors.
        if (m_callers >= MaxCallers) {
            close(fd);
            continue;
        }
        ++m_callers;
        auto *caller = new Caller(
            fd, m_callerTimeout, this, [this] { emit activationRequested(); },
            [this](int connection, const QByteArray &line) {
                if (m_requests)
                    m_requests(connection, line);
                else
                    close(connection);
            });
        connect(caller, &QObject::destroyed, this, [this] { --m_callers; });
    }
    // The connections still waiting would wake the listener again at once.
    if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
        m_notifier->setEnabled(false);
        QTimer::singleShot(AcceptPause, m_notifier, [notifier = m_notifier] { notifier->setEnabled(true); });
    }
}
