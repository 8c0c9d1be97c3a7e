/*
 * Resets the shell first, then empties the catalogue and the variables of the animation loading.
 */
#include "content/programstate.h"

#include "content/animation.h"
#include "content/catalogue.h"
#include "shell/shellstate.h"

void ResetProgramState()
{
    ResetShellState();
    ClearStretches();
    LoadedStretch = 0;
    AniTempFile.clear();
    AniStartTime = 0;
    TempDirReported = false;
}
