// The control interface over the single-instance socket (app/singleinstance.h), for a
// verb that finds no running copy on the session bus (none there, or the copy not on it).
// A request is one line, "org.kinetra.Kinetra1 METHOD [SECONDS]\n", where METHOD is a
// method of the interface (app/controlbus.h), GetAll or Follow; the answer is one line of
// compact JSON: {} when the method acted, {"error": NAME, "message": WHY} when it did not
// (the names and reasons of the D-Bus errors), {"properties": {...}} for GetAll and
// Follow, and after Follow's first line {"changed": {...}} at each change until either
// side hangs up. The second copy's activation signal on the same socket is unchanged.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

class ControlAdaptor;
class SingleInstance;

namespace ControlSocket {
// A request line is at most this long, its newline included.
constexpr qsizetype MaxRequest = 128;
// An answer line is at most this long; a longer one is no answer of a running copy.
constexpr qsizetype MaxAnswer = 64 * 1024;
// Whether a line read from a caller is a request (and not the activation signal).
bool IsRequest(const QByteArray &line);
// The request line for a method, with Pause's seconds.
QByteArray Request(const QString &method, qlonglong seconds = 0);
} // namespace ControlSocket

// The running copy's side: answers the requests a SingleInstance hands on, through the
// adaptor of the D-Bus interface, so that both channels give the same answers.
class ControlSocketServer : public QObject
{
    Q_OBJECT
public:
    // Followers heard at once; one more is told no and hung up.
    static constexpr int MaxFollowers = 16;

    // From now on the instance hands its requests to this server.
    explicit ControlSocketServer(SingleInstance &instance, QObject *parent = nullptr);
    ~ControlSocketServer() override;

    // The adaptor that answers; until it is set (the break cycle has not begun) every
    // request is told so. Null again before it goes.
    void setAdaptor(ControlAdaptor *adaptor);
    // Takes the connection (its descriptor is the server's from now on) and its request line.
    void take(int fd, const QByteArray &line);

private:
    void changed(const QVariantMap &changed);

    QPointer<SingleInstance> m_instance;
    ControlAdaptor *m_adaptor = nullptr;
};

// The verb's side: one connection to the running copy's socket.
class ControlSocketClient
{
public:
    enum class Outcome
    {
        Answered, // answer holds the line
        NotThere, // no copy of this user listens there; why says what was found
        Silent,   // connected, but no answer came in time, or the copy hung up without one
        Garbled,  // an answer that is no line of JSON, or too long
    };

    explicit ControlSocketClient(const QString &socketPath);
    ~ControlSocketClient();
    ControlSocketClient(const ControlSocketClient &) = delete;
    ControlSocketClient &operator=(const ControlSocketClient &) = delete;

    // Connects, sends the request and waits at most timeoutMs in all for the first line.
    Outcome request(const QByteArray &line, int timeoutMs);
    QJsonObject answer() const { return m_answer; }
    QString why() const { return m_why; }

    // After Follow: the connection, to wait on.
    int descriptor() const { return m_fd; }
    // Takes what has come without waiting: the next whole line when one is there. Ended
    // when the copy hung up or sent what is no line of JSON.
    enum class Next
    {
        Line,
        Nothing,
        Ended,
    };
    Next next();

private:
    bool connectToCopy(int timeoutMs);
    // The next line from the buffer, parsed; false when there is none.
    bool takeLine(Outcome &outcome);

    QString m_path;
    int m_fd = -1;
    QByteArray m_buffer;
    QJsonObject m_answer;
    QString m_why;
};
