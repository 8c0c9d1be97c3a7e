#include "cycle/sessionpace.h"
#include "shell/translation.h"

#include <QCoreApplication>
#include <QLocale>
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

// The countdown's minutes and seconds; in the locale's digits once a translation is installed.
QString minutesAndSeconds(int seconds)
{
    if (Translated()) {
        const QLocale locale;
        const int rest = seconds % 60;
        return QStringLiteral("%1:%2").arg(locale.toString(seconds / 60),
                                           (rest < 10 ? locale.zeroDigit() : QString()) +
                                               locale.toString(rest));
    }
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

QString SessionPace::text() const
{
    if (number < 1)
        return {};
    //: The exercise on show: its number of the break's, and its time left
    return QCoreApplication::translate("SessionPace", "%1 of %2 · %3 left")
        .arg(ShownNumber(number), ShownNumber(count), minutesAndSeconds(secondsLeft));
}

QString SessionPace::breakText() const
{
    if (number < 1)
        return {};
    return QCoreApplication::translate("SessionPace", "Whole break · %1 left")
        .arg(minutesAndSeconds(breakSecondsLeft));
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
