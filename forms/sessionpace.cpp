/*
 * Works out which stretch of how many is showing and the time left, and words it as one line,
 * empty when number is below 1.
 */
#include "forms/sessionpace.h"

#include <algorithm>
#include <cmath>

QString SessionPace::text() const
{
    if (number < 1)
        return {};
    return QStringLiteral("%1 of %2 \u00B7 %3:%4 left")
        .arg(number)
        .arg(count)
        .arg(secondsLeft / 60)
        .arg(secondsLeft % 60, 2, 10, QLatin1Char('0'));
}

SessionPace MakeSessionPace(int number, int count, double elapsed, double showSeconds)
{
    SessionPace pace;
    if (number < 1)
        return pace;
    pace.number = number;
    pace.count = std::max(count, number);
    const double show = std::max(showSeconds, 0.0);
    // A negative elapsed counts as finished: nothing left, fraction 1.
    if (elapsed < 0)
        elapsed = show;
    elapsed = std::min(elapsed, show);
    // Rounded up, 25.5 giving 26; 1e-9 absorbs floating-point noise.
    pace.secondsLeft = int(std::ceil(show - elapsed - 1e-9));
    pace.fraction = show > 0 ? elapsed / show : 1.0;
    return pace;
}
