#include "app/signalwatch.h"

#include "content/animation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {
// All the handler may touch: the pipe's write end, -1 while no watch is active.
volatile sig_atomic_t handlerWriteEnd = -1;

void onSignal(int signal)
{
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signal);
    // A full pipe already holds bytes the event loop will read; dropping one loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(handlerWriteEnd, &byte, 1);
    errno = savedErrno;
}
} // namespace

SignalWatch::SignalWatch(QObject *parent) : QObject(parent)
{
    if (handlerWriteEnd != -1)
        return;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_readEnd = ends[0];
    handlerWriteEnd = ends[1];
    m_notifier = new QSocketNotifier(m_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalWatch::drain);

    for (const int signal : watchedSignals()) {
        struct sigaction previous = {};
        if (::sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN)
            continue;
        struct sigaction action = {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        // Interrupted system calls elsewhere in the program carry on as if nothing happened.
        action.sa_flags = SA_RESTART;
        if (::sigaction(signal, &action, &previous) != 0)
            continue;
        m_handled.append(signal);
        m_previous.append(previous);
    }
}

SignalWatch::~SignalWatch()
{
    if (!m_notifier)
        return;
    for (qsizetype i = 0; i < m_handled.size(); ++i)
        ::sigaction(m_handled[i], &m_previous[i], nullptr);
    const int writeEnd = handlerWriteEnd;
    handlerWriteEnd = -1;
    ::close(writeEnd);
    ::close(m_readEnd);
}

void SignalWatch::drain()
{
    unsigned char bytes[16];
    for (;;) {
        const ssize_t n = ::read(m_readEnd, bytes, sizeof bytes);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        for (ssize_t i = 0; i < n; ++i)
            emit received(bytes[i]);
    }
}

QuitWatch::QuitWatch(QCoreApplication *application, QObject *parent)
    : QObject(parent), m_application(application)
{
    m_application->installEventFilter(this);
}

bool QuitWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_application && event->type() == QEvent::Quit) {
        emit quitRequested();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void RemoveAnimationFileAtExit()
{
    std::atexit([] {
        // After a normal end the main window has removed it already.
        if (!AniTempFile.isEmpty())
            ::unlink(QFile::encodeName(AniTempFile).constData());
    });
}
