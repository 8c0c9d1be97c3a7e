// The ways the desktop asks the program to end, brought into the event loop:
// SIGTERM (log-out, shutdown), SIGINT (Ctrl+C in a terminal) and SIGHUP (the
// terminal went away), and the application's Quit event, which the session
// manager sends at the end of the session.
#pragma once

#include <QObject>
#include <QVector>
#include <csignal>

class QCoreApplication;
class QSocketNotifier;

// The signal handler does nothing but write the signal's number into a pipe; a
// socket notifier reads it on the event loop's side and emits received(). A
// signal that was ignored when the watch began (nohup, a background job of a
// shell without job control) stays ignored.
class SignalWatch : public QObject
{
    Q_OBJECT
public:
    explicit SignalWatch(QObject *parent = nullptr);
    // The signals get their earlier handlers back.
    ~SignalWatch() override;
    SignalWatch(const SignalWatch &) = delete;
    SignalWatch &operator=(const SignalWatch &) = delete;

    // False when no pipe could be made or another watch is active: the handler has
    // one pipe for the whole process.
    bool isActive() const { return m_notifier != nullptr; }
    static QVector<int> watchedSignals() { return {SIGTERM, SIGINT, SIGHUP}; }

signals:
    void received(int signal);

private:
    void drain();

    QSocketNotifier *m_notifier = nullptr;
    int m_readEnd = -1;
    QVector<int> m_handled;
    QVector<struct sigaction> m_previous;
};

// Takes over the application's Quit event, from the session manager or from
// QCoreApplication::quit(), so that every end of the program takes one road; the
// event is not processed further.
class QuitWatch : public QObject
{
    Q_OBJECT
public:
    explicit QuitWatch(QCoreApplication *application, QObject *parent = nullptr);

signals:
    void quitRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QCoreApplication *m_application;
};

// Qt's X11 platform ends the process with exit() when the connection to the X
// server breaks, without going back through the event loop: the last temporary
// animation file is removed on the way out all the same. Call once.
void RemoveAnimationFileAtExit();
