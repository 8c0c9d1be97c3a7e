// The X11 side of the desktop: the active window (EWMH), activation requests,
// raising, and the bell. Everything here does nothing without an X server.
#pragma once

#include "shell/services.h"

#include <memory>

std::unique_ptr<IDesktop> CreateDesktop();
void X11Bell();
// The EWMH active window is in the fullscreen state; false without an X server.
bool X11ActiveWindowFullscreen();
