// Fakes of the services, for tests: a clock the test sets, a sound that records
// what was asked of it, a desktop that records activations, a display of any
// depth, and messages that are recorded instead of shown.
#pragma once

#include "shell/services.h"

#include <QStringList>
#include <QVector>
#include <functional>
#include <utility>

// Gives its time in the time zone of the QDateTime it was set to (local time by
// default; QDateTime(date, time, QTimeZone("Europe/Berlin")) crosses that zone's
// daylight-saving changes). Advancing adds real time. With a step, every reading
// moves the clock on by that many milliseconds after it is taken, as a real clock
// moves between two calls.
class FakeClock final : public IClock
{
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0)))
        : m_now(std::move(start))
    {
    }
    QDateTime now() const override
    {
        QDateTime reading = m_now;
        m_now = m_now.addMSecs(m_stepMs);
        ++m_readings;
        return reading;
    }
    void set(const QDateTime &t) { m_now = t; }
    void set(QTime t) { m_now.setTime(t); }
    void advanceMs(qint64 ms) { m_now = m_now.addMSecs(ms); }
    void advanceSeconds(qint64 s) { m_now = m_now.addSecs(s); }
    void stepEachReading(qint64 ms) { m_stepMs = ms; }
    // The monotonic clock moves with every change above; a jump moves the wall clock
    // alone, as a suspend or a clock set forward does.
    qint64 monotonicMs() const override { return m_now.toMSecsSinceEpoch() + m_monotonicOffset; }
    void jumpMs(qint64 ms)
    {
        m_now = m_now.addMSecs(ms);
        m_monotonicOffset -= ms;
    }
    // The time the next reading gives, without taking one.
    QDateTime peek() const { return m_now; }
    int readings() const { return m_readings; }

private:
    mutable QDateTime m_now;
    mutable int m_readings = 0;
    qint64 m_stepMs = 0;
    qint64 m_monotonicOffset = 0;
};

// Idle time as the test gives it: from idle when set, else idleMs; -1 by default (the
// desktop cannot tell), with a reason for an unavailable source.
class FakeIdleTime final : public IIdleTime
{
public:
    std::function<qint64()> idle;
    qint64 idleMs = -1;
    QString reason;
    mutable int asked = 0;
    qint64 idleMilliseconds() const override
    {
        ++asked;
        return idle ? idle() : idleMs;
    }
    QString unavailableReason() const override { return reason; }
};

class FakeSleepWatch final : public ISleepWatch
{
public:
    Span span;
    Span lastSleep() const override { return span; }
    QString unavailableReason() const override { return {}; }
};

class FakeSound final : public ISound
{
public:
    int devices = 1;
    QStringList played;
    int beeps = 0;
    int outputDevices() const override { return devices; }
    void play(const QString &nameOrFile) override { played << nameOrFile; }
    void beep() override { ++beeps; }
};

class FakeDesktop final : public IDesktop
{
public:
    WindowHandle active = 0;
    QVector<WindowHandle> activated;
    QVector<WindowHandle> broughtToTop;
    WindowHandle activeWindow() const override { return active; }
    void activate(WindowHandle w) override
    {
        activated << w;
        active = w;
    }
    void bringToTop(WindowHandle w) override { broughtToTop << w; }
};

class FakeDisplay final : public IDisplay
{
public:
    int bits = 24;
    int planeCount = 1;
    int bitsPerPixel() const override { return bits; }
    int planes() const override { return planeCount; }
};

class FakeMessages final : public IMessages
{
public:
    struct Message
    {
        QString text;
        MessageIcon icon;
    };
    QVector<Message> shown;
    // Runs as each message shows, as if while it is open.
    std::function<void()> whileShown;
    void show(const QString &text, MessageIcon icon) override
    {
        shown.append({text, icon});
        if (whileShown)
            whileShown();
    }
    QStringList texts() const
    {
        QStringList t;
        for (const Message &m : shown)
            t << m.text;
        return t;
    }
};

// A busy source whose answer the test gives, counting how often it was asked.
class FakeBusy final : public IBusy
{
public:
    std::function<QString()> answer;
    mutable int asks = 0;
    QString busyReason() const override
    {
        ++asks;
        return answer ? answer() : QString();
    }
};

// The five services every form and the schedule take, faked, for a fixture to hold; a
// fixture adds the optional ones (busy, idle, suspends) to what services() gives.
struct FakeServices
{
    FakeClock m_clock;
    FakeSound m_sound;
    FakeDesktop m_desktop;
    FakeDisplay m_display;
    FakeMessages m_messages;

    Services services() { return Services{&m_clock, &m_sound, &m_desktop, &m_display, &m_messages}; }
};
