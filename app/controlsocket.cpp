/*
 * Carries the control requests over a Unix stream socket, one text line in and JSON lines back. On
 * the answering side a request line comes with its descriptor to take(), which asks the adaptor,
 * answers and closes, or for Follow hands the descriptor to a Follower that stays a child of the
 * server and gets each change the adaptor reports. The asking side connects, checks whose socket
 * it is, sends its line and gathers bytes in a buffer that takeLine() cuts into lines. After
 * Follow, next() goes on from that same buffer, so request() has to come first.
 */
#include "app/controlsocket.h"

#include "app/controlbus.h"
#include "app/singleinstance.h"
#include "shell/translation.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The closing space is part of the match, so a longer name that merely begins with the interface's
// is no request.
QByteArray Prefix()
{
    return ControlBus::Interface.toLatin1() + ' ';
}

QJsonObject ErrorAnswer(const QString &name, const QString &message)
{
    return {{QStringLiteral("error"), name}, {QStringLiteral("message"), message}};
}

// The whole line or nothing: a connection that cannot take it now is not waited for.
bool SendLine(int fd, const QJsonObject &object)
{
    const QByteArray line = QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
    ssize_t n;
    do
        n = send(fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
    while (n < 0 && errno == EINTR);
    // A short write counts as failure too: the rest is not sent later, and the callers then close
    // the connection.
    return n == line.size();
}

// Waits for events on one descriptor until the deadline; false on a time-out or an error.
bool WaitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    // The time left is worked out again at each retry, so signals cannot stretch the wait. A
    // hang-up or socket error also makes poll return above zero; the caller's next send or recv
    // then finds out which it was.
    pollfd p{fd, events, 0};
    int n;
    do
        n = poll(&p, 1, int(deadline.remainingTime()));
    while (n < 0 && errno == EINTR);
    return n > 0;
}

// A follower's connection, kept open for the changes. What it sends is read and dropped;
// its hang-up ends it.
class Follower final : public QObject
{
public:
    Follower(int fd, QObject *parent) : QObject(parent), m_fd(fd), m_notifier(fd, QSocketNotifier::Read, this)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, &Follower::read);
    }
    ~Follower() override { close(m_fd); }
    // Each object closes its descriptor when it goes, so a copy would close it twice.
    Follower(const Follower &) = delete;
    Follower &operator=(const Follower &) = delete;

    // Hung up, about to go.
    bool ended() const { return m_ended; }

    // False when the follower cannot take the line now (it stopped reading): it is hung up.
    bool send(const QJsonObject &object)
    {
        // Changes are not queued for a slow follower. Having lost one line it could no longer
        // trust its picture, so it is dropped.
        if (SendLine(m_fd, object))
            return true;
        end();
        return false;
    }

private:
    void read()
    {
        // What does not fit in 256 bytes stays in the socket, and the notifier fires again for it.
        char buffer[256];
        const ssize_t n = recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
        // Zero bytes is the other side's hang-up; EAGAIN and EINTR only mean there is nothing to
        // read this time.
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
            end();
    }
    void end()
    {
        // A hung-up socket stays readable, so the notifier would keep firing until the object is
        // gone.
        m_notifier.setEnabled(false);
        m_ended = true;
        // Deletion waits for the event loop because end() can run inside the notifier's own signal
        // or while changed() walks the followers. Until then m_ended marks the object as out of
        // use.
        deleteLater();
    }

    int m_fd;
    QSocketNotifier m_notifier;
    bool m_ended = false;
};

} // namespace

bool ControlSocket::IsRequest(const QByteArray &line)
{
    return line.startsWith(Prefix()) && line.endsWith('\n') && line.size() <= MaxRequest;
}

QByteArray ControlSocket::Request(const QString &method, qlonglong seconds)
{
    QByteArray line = Prefix() + method.toLatin1();
    // Request("Pause", 1800) ends in " Pause 1800" and a newline; for other methods the seconds
    // are left out, since take() refuses an argument there.
    if (method == u"Pause")
        line += ' ' + QByteArray::number(seconds);
    return line + '\n';
}

ControlSocketServer::ControlSocketServer(SingleInstance &instance, QObject *parent)
    : QObject(parent), m_instance(&instance)
{
    instance.setRequestHandler([this](int fd, const QByteArray &line) { take(fd, line); });
}

