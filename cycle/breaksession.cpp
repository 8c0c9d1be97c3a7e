/*
 * Runs one break: shows an exercise, times it on tmrNext's ticks and moves to the next until
 * NumStretches have been shown, then tells the user and minimises the window. The running state is
 * partly shared globals (LoadedStretch, AniStartTime, StretchesShown, gSettings), which the
 * content routines use too. A finished exercise first plays to its end point in WaitForEndPoint,
 * which runs events, so steps, pauses and a minimise can arrive in the middle of a tick. They
 * reach the waiting tick through WaitingForEnd and ManualStep. Each change ends in updatePace,
 * which announces new texts.
 */
#include "cycle/breaksession.h"

#include "content/catalogue.h"
#include "shell/events.h"
#include "shell/globals.h"
#include "shell/qpro.h"
#include "shell/routines.h"
#include "shell/settings.h"

#include <algorithm>

namespace {
constexpr float DebugShowSeconds = 5.0f;
} // namespace

BreakSession::BreakSession(ISessionHost &host, IStretchView &view, const Services &services, QObject *parent)
    : QObject(parent), tmrNext(new TimerControl(this)), m_host(host), m_view(view), m_services(services)
{
    tmrNext->setObjectName(QStringLiteral("tmrNext"));
    tmrNext->setInterval(250);
}

bool BreakSession::StartSession()
{
    m_saveFailureTold = false;
    m_saveFailure.clear();
    // An empty key matches no loaded exercise, so the first updatePace of a session looks at the
    // catalogue's files afresh.
    m_later = {};
    ResetAnimation(m_view);
    const QString file = nextStretch(+1);
    StretchesShown = 0;
    ShowStretch(m_view, *m_services.clock, gSettings.CurrentStretch, file);
    tmrNext->setEnabled(true);
    emit stretchChanged();
    updatePace();
    reportSaveFailure();
    return !CSNULL(file);
}

QString BreakSession::nextStretch(int16_t direction)
{
    QString failure;
    QString file = NextStretch(direction, &failure, m_services.messages, &m_view);
    // Only the reason is kept here; the callers tell it once the new exercise is on show, so that
    // a message cannot hold up the change.
    if (!failure.isEmpty() && !m_saveFailureTold)
        m_saveFailure = failure;
    return file;
}

void BreakSession::reportSaveFailure()
{
    if (m_saveFailure.isEmpty() || m_saveFailureTold)
        return;
    // Told before the message shows: a pacing tick behind it must not tell it again.
    m_saveFailureTold = true;
    const QString text =
        m_saveFailure + QStringLiteral("\n\n") +
        tr("The settings cannot be saved. The break goes on, but the exercise it has reached will not be "
           "remembered.");
    m_saveFailure.clear();
    if (m_services.messages)
        m_services.messages->show(text, MessageIcon::Exclamation);
}

void BreakSession::Step(int16_t direction)
{
    tmrNext->setEnabled(false);
    m_host.setStepButtonsEnabled(false);
    // The controls come back however the step ends.
    struct Reenable
    {
        BreakSession *s;
        ~Reenable()
        {
            s->tmrNext->setEnabled(true);
            s->m_host.setStepButtonsEnabled(true);
        }
    };
    {
        // The inner block ends before the failure is told, so the timer and the buttons are back
        // on while the message is open. tmrNext starts even if it was stopped before the step.
        Reenable reenable{this};
        const QString file = nextStretch(direction);
        if (!CSNULL(file)) {
            // A tick still waiting for the end point further up the stack sees this and gives up,
            // so it does not move on from the exercise chosen by hand. Without a file nothing is
            // set and that wait goes on.
            ManualStep = true;
            ShowStretch(m_view, *m_services.clock, gSettings.CurrentStretch, file);
            ++StretchesShown;
            emit stretchChanged();
            updatePace();
        }
    }
    reportSaveFailure();
    DoEvents();
}

void BreakSession::PacingTick()
{
    if (!NextTimerArmed) {
        NextTimerArmed = true;
        tmrNext->setEnabled(false);
        return;
    }
    // Forgets steps made before this tick; only one made during the wait below may break it off.
    ManualStep = false;
    if (LoadedStretch == 0)
        LoadedStretch = 1;
    // No exercise has been timed yet. Only 0 means that: after midnight the
    // start is set back before 0, and such a stretch must still end.
    if (AniStartTime == 0)
        return;
    StretchRecord &stretch = Stretches[LoadedStretch];
    if (DebugMode)
        stretch.ShowSeconds = DebugShowSeconds;
    const double t = Timer(*m_services.clock);
    // With 20 seconds to show and the clock at 3 after midnight, the start becomes -17. The
    // elapsed time is then exactly 20, not more, so a following tick ends the exercise.
    if (t - AniStartTime < 0)
        AniStartTime = t - stretch.ShowSeconds;
    updatePace();
    if (!(t - AniStartTime > stretch.ShowSeconds))
        return;
    Trace(QStringLiteral("tmrNext: done with the current animation"));
    // Counted before the wait, so that the last exercise is recognised: with NumStretches 3, the
    // third one makes this 3. A wait broken off without a step takes the count back.
    ++StretchesShown;
    if (StretchesShown >= gSettings.NumStretches) {
        if (!WaitForEndPoint())
            return;
        SoundBetweenStretches();
        ResetAnimation(m_view);
        // Reset and announced before the notice, which is modal and holds this tick until it is
        // closed.
        StretchesShown = 0;
        emit stretchChanged();
        updatePace();
        m_host.showFinishedNotice();
        m_host.minimise();
        tmrNext->setEnabled(false);
    } else if (m_host.nextButtonEnabled()) {
        if (!WaitForEndPoint())
            return;
        SoundBetweenStretches();
        ResetAnimation(m_view);
        const QString file = nextStretch(+1);
        if (!CSNULL(file))
            ShowStretch(m_view, *m_services.clock, gSettings.CurrentStretch, file);
        emit stretchChanged();
        updatePace();
        reportSaveFailure();
    }
}

