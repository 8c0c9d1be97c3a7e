#include "platform/platformservices.h"

#include "platform/busy.h"
#include "platform/idletime.h"
#include "platform/sleepwatch.h"
#include "platform/sound.h"
#include "platform/x11.h"

#include <QGuiApplication>
#include <QScreen>
#include <functional>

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
    explicit Made(std::function<std::unique_ptr<Source>()> make) : m_make(std::move(make)) {}
    Source &operator*() const
    {
        if (!m_source)
            m_source = m_make();
        return *m_source;
    }

private:
    std::function<std::unique_ptr<Source>()> m_make;
    mutable std::unique_ptr<Source> m_source;
};

class LaterBusy final : public IBusy
{
public:
    void prepare() override { (*m_source).prepare(); }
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
    explicit LaterSleepWatch(const IClock &clock)
        : m_source([&clock] { return CreateSleepWatch(QDBusConnection::systemBus(), clock); })
    {
    }
    Span lastSleep() const override { return (*m_source).lastSleep(); }
    QString unavailableReason() const override { return (*m_source).unavailableReason(); }

private:
    Made<ISleepWatch> m_source;
};
} // namespace

PlatformServices::PlatformServices()
    : m_sound(CreateDesktopSound()), m_desktop(CreateDesktop()), m_display(std::make_unique<ScreenDisplay>()),
      m_busy(std::make_unique<LaterBusy>()), m_idle(std::make_unique<LaterIdleTime>()),
      m_sleep(std::make_unique<LaterSleepWatch>(m_clock))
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
