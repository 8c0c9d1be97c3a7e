// The program's windows as the status icon, D-Bus and the command line open them.
#pragma once

#include "shell/services.h"

class BreakCycle;

// During a break, the main window's own options (the session pauses while they are
// open); while waiting, the dialog on its own, with no prompt until it closes.
void OpenOptions(BreakCycle &cycle, const Services &services);
// The preferences dialog, with no prompt until it closes.
void OpenPreferences(BreakCycle &cycle, const Services &services);