ControlSocketServer::~ControlSocketServer()
{
    // Both handlers capture this server, so both are taken back before it goes. The instance may
    // have gone first, which the QPointer shows as null.
    setAdaptor(nullptr);
    if (m_instance)
        m_instance->setRequestHandler(nullptr);
}

void ControlSocketServer::setAdaptor(ControlAdaptor *adaptor)
{
    // The old adaptor is still called here, so it must be alive when it is replaced or set to
    // null.
    if (m_adaptor)
        m_adaptor->setChangeListener(nullptr);
    m_adaptor = adaptor;
    if (m_adaptor)
        m_adaptor->setChangeListener([this](const QVariantMap &c) { changed(c); });
}

void ControlSocketServer::take(int fd, const QByteArray &line)
{
    // A Pause line of 1800 seconds gives three words, Skip gives two. Two spaces in a row or one
    // at the end give an empty word, which is refused below.
    const QList<QByteArray> words =
        ControlSocket::IsRequest(line) ? line.chopped(1).split(' ') : QList<QByteArray>();
    const QString method = words.size() > 1 ? QString::fromLatin1(words[1]) : QString();
    // Left empty when the method acts, and so sent as {}.
    QJsonObject answer;
    // Words: the interface, the method and Pause's seconds; none when the line is no request.
    if (words.size() < 2 || words.size() > 3 || words.contains(QByteArray())) {
        answer = ErrorAnswer(QDBusError::errorString(QDBusError::InvalidArgs),
                             tr("A request is: %1 METHOD [SECONDS]").arg(ControlBus::Interface));
    } else if (!m_adaptor) {
        answer = ErrorAnswer(ControlBus::NotNow, tr("Kinetra has not begun its break cycle yet."));
    } else if (method == u"GetAll" || method == u"Follow") {
        if (words.size() != 2) {
            answer = ErrorAnswer(QDBusError::errorString(QDBusError::InvalidArgs),
                                 tr("%1 takes no argument").arg(method));
        } else if (method == u"Follow") {
            const QList<Follower *> followers = findChildren<Follower *>(Qt::FindDirectChildrenOnly);
            // Followers that have hung up remain children until the event loop deletes them, so
            // they are not counted against the limit.
            const auto open = std::count_if(followers.cbegin(), followers.cend(),
                                            [](const Follower *f) { return !f->ended(); });
            if (open >= MaxFollowers) {
                answer = ErrorAnswer(
                    ControlBus::NotNow,
                    Translated() ? tr("%n followers are listening already.", nullptr, MaxFollowers)
                                 : QStringLiteral("%1 followers are listening already.").arg(MaxFollowers));
            } else {
                // Kept open: the changes follow on it.
                auto *follower = new Follower(fd, this);
                // The full properties go out before control returns to the event loop.
                follower->send(
                    {{QStringLiteral("properties"), QJsonObject::fromVariantMap(m_adaptor->properties())}});
                // The descriptor now belongs to the follower, so the close at the end must not be
                // reached.
                return;
            }
        } else {
            answer = {{QStringLiteral("properties"), QJsonObject::fromVariantMap(m_adaptor->properties())}};
        }
    } else {
        bool ok = true;
        const qlonglong seconds = words.size() == 3 ? words[2].toLongLong(&ok) : 0;
        // Seconds must be there for Pause and for no other method: Pause alone and Skip 5 are both
        // refused, as is a third word that is no number.
        if (!ok || (words.size() == 3) != (method == u"Pause")) {
            answer = ErrorAnswer(QDBusError::errorString(QDBusError::InvalidArgs),
                                 method == u"Pause" ? tr("Pause takes a number of seconds")
                                                    : tr("%1 takes no argument").arg(method));
        } else {
            const ControlAnswer a = m_adaptor->call(method, seconds);
            if (!a.error.isEmpty())
                answer = ErrorAnswer(a.error, a.message);
        }
    }
    SendLine(fd, answer);
    close(fd);
}

void ControlSocketServer::changed(const QVariantMap &changed)
{
    const QJsonObject line{{QStringLiteral("changed"), QJsonObject::fromVariantMap(changed)}};
    // The list is a copy and a failed send only schedules deletion, so its pointers stay valid
    // throughout the loop.
    for (Follower *f : findChildren<Follower *>(Qt::FindDirectChildrenOnly))
        if (!f->ended())
            f->send(line);
}

ControlSocketClient::ControlSocketClient(const QString &socketPath) : m_path(socketPath) {}

