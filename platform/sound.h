// Sound through the desktop's event sounds (libcanberra), the sound cards ALSA knows
// of, and the X server's bell for a beep.
#pragma once

#include "shell/services.h"

#include <memory>

std::unique_ptr<ISound> CreateDesktopSound();
// System sound names as the sound theme names them ("SystemHand" is "dialog-error").
QString SoundThemeName(const QString &systemSound);