// True only when the player reached its end point. The flag is tested again after every round of
// events, since a handler may have cleared it.
bool BreakSession::WaitForEndPoint()
{
    WaitingForEnd = true;
    while (m_host.playProgress() < 5 && WaitingForEnd) {
        m_host.waitForEvents();
        if (ManualStep) {
            WaitingForEnd = false;
            return false;
        }
    }
    if (!WaitingForEnd) {
        // The exercise did not finish, so it must not count: 2 goes back to 1, and it is counted
        // again when its time next runs out.
        --StretchesShown;
        return false;
    }
    WaitingForEnd = false;
    return true;
}

void BreakSession::SoundBetweenStretches()
{
    if (gSettings.Sound == 0)
        return;
    if (m_services.sound->outputDevices() >= 1)
        PlaySystemSound(*m_services.sound, QStringLiteral("SystemAsterisk"));
    else
        m_services.sound->beep();
}

void BreakSession::Pause()
{
    m_view.setPlaying(false);
    WaitingForEnd = false;
    tmrNext->setEnabled(false);
}

void BreakSession::Resume()
{
    // The time shown before the pause is dropped: an exercise paused after 12 of 20 seconds gets
    // its full 20 again.
    AniStartTime = Timer(*m_services.clock);
    m_view.setPlaying(true);
    tmrNext->setEnabled(true);
    updatePace();
}

void BreakSession::EndForMinimise()
{
    WaitingForEnd = false;
    ResetAnimation(m_view);
    updatePace();
}

void BreakSession::Stop()
{
    WaitingForEnd = false;
    tmrNext->setEnabled(false);
}

int BreakSession::stretchNumber() const
{
    if (LoadedStretch < 1 || LoadedStretch > MaxStretches)
        return 0;
    // Steps by hand count too and may run past the number of the break.
    return std::clamp<int>(StretchesShown + 1, 1, std::max<int>(gSettings.NumStretches, 1));
}

QString BreakSession::stretchTitle() const
{
    if (LoadedStretch < 1 || LoadedStretch > MaxStretches)
        return {};
    return ShownTitle(LoadedStretch);
}

void BreakSession::updatePace()
{
    const int number = stretchNumber();
    SessionPace pace;
    if (number > 0) {
        const double show = DebugMode ? DebugShowSeconds : Stretches[LoadedStretch].ShowSeconds;
        // Not yet timed: the whole showing time is left.
        const double elapsed = AniStartTime == 0 ? 0.0 : Timer(*m_services.clock) - AniStartTime;
        pace = MakeSessionPace(number, gSettings.NumStretches, elapsed, show, laterShowSeconds(number));
    }
    // Only a change of the shown texts is announced: at most one a second.
    if (pace.text() == m_pace.text() && pace.breakText() == m_pace.breakText())
        return;
    m_pace = pace;
    emit paceChanged();
}

double BreakSession::laterShowSeconds(int number)
{
    const int later = std::max(0, gSettings.NumStretches - number);
    // updatePace asks on every timed tick, so the sum is reused until the exercise, the number
    // still to come or the debug mode changes.
    if (m_later.loaded == LoadedStretch && m_later.current == gSettings.CurrentStretch &&
        m_later.later == later && m_later.debug == DebugMode)
        return m_later.seconds;
    m_later = {LoadedStretch, gSettings.CurrentStretch, later, DebugMode, 0.0};
    // The walk of NextStretch as the pacing makes it, once the player is emptied: the
    // next entry that can be shown, round the catalogue and back to the current one.
    int at = gSettings.CurrentStretch;
    if (at < 1 || at > MaxStretches)
        at = MaxStretches;
    for (int k = 0; k < later; ++k) {
        int next = 0;
        for (int step = 1; step <= MaxStretches && next == 0; ++step) {
            // Steps round the 1-based catalogue: from the last entry, step 1 gives 1. The final
            // step comes back to the entry itself, so a single available exercise is counted for
            // each place left.
            const int i = (at - 1 + step) % MaxStretches + 1;
            if (StretchAvailable(i))
                next = i;
        }
        if (next == 0)
            break;
        at = next;
        const double show = DebugMode ? DebugShowSeconds : Stretches[size_t(at)].ShowSeconds;
        // A damaged showing time counts as none, as the exercise's own countdown takes it.
        if (show > 0)
            m_later.seconds += show;
    }
    return m_later.seconds;
}
