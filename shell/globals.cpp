/*
 * Puts a group of the program-wide variables back to fixed starting values.
 */
#include "shell/globals.h"

void ResetGlobals()
{
    PromptChoice = 0;
    SecondsPerDay = 86400;
    HelpOpened = false;
    BaseDay = 0;
    BaseTime = 0;
    NextTimerArmed = false;
    PrevActiveWindow = 0;
    ManualStep = false;
    StretchesShown = 0;
}
