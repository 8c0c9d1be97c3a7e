// What the main window shows of a session's pacing: which exercise of the break is
// on show, how much of its showing time is left, and how much of the whole break.
// Plain values, no widgets.
#pragma once

#include <QString>

struct SessionPace
{
    int number = 0;      // the exercise's place in the break, from 1; 0 when none is on show
    int count = 0;       // exercises in the break
    int secondsLeft = 0; // rounded up, so that "0:00" shows only once the time is over
    double fraction = 0; // of the showing time gone, 0 to 1
    // The time left of this exercise and the showing times of those still to come in
    // the break, rounded up as secondsLeft is.
    int breakSecondsLeft = 0;

    // "2 of 3 · 0:18 left"; empty when no exercise is on show.
    QString text() const;
    // "Whole break · 0:58 left"; empty when no exercise is on show.
    QString breakText() const;
};

// elapsed, showSeconds and laterSeconds in seconds; laterSeconds is the showing time of
// the exercises that follow this one in the break. A negative elapsed (the clock went
// back past midnight) counts as over, as the session then ends the exercise.
SessionPace MakeSessionPace(int number, int count, double elapsed, double showSeconds,
                            double laterSeconds = 0);
