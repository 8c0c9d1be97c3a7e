// The computer's suspends as logind announces them: PrepareForSleep before a suspend
// and again at the wake.
#pragma once

#include "shell/services.h"

#include <QDBusConnection>
#include <memory>

// logind's PrepareForSleep on the given bus (the system bus in a desktop run). Each
// announcement is timed by the clock, which outlives the watch.
std::unique_ptr<ISleepWatch> CreateSleepWatch(const QDBusConnection &bus, const IClock &clock);
