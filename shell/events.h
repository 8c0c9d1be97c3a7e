// Letting events run from inside a handler, as the forms run time's DoEvents did.
#pragma once

// Runs the events that are pending now, once; returns at once when none are.
void DoEvents();

// Runs pending events, sleeping until at least one arrives when none is pending.
// For loops that wait on a condition another handler changes: they wake only for
// real events (timers, animation frames, input) and use no CPU between them.
void WaitForEvents();
