/*
 * Gathers the desktop services behind one set of interfaces and hands them out as a Services
 * record. PlatformServices keeps ownership; services() lends raw pointers, so the record must not
 * outlive this object.
 */
#include "shell/platform/platformservices.h"

#include "shell/platform/busy.h"
#include "shell/platform/idletime.h"
#include "shell/platform/x11.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
class ScreenDisplay final : public IDisplay
{
public:
    int bitsPerPixel() const override
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        // Without a primary screen the depth reads 0 instead of dereferencing null.
        return screen ? screen->depth() : 0;
    }
    int planes() const override { return 1; }
};
} // namespace

PlatformServices::PlatformServices()
    : m_sound(CreateDesktopSound()), m_desktop(CreateDesktop()), m_display(std::make_unique<ScreenDisplay>()),
      m_busy(CreateDesktopBusy()), m_idle(CreateIdleTime()),
      m_sleep(CreateSleepWatch(QDBusConnection::systemBus()))
{
}

PlatformServices::~PlatformServices() = default;

Services PlatformServices::services()
{
    // The messages pointer is not filled here and stays null.
    Services s{&m_clock, m_sound.get(), m_desktop.get(), m_display.get()};
    s.busy = m_busy.get();
    s.idle = m_idle.get();
    s.sleep = m_sleep.get();
    return s;
}
