#include "cycle/sessionpace.h"

#include <algorithm>
#include <cmath>

namespace {
// Far beyond any exercise, and within an int's reach.
constexpr double MaxShownSeconds = 99.0 * 3600;
} // namespace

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
    // A damaged exercise may say anything; the session shows "not a number" for no time.
    const double show = std::isnan(showSeconds) ? 0.0 : std::clamp(showSeconds, 0.0, MaxShownSeconds);
    if (elapsed < 0)
        elapsed = show;
    elapsed = std::min(elapsed, show);
    pace.secondsLeft = int(std::ceil(show - elapsed - 1e-9));
    pace.fraction = show > 0 ? elapsed / show : 1.0;
    return pace;
}
