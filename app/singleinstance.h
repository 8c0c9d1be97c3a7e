// One copy per user: a local socket in the user's runtime directory. A second
// copy hands the running one an activation signal and ends. The command line's verbs
// send their requests on the same socket when the session bus cannot carry them
// (app/controlsocket.h).
#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

class QSocketNotifier;

class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // A caller that has not sent its line by then is hung up.
    static constexpr std::chrono::milliseconds CallerTimeout{2000};
    // Callers heard at once; any more are hung up as they come.
    static constexpr int MaxCallers = 8;

    // directory: where the socket and its lock file live; empty for the per-user default.
    explicit SingleInstance(const QString &directory = QString(), QObject *parent = nullptr,
                            std::chrono::milliseconds callerTimeout = CallerTimeout);
    ~SingleInstance() override;

    // True when this copy is now the one that runs. False when another copy
    // answered; it has been sent the activation signal. Throws KinetraError
    // when the socket cannot be set up.
    bool claim();
    QString socketPath() const { return m_socketPath; }

    // The per-user directory: $XDG_RUNTIME_DIR when it is set, else kinetra/ in
    // $XDG_CACHE_HOME (else ~/.cache), the user's own with mode 0700. Throws
    // KinetraError when neither can be had.
    static QString defaultDirectory();
    // The socket a running copy listens on in the per-user directory, for a caller that
    // only connects: nothing is made or changed.
    static QString defaultSocketPath();

    // A caller's request line goes to the handler with the connection, whose descriptor
    // is the handler's from then on. Without a handler a request is hung up.
    using RequestHandler = std::function<void(int fd, const QByteArray &line)>;
    void setRequestHandler(RequestHandler handler) { m_requests = std::move(handler); }

signals:
    // A second copy was started.
    void activationRequested();

private:
    bool signalRunningCopy() const;
    void acceptCopies();

    QString m_directory;
    QString m_socketPath;
    std::chrono::milliseconds m_callerTimeout;
    int m_callers = 0;
    int m_listening = -1; // the listening socket, once claimed
    QSocketNotifier *m_notifier = nullptr;
    RequestHandler m_requests;
};
