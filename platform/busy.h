// The desktop's reasons for a due prompt to wait: a fullscreen window, the desktop's
// own do-not-disturb, a camera or a microphone in use. Each source is asked only when
// a prompt is due and answers "not busy" where its part of the desktop is missing.
#pragma once

#include "shell/services.h"

#include <QDBusConnection>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A process of the user holds a device open: the links in <procRoot>/<pid>/fd that
// match deviceGlob ("/dev/video*"). Only the user's own processes can be read.
class CameraInUse final : public IBusy
{
public:
    explicit CameraInUse(const QString &procRoot = QStringLiteral("/proc"),
                         const QString &deviceGlob = QStringLiteral("/dev/video*"));
    QString busyReason() const override;

private:
    QByteArray m_procRoot;
    QByteArray m_glob;
};

// org.freedesktop.Notifications' Inhibited property, where the desktop offers it.
class NotificationsInhibited final : public IBusy
{
public:
    static constexpr int TimeoutMs = 300;
    explicit NotificationsInhibited(QDBusConnection bus);
    QString busyReason() const override;

private:
    QDBusConnection m_bus;
};

// An active capture stream on the sound server (PulseAudio or PipeWire's pulse
// server). libpulse is opened at the first question, not at start-up.
class MicrophoneInUse final : public IBusy
{
public:
    static constexpr int TimeoutMs = 500;
    QString busyReason() const override;
};

// The active window is fullscreen (X11, EWMH).
class FullscreenWindow final : public IBusy
{
public:
    QString busyReason() const override;
};

// The first reason of its sources, in order; prepare() reaches each of them.
class AnyBusy final : public IBusy
{
public:
    explicit AnyBusy(std::vector<std::unique_ptr<IBusy>> sources) : m_sources(std::move(sources)) {}
    void prepare() override;
    QString busyReason() const override;

private:
    std::vector<std::unique_ptr<IBusy>> m_sources;
};

// Sources that may take their time-outs (the session bus, the sound server, /proc),
// asked on a thread of their own so that the user-interface thread never waits for
// them. prepare() begins a question; the thread starts at the first one and sleeps
// between them. busyReason() gives the first reason of the last answer that has come,
// while it is fresh (AnswerLifeMs from the moment its question began), and "not busy"
// before any answer has come or once it is old: as a time-out would. A prepare() while
// a question is under way asks once more after it. The thread is joined with the
// object; a question under way is broken off after the source it is asking.
class BusyInBackground final : public IBusy
{
public:
    static constexpr qint64 AnswerLifeMs = 30000;
    // monotonicMs: a clock that counts a suspend (CLOCK_BOOTTIME unless given); it is
    // read on both threads.
    explicit BusyInBackground(std::vector<std::unique_ptr<IBusy>> sources,
                              std::function<qint64()> monotonicMs = {});
    ~BusyInBackground() override;
    BusyInBackground(const BusyInBackground &) = delete;
    BusyInBackground &operator=(const BusyInBackground &) = delete;
    void prepare() override;
    QString busyReason() const override;

private:
    void run();

    const std::vector<std::unique_ptr<IBusy>> m_sources;
    const std::function<qint64()> m_monotonicMs;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    quint64 m_asked = 0; // questions begun by prepare()
    quint64 m_taken = 0; // the last of them the thread has taken up
    bool m_answered = false;
    QString m_answer;
    qint64 m_answerAskedAt = 0; // when the question m_answer answers was taken up
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

std::unique_ptr<IBusy> CreateDesktopBusy();
