#include "cycle/sessionpace.h"

#include <algorithm>
#include <cmath>

namespace {
// Far beyond any exercise or break, and within an int's reach.
constexpr double MaxShownSeconds = 99.0 * 3600;

// A damaged exercise may say anything; "not a number" counts as no time.
double shownSeconds(double seconds)
{
    return std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, MaxShownSeconds);
}

QString minutesAndSeconds(int seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

QString SessionPace::text() const
{
    if (number < 1)
        return {};
    return QStringLiteral("%1 of %2 \u00B7 %3 left")
        .arg(number)
        .arg(count)
        .arg(minutesAndSeconds(secondsLeft));
}

QString SessionPace::breakText() const
{
    if (number < 1)
        return {};
    return QStringLiteral("Whole break \u00B7 %1 left").arg(minutesAndSeconds(breakSecondsLeft));
}

SessionPace MakeSessionPace(int number, int count, double elapsed, double showSeconds, double laterSeconds)
{
    SessionPace pace;
    if (number < 1)
        return pace;
    pace.number = number;
    pace.count = std::max(count, number);
    const double show = shownSeconds(showSeconds);
    if (elapsed < 0)
        elapsed = show;
    elapsed = std::min(elapsed, show);
    const double left = show - elapsed;
    pace.secondsLeft = int(std::ceil(left - 1e-9));
    pace.fraction = show > 0 ? elapsed / show : 1.0;
    pace.breakSecondsLeft = int(std::ceil(shownSeconds(left + shownSeconds(laterSeconds)) - 1e-9));
    return pace;
}
