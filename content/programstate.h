// The program's state as a new run has it: the shell's (ResetShellState), the
// catalogue and the animation loading, in one reset. The start-up calls it first;
// so does every test fixture.
#pragma once

void ResetProgramState();