ControlSocketClient::~ControlSocketClient()
{
    if (m_fd >= 0)
        close(m_fd);
}

bool ControlSocketClient::connectToCopy(int timeoutMs)
{
    const QByteArray path = QFile::encodeName(m_path);
    sockaddr_un address{};
    // The path needs room for its closing zero as well, which comes from the zeroed address and is
    // not copied.
    if (path.isEmpty() || path.size() + 1 > qsizetype(sizeof address.sun_path)) {
        m_why = QCoreApplication::translate("ControlSocket", "no socket at %1").arg(m_path);
        return false;
    }
    address.sun_family = AF_UNIX;
    memcpy(address.sun_path, path.constData(), size_t(path.size()));
    m_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_fd < 0) {
        m_why = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    bool connected = ::connect(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    // A listener whose queue is full: it may take the connection in a moment.
    if (!connected && errno == EAGAIN && WaitFor(m_fd, POLLOUT, QDeadlineTimer(timeoutMs))) {
        int error = 0;
        socklen_t size = sizeof error;
        connected = getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    if (!connected) {
        m_why = errno == ENOENT
                    ? QCoreApplication::translate("ControlSocket", "no socket at %1").arg(m_path)
                    : QCoreApplication::translate("ControlSocket", "no copy answers on %1").arg(m_path);
        return false;
    }
    // The copy of another user is not this user's Kinetra.
    ucred peer{};
    socklen_t size = sizeof peer;
    // The user id is the kernel's record of the peer, not something the other side sends.
    if (getsockopt(m_fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != getuid()) {
        m_why = QCoreApplication::translate("ControlSocket", "%1 is held by another user").arg(m_path);
        return false;
    }
    return true;
}

ControlSocketClient::Outcome ControlSocketClient::request(const QByteArray &line, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    if (!connectToCopy(timeoutMs))
        return Outcome::NotThere;
    qsizetype sent = 0;
    while (sent < line.size()) {
        if (!WaitFor(m_fd, POLLOUT, deadline))
            return Outcome::Silent;
        const ssize_t n = send(m_fd, line.constData() + sent, size_t(line.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return Outcome::Silent;
        // An interrupted or refused send returns -1 and counts as no progress; the loop then waits
        // and tries the same bytes again.
        sent += std::max<ssize_t>(n, 0);
    }
    for (;;) {
        Outcome outcome = Outcome::Answered;
        // The buffer is tried before each wait. Lines that arrive together with the first one stay
        // in it for next().
        if (takeLine(outcome))
            return outcome;
        if (m_buffer.size() > ControlSocket::MaxAnswer)
            return Outcome::Garbled;
        if (!WaitFor(m_fd, POLLIN, deadline))
            return Outcome::Silent;
        char buffer[4096];
        const ssize_t n = recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
            return Outcome::Silent;
        if (n > 0)
            m_buffer.append(buffer, n);
    }
}

bool ControlSocketClient::takeLine(Outcome &outcome)
{
    const qsizetype end = m_buffer.indexOf('\n');
    // The limit includes the newline: at index 65535 it is accepted, at 65536 it is not, and the
    // buffer is then over MaxAnswer, which both callers treat as an end.
    if (end < 0 || end >= ControlSocket::MaxAnswer)
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(m_buffer.left(end));
    m_buffer.remove(0, end + 1);
    m_answer = document.object();
    // An empty object is a proper answer; an array or broken JSON is not, and leaves m_answer
    // empty.
    outcome = document.isObject() ? Outcome::Answered : Outcome::Garbled;
    return true;
}

ControlSocketClient::Next ControlSocketClient::next()
{
    bool ended = false;
    // Bounded: no more than one answer's worth is taken before its lines are.
    while (!ended && m_buffer.size() <= ControlSocket::MaxAnswer) {
        char buffer[4096];
        const ssize_t n = recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0)
            m_buffer.append(buffer, n);
        else if (n == 0 || (errno != EAGAIN && errno != EINTR))
            ended = true;
        else if (errno == EAGAIN)
            break;
    }
    Outcome outcome = Outcome::Answered;
    // Lines already received are handed out before a hang-up is reported. Each call gives one
    // line, so call again until Nothing: the descriptor does not signal for lines waiting in the
    // buffer.
    if (takeLine(outcome))
        return outcome == Outcome::Answered ? Next::Line : Next::Ended;
    return ended || m_buffer.size() > ControlSocket::MaxAnswer ? Next::Ended : Next::Nothing;
}
