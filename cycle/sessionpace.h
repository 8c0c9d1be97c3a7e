// What the main window shows of a session's pacing: which exercise of the break is
// on show and how much of its showing time is left. Plain values, no widgets.
#pragma once

#include <QString>

struct SessionPace
{
    int number = 0;      // the exercise's place in the break, from 1; 0 when none is on show
    int count = 0;       // exercises in the break
    int secondsLeft = 0; // rounded up, so that "0:00" shows only once the time is over
    double fraction = 0; // of the showing time gone, 0 to 1

    // "2 of 3 · 0:18 left"; empty when no exercise is on show.
    QString text() const;
};

// elapsed and showSeconds in seconds. A negative elapsed (the clock went back past
// midnight) counts as over, as the session then ends the exercise.
SessionPace MakeSessionPace(int number, int count, double elapsed, double showSeconds);
