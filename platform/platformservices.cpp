#include "platform/platformservices.h"

#include "platform/busy.h"
#include "platform/idletime.h"
#include "platform/x11.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
class ScreenDisplay final : public IDisplay
{
public:
    int bitsPerPixel() const override
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? screen->depth() : 0;
    }
    int planes() const override { return 1; }
};
// A source made at its first question. None of these is asked before the program waits,
// and their connections (the system bus, the X server's extensions, the desktop's
// services) would only hold back the first form. A suspend before the first question is
// still told by the clocks.
template <class Source> class Made
{
public:
    explicit Made(std::unique_ptr<Source> (*make)()) : m_make(make) {}
    Source &operator*() const
    {
        if (!m_source)
            m_source = m_make();
        return *m_source;
    }

private:
    std::unique_ptr<Source> (*m_make)();
    mutable std::unique_ptr<Source> m_source;
};

class LaterBusy final : public IBusy
{
public:
    QString busyReason() const override { return (*m_source).busyReason(); }

private:
    Made<IBusy> m_source{CreateDesktopBusy};
};

class LaterIdleTime final : public IIdleTime
{
public:
    qint64 idleMilliseconds() const override { return (*m_source).idleMilliseconds(); }
    QString unavailableReason() const override { return (*m_source).unavailableReason(); }

private:
    Made<IIdleTime> m_source{CreateIdleTime};
};

class LaterSleepWatch final : public ISleepWatch
{
public:
    Span lastSleep() const override { return (*m_source).lastSleep(); }
    QString unavailableReason() const override { return (*m_source).unavailableReason(); }

private:
    static std::unique_ptr<ISleepWatch> make() { return CreateSleepWatch(QDBusConnection::systemBus()); }
    Made<ISleepWatch> m_source{make};
};
} // namespace

PlatformServices::PlatformServices()
    : m_sound(CreateDesktopSound()), m_desktop(CreateDesktop()), m_display(std::make_unique<ScreenDisplay>()),
      m_busy(std::make_unique<LaterBusy>()), m_idle(std::make_unique<LaterIdleTime>()),
      m_sleep(std::make_unique<LaterSleepWatch>())
{
}

PlatformServices::~PlatformServices() = default;

Services PlatformServices::services()
{
    Services s{&m_clock, m_sound.get(), m_desktop.get(), m_display.get()};
    s.busy = m_busy.get();
    s.idle = m_idle.get();
    s.sleep = m_sleep.get();
    return s;
}
