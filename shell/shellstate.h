// The shell's globals as a new run has them.
#pragma once

// Gives every global of globals.h, the settings record, the record file's lines and
// the desktop preferences their first values.
void ResetShellState();
