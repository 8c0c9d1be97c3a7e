// The services the program reaches the desktop through. Each has a real
// implementation and a fake beside the tests.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <cstdint>

using WindowHandle = quint64; // opaque window id of the desktop service, 0 for none

class IClock
{
public:
    virtual ~IClock() = default;
    // The date and time in the clock's time zone, milliseconds kept. Everything about
    // one moment comes from one reading: a second call may already be on the next day.
    virtual QDateTime now() const = 0;
    // Milliseconds on a clock that is never set and stands still while the computer
    // sleeps; only differences count. Without one of its own, a clock follows now(),
    // so that it never reports a jump.
    virtual qint64 monotonicMs() const { return now().toMSecsSinceEpoch(); }
};

class ISound
{
public:
    virtual ~ISound() = default;
    // Number of audio output devices; 0 means no sound can be played.
    virtual int outputDevices() const = 0;
    // Plays a system sound name or a ".wav" file without waiting.
    virtual void play(const QString &nameOrFile) = 0;
    virtual void beep() = 0;
};

class IDesktop
{
public:
    virtual ~IDesktop() = default;
    virtual WindowHandle activeWindow() const = 0;
    virtual void activate(WindowHandle window) = 0;
    virtual void bringToTop(WindowHandle window) = 0;
};

class IDisplay
{
public:
    virtual ~IDisplay() = default;
    virtual int bitsPerPixel() const = 0;
    virtual int planes() const = 0;
};

enum class MessageIcon
{
    Stop,
    Exclamation,
    Information
};

class IMessages
{
public:
    virtual ~IMessages() = default;
    // A message box with the program's title as caption; returns when the user has closed it.
    virtual void show(const QString &text, MessageIcon icon) = 0;
};

// How long the user has touched neither keyboard nor mouse, as the desktop knows it.
class IIdleTime
{
public:
    virtual ~IIdleTime() = default;
    virtual qint64 idleMilliseconds() const = 0;   // -1 when the desktop cannot tell
    virtual QString unavailableReason() const = 0; // empty when available
};

class IBusy
{ // asked only when a prompt is due, or when an absence would count as a natural break
public:
    virtual ~IBusy() = default;
    // A question may come at the next tick: a source whose answer takes time begins to
    // find it now, in the background, so that busyReason() has it at hand then.
    virtual void prepare() {}
    // Empty when not busy, else e.g. "camera in use". Never waits for a slow source: one
    // whose prepared answer has not come (or has grown old) counts as not busy.
    virtual QString busyReason() const = 0;
};

// The computer's suspends, as the system announces them.
class ISleepWatch
{
public:
    virtual ~ISleepWatch() = default;
    struct Span
    {
        QDateTime began; // invalid when no suspend was announced
        QDateTime ended; // invalid while the computer has not yet announced its wake
    };
    // The latest suspend announced.
    virtual Span lastSleep() const = 0;
    virtual QString unavailableReason() const = 0; // empty when suspends are announced
};

class SystemClock final : public IClock
{
public:
    SystemClock() { m_monotonic.start(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    // CLOCK_MONOTONIC: it does not count a suspend.
    qint64 monotonicMs() const override { return m_monotonic.elapsed(); }

private:
    QElapsedTimer m_monotonic;
};

// The services one run of the program uses; owned by the start-up routine.
struct Services
{
    IClock *clock = nullptr;
    ISound *sound = nullptr;
    IDesktop *desktop = nullptr;
    IDisplay *display = nullptr;
    IMessages *messages = nullptr;
    // Null: unavailable, not busy.
    IIdleTime *idle = nullptr;
    IBusy *busy = nullptr;
    ISleepWatch *sleep = nullptr; // null: suspends are not announced
};

// The seconds since midnight of one reading of the clock, fractions kept: it times one exercise.
inline double Timer(const IClock &clock)
{
    return clock.now().time().msecsSinceStartOfDay() / 1000.0;
}
