// The real services of a desktop run: the system clock, sound through the
// desktop's event sounds, the X11 desktop (or none), the screen's depth, the
// user's idle time and the computer's suspends.
#pragma once

#include "shell/services.h"

#include <memory>

class PlatformServices
{
public:
    PlatformServices();
    ~PlatformServices();
    PlatformServices(const PlatformServices &) = delete;
    PlatformServices &operator=(const PlatformServices &) = delete;

    Services services();

private:
    SystemClock m_clock;
    std::unique_ptr<ISound> m_sound;
    std::unique_ptr<IDesktop> m_desktop;
    std::unique_ptr<IDisplay> m_display;
    std::unique_ptr<IBusy> m_busy;
    std::unique_ptr<IIdleTime> m_idle;
    std::unique_ptr<ISleepWatch> m_sleep;
};
