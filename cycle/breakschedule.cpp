#include "cycle/breakschedule.h"

#include "content/answerlog.h"
#include "shell/desktopsettings.h"
#include "shell/error.h"
#include "shell/globals.h"
#include "shell/numbers.h"
#include "shell/routines.h"
#include "shell/settings.h"

#include <QTimer>

namespace {
constexpr int FocusRestoreInterval = 100;

// Sets a flag for as long as a scope runs, however it is left.
class FlagWhile
{
public:
    explicit FlagWhile(bool &flag) : m_flag(flag) { m_flag = true; }
    ~FlagWhile() { m_flag = false; }
    FlagWhile(const FlagWhile &) = delete;
    FlagWhile &operator=(const FlagWhile &) = delete;

private:
    bool &m_flag;
};
} // namespace

BreakSchedule::BreakSchedule(IScheduleHost &host, const Services &services, QObject *parent)
    : QObject(parent), tmrPop(new TimerControl(this)), m_typingRecheck(new TimerControl(this)),
      m_noticeTimer(new TimerControl(this)), m_host(host), m_services(services)
{
    tmrPop->setObjectName(QStringLiteral("tmrPop"));
    tmrPop->setInterval(5000);
    connect(tmrPop, &TimerControl::tick, this, &BreakSchedule::Tick);
    m_noticeTimer->setObjectName(QStringLiteral("noticeTimer"));
    connect(m_noticeTimer, &TimerControl::tick, this, [this] {
        m_noticeTimer->setEnabled(false);
        // Only while the wait it was planned for still runs.
        const qint64 dueAt = BaseTime + qint64(MinutesToBreak) * 60;
        if (!tmrPop->isEnabled() || m_paused || m_promptOpen || dueAt != m_noticeFor)
            return;
        const qint64 left = dueAt - m_services.clock->now().toSecsSinceEpoch();
        if (left > 0)
            emit breakSoon(int(left));
    });
    m_typingRecheck->setObjectName(QStringLiteral("typingRecheck"));
    connect(m_typingRecheck, &TimerControl::tick, this, [this] {
        m_typingRecheck->setEnabled(false);
        // Only as a tmrPop tick would come: minimised, waiting, no prompt open.
        if (tmrPop->isEnabled() && !m_promptOpen && m_holding)
            Tick();
    });
}

void BreakSchedule::TakeTimeBase()
{
    TakeTimeBase(m_services.clock->now());
}

void BreakSchedule::TakeTimeBase(const QDateTime &now)
{
    // A new wait: whatever held the last due prompt (and its cap) belongs to the old one.
    EndHold();
    BaseTime = now.toSecsSinceEpoch();
    BaseTaken = true;
    m_lastWallMs = now.toMSecsSinceEpoch();
    m_lastMonotonicMs = m_services.clock->monotonicMs();
}

void BreakSchedule::setCountedAway(bool counted)
{
    if (counted == m_countedAway)
        return;
    m_countedAway = counted;
    emit countedAwayChanged(counted);
    emit stateChanged();
}

bool BreakSchedule::NaturalBreakOrWake(const QDateTime &now)
{
    const qint64 breakMs = qint64(gDesktop.NaturalBreakMinutes) * 60000;
    const qint64 wallMs = now.toMSecsSinceEpoch();
    const qint64 monotonicMs = m_services.clock->monotonicMs();
    const qint64 unseenMs = (wallMs - m_lastWallMs) - (monotonicMs - m_lastMonotonicMs);
    m_lastWallMs = wallMs;
    m_lastMonotonicMs = monotonicMs;

    if (gDesktop.NoPromptAtWake) {
        bool slept = unseenMs >= breakMs;
        if (m_services.sleep) {
            const ISleepWatch::Span span = m_services.sleep->lastSleep();
            if (span.began.isValid() && span.began != m_sleepSeen) {
                // A tick may come before the wake is announced: the time since the start counts.
                const QDateTime end = span.ended.isValid() ? span.ended : now;
                if (span.began.msecsTo(end) >= breakMs) {
                    slept = true;
                    m_sleepSeen = span.began;
                } else if (span.ended.isValid()) {
                    m_sleepSeen = span.began;
                }
            }
        }
        if (slept) {
            Trace(QStringLiteral("tmrpop: woken after a suspend or a clock jump, a new wait"));
            TakeTimeBase(now);
            MinutesToBreak = gSettings.Interval;
            m_away = false;
            RecordBreak(LogCode::Woken);
            return false;
        }
    }

    if (!gDesktop.NaturalBreaks || !m_services.idle)
        return false;
    // Idle time grows no faster than the clock: while the user is here, they cannot count
    // as away before the break length less the idle time last told has passed.
    if (!m_away && !DebugMode && m_idleAskedAt >= 0 && wallMs >= m_idleAskedAt &&
        wallMs - m_idleAskedAt < breakMs - m_idleAnswer)
        return false;
    const qint64 idleMs = m_services.idle->idleMilliseconds();
    m_idleAskedAt = idleMs < 0 ? -1 : wallMs;
    m_idleAnswer = idleMs;
    if (idleMs < 0)
        return false;
    if (idleMs >= breakMs && !m_away && PresentByBusySource(wallMs))
        return false;
    if (idleMs >= breakMs) {
        if (!m_away)
            Trace(QStringLiteral("tmrpop: the user is away, counted as a break; idle ms"), idleMs);
        m_away = true;
        setCountedAway(true);
        return true;
    }
    if (m_away) {
        m_away = false;
        Trace(QStringLiteral("tmrpop: the user is back, a new wait"));
        TakeTimeBase(now);
        MinutesToBreak = gSettings.Interval;
        RecordBreak(LogCode::Away);
    }
    return false;
}

bool BreakSchedule::PresentByBusySource(qint64 wallMs)
{
    // Watching a film or on a call is no time away, however long without input. The
    // sources are asked once a minute at most, as for a held prompt.
    if (!gDesktop.DoNotDisturb || !m_services.busy)
        return false;
    if (m_presentAskedAt < 0 || wallMs < m_presentAskedAt || wallMs - m_presentAskedAt >= BusyRecheckMs ||
        DebugMode) {
        m_presentReason = m_services.busy->busyReason();
        m_presentAskedAt = wallMs;
        if (!m_presentReason.isEmpty())
            Trace(QStringLiteral("tmrpop: no input, but present: ") + m_presentReason);
    }
    return !m_presentReason.isEmpty();
}

void BreakSchedule::PrepareBusy()
{
    if (!gDesktop.DoNotDisturb || !m_services.busy || !tmrPop->isEnabled() || m_promptOpen || m_paused ||
        m_away || !BaseTaken || MinutesToBreak <= 0)
        return;
    const qint64 t = m_services.clock->now().toMSecsSinceEpoch();
    // Half a tick to spare for a timer that comes early or late.
    const qint64 interval = qMax(1, tmrPop->interval());
    const qint64 horizon = t + interval + interval / 2;
    const qint64 askAt = NextBusyQuestion(t, horizon);
    if (askAt < 0 || askAt > horizon)
        return;
    // Once for the ticks that can see the same question coming, but at every tick in
    // diagnostic mode, which asks at every tick.
    if (!DebugMode && m_busyPreparedAt >= 0 && t >= m_busyPreparedAt && t - m_busyPreparedAt < horizon - t)
        return;
    m_busyPreparedAt = t;
    m_services.busy->prepare();
}

qint64 BreakSchedule::NextBusyQuestion(qint64 wallMs, qint64 horizonMs)
{
    const qint64 nextTick = wallMs + qMax(1, tmrPop->interval());
    // The held prompt: asked at the first due tick, then once a minute (at every tick in
    // diagnostic mode) while within the cap.
    const qint64 capMs = qint64(gDesktop.DoNotDisturbMaxMinutes) * 60000;
    qint64 askAt = -1;
    if (!m_holding) {
        if (capMs > 0)
            askAt = DebugMode ? nextTick : (BaseTime + qint64(MinutesToBreak) * 60 + 1) * 1000;
    } else if (DebugMode) {
        if (nextTick - m_dueSince < capMs)
            askAt = nextTick;
    } else if (m_nextBusyCheck - m_dueSince < capMs) {
        askAt = m_nextBusyCheck;
    }
    // Time without input that reaches the natural-break length: whether the user is here
    // is asked then, and once a minute after that while a source says so.
    if (gDesktop.NaturalBreaks && m_services.idle) {
        const qint64 breakMs = qint64(gDesktop.NaturalBreakMinutes) * 60000;
        // The idle time last told reaches the length by the horizon unless there was input
        // since: it is looked at now, one tick before the tick that would look at it.
        const qint64 interval = nextTick - wallMs;
        const bool told =
            m_idleAskedAt >= 0 && wallMs >= m_idleAskedAt && wallMs - m_idleAskedAt < interval / 2;
        if (m_idleAskedAt >= 0 && !told && m_idleAskedAt + breakMs - m_idleAnswer <= horizonMs) {
            m_idleAnswer = m_services.idle->idleMilliseconds();
            m_idleAskedAt = m_idleAnswer < 0 ? -1 : wallMs;
        }
        if (m_idleAskedAt >= 0) {
            qint64 presentAt = m_idleAskedAt + breakMs - m_idleAnswer;
            if (DebugMode)
                presentAt = qMax(presentAt, nextTick);
            else if (m_presentAskedAt >= 0 && wallMs >= m_presentAskedAt)
                presentAt = qMax(presentAt, m_presentAskedAt + BusyRecheckMs);
            askAt = askAt < 0 ? presentAt : qMin(askAt, presentAt);
        }
    }
    return askAt;
}

void BreakSchedule::Resize(int windowState)
{
    Trace(QStringLiteral("form_resize"));
    // Recorded first: a session start that fails shows a message, and a state change
    // arriving meanwhile must not be taken for the same restore once more.
    const int16_t previousState = LastWindowState;
    LastWindowState = static_cast<int16_t>(windowState);
    if (m_promptOpen) {
        // A restore behind the prompt (a taskbar click) starts nothing: the prompt
        // keeps the front and its answer decides what the window does.
        tmrPop->setEnabled(false);
        if (windowState != 1)
            m_host.promptToFront();
        return;
    }
    EndHold();
    if (windowState == 1) {
        m_host.endSessionForMinimise();
        TakeTimeBase();
        m_away = false;
        setCountedAway(false);
        MinutesToBreak = gSettings.Interval;
        m_host.stopPacing();
        if (PrevActiveWindow != 0) {
            // Guard against a repeated minimise: the saved interval is never the one-off one.
            if (SavedPopInterval == 0)
                SavedPopInterval = tmrPop->interval();
            tmrPop->setInterval(FocusRestoreInterval);
        } else {
            if (SavedPopInterval != 0)
                tmrPop->setInterval(SavedPopInterval);
            SavedPopInterval = 0;
        }
        RunPop();
        // A new interval starts the countdown over, an already running timer's too.
        m_tickPhaseMs = m_lastWallMs;
        Trace(QStringLiteral("form_resize: minimized, next pop in ") + SignedText(MinutesToBreak) +
              QStringLiteral(" minutes."));
    } else if (windowState == 0) {
        tmrPop->setEnabled(false);
        if (previousState == 1) {
            // A break the prompt began is in the log as its answer already.
            const BreakOrigin origin = std::exchange(m_nextOrigin, BreakOrigin::Restore);
            if (!m_beginAnswered)
                RecordBreak(origin == BreakOrigin::StretchNow ? LogCode::StretchNow : LogCode::Restored);
            m_host.startSession();
        }
    }
    emit stateChanged();
}

void BreakSchedule::Tick()
{
    m_tickPhaseMs = m_services.clock->now().toMSecsSinceEpoch();
    TickOnce();
    PrepareBusy();
    emit ticked();
}

void BreakSchedule::TickOnce()
{
    if (DoneLoaded)
        return;
    m_host.stopPacing();
    if (SavedPopInterval != 0) {
        tmrPop->setInterval(SavedPopInterval);
        SavedPopInterval = 0;
        if (PrevActiveWindow != 0) {
            Trace(QStringLiteral("tmrpop: restore focus, setting active window to "),
                  qint64(PrevActiveWindow));
            m_services.desktop->activate(PrevActiveWindow);
            PrevActiveWindow = 0;
        }
        return;
    }
    if (BaseTaken && MinutesToBreak > 0) {
        const QDateTime now = m_services.clock->now();
        if (PausedAt(now))
            return;
        // A clock set back before the base would hold every break until it caught up
        // again; the wait starts anew from the corrected time instead.
        if (now.toSecsSinceEpoch() < BaseTime)
            TakeTimeBase(now);
        if (NaturalBreakOrWake(now))
            return;
        const bool due = IsTimeUp(now, BaseTime, int32_t(MinutesToBreak) * 60);
        if ((due || DebugMode) && !HoldPrompt(now))
            RaisePrompt();
        else if (!due)
            PlanNotice(now);
    }
}

void BreakSchedule::PlanNotice(const QDateTime &now)
{
    const int before = gDesktop.NoticeBeforeBreakSeconds;
    if (before <= 0)
        return;
    const qint64 dueAt = BaseTime + qint64(MinutesToBreak) * 60;
    if (m_noticeFor == dueAt)
        return;
    // The notice's own moment, when it comes before the next tick: a tick alone would
    // give it up to an interval late.
    const qint64 inMs = (dueAt - before) * 1000 - now.toMSecsSinceEpoch();
    if (inMs >= tmrPop->interval())
        return;
    m_noticeFor = dueAt;
    if (inMs > 0) {
        m_noticeTimer->setInterval(int(inMs));
        m_noticeTimer->setEnabled(true);
    } else if (const qint64 left = dueAt - now.toSecsSinceEpoch(); left > 0) {
        emit breakSoon(int(left));
    }
}

void BreakSchedule::DelayNextBreak(int minutes)
{
    Trace(QStringLiteral("delay: a new wait of minutes"), minutes);
    TakeTimeBase();
    MinutesToBreak = static_cast<int16_t>(minutes);
    emit stateChanged();
}

bool BreakSchedule::PausedAt(const QDateTime &now)
{
    if (!m_paused)
        return false;
    const qint64 t = now.toSecsSinceEpoch();
    const qint64 monotonic = m_services.clock->monotonicMs();
    // The wall clock moved on less than the time that passed: it was set back. What is
    // left of the pause moves back with it, so that the pause lasts no longer than meant.
    // A wall clock ahead of the monotonic one is a suspend, which counts.
    const qint64 lagSeconds =
        ((monotonic - m_pauseSeenMonotonic) - (now.toMSecsSinceEpoch() - m_pauseSeenAtMs)) / 1000;
    if (lagSeconds > 0) {
        m_pauseSince -= lagSeconds;
        if (m_pauseUntil != 0)
            m_pauseUntil -= lagSeconds;
        emit pauseChanged();
    }
    m_pauseSeenAtMs = now.toMSecsSinceEpoch();
    m_pauseSeenMonotonic = monotonic;
    if (m_pauseUntil == 0 || t < m_pauseUntil)
        return true;
    Trace(QStringLiteral("tmrpop: the pause is over, a new wait"));
    EndPause(now);
    return false;
}

void BreakSchedule::EndPause(const QDateTime &now)
{
    m_paused = false;
    m_pauseSince = m_pauseUntil = 0;
    TakeTimeBase(now);
    MinutesToBreak = gSettings.Interval;
    emit pauseChanged();
    emit stateChanged();
}

void BreakSchedule::Pause(const QDateTime &until)
{
    const QDateTime reading = m_services.clock->now();
    const qint64 now = reading.toSecsSinceEpoch();
    if (!m_paused)
        m_pauseSince = now;
    m_pauseSeenAtMs = reading.toMSecsSinceEpoch();
    m_pauseSeenMonotonic = m_services.clock->monotonicMs();
    m_paused = true;
    m_pauseUntil = until.isValid() ? qMax(until.toSecsSinceEpoch(), now + 1) : 0;
    EndHold();
    Trace(QStringLiteral("pause: breaks paused for seconds (0 until resumed)"),
          m_pauseUntil == 0 ? 0 : m_pauseUntil - now);
    emit pauseChanged();
    emit stateChanged();
}

void BreakSchedule::RestorePause(qint64 since, qint64 until)
{
    const QDateTime reading = m_services.clock->now();
    if (until != 0 && reading.toSecsSinceEpoch() >= until)
        return;
    m_paused = true;
    m_pauseSince = since;
    m_pauseUntil = until;
    m_pauseSeenAtMs = reading.toMSecsSinceEpoch();
    m_pauseSeenMonotonic = m_services.clock->monotonicMs();
    emit pauseChanged();
    emit stateChanged();
}

void BreakSchedule::Resume()
{
    if (!m_paused)
        return;
    Trace(QStringLiteral("pause: resumed, a new wait"));
    EndPause(m_services.clock->now());
}

void BreakSchedule::SkipNextBreak()
{
    Trace(QStringLiteral("skip: a new wait"));
    TakeTimeBase();
    MinutesToBreak = gSettings.Interval;
    emit stateChanged();
}

QDateTime BreakSchedule::pausedUntil() const
{
    if (!m_paused || m_pauseUntil == 0)
        return {};
    return QDateTime::fromSecsSinceEpoch(m_pauseUntil, Qt::UTC);
}

QDateTime BreakSchedule::pausedSince() const
{
    return m_paused ? QDateTime::fromSecsSinceEpoch(m_pauseSince, Qt::UTC) : QDateTime();
}

bool BreakSchedule::HoldPrompt(const QDateTime &now)
{
    const qint64 t = now.toMSecsSinceEpoch();
    if (!m_holding || t < m_dueSince) {
        m_holding = true;
        m_dueSince = t;
        m_nextBusyCheck = t;
        m_typingSince = -1;
    }
    // Do not disturb: the sources are asked once a minute at most (at every tick in
    // diagnostic mode), and never past the cap.
    const qint64 capMs = qint64(gDesktop.DoNotDisturbMaxMinutes) * 60000;
    if (gDesktop.DoNotDisturb && m_services.busy && t - m_dueSince < capMs) {
        if (t >= m_nextBusyCheck) {
            SetWaitReason(m_services.busy->busyReason());
            m_nextBusyCheck = DebugMode ? t : t + BusyRecheckMs;
        }
        if (!m_waitReason.isEmpty()) {
            Trace(QStringLiteral("tmrpop: break waits: ") + m_waitReason);
            return true;
        }
    } else {
        SetWaitReason(QString());
    }
    // Typing: the prompt would take the keys meant for the user's own window.
    if (m_services.idle) {
        const qint64 idle = m_services.idle->idleMilliseconds();
        if (idle >= 0 && idle < TypingPauseMs) {
            if (m_typingSince < 0 || t < m_typingSince)
                m_typingSince = t;
            if (t - m_typingSince < TypingWaitMaxMs) {
                Trace(QStringLiteral("tmrpop: typing, prompt waits"));
                m_typingRecheck->setInterval(int(TypingPauseMs - idle) + 50);
                m_typingRecheck->setEnabled(true);
                return true;
            }
        }
    }
    return false;
}

void BreakSchedule::EndHold()
{
    m_holding = false;
    m_typingSince = -1;
    m_typingRecheck->setEnabled(false);
    SetWaitReason(QString());
}

void BreakSchedule::SetWaitReason(const QString &reason)
{
    if (reason == m_waitReason)
        return;
    m_waitReason = reason;
    emit waitReasonChanged(reason);
}

void BreakSchedule::RaisePrompt()
{
    EndHold();
    tmrPop->setEnabled(false);
    setCountedAway(false);
    PromptChoice = Answer::Closed;
    PrevActiveWindow = m_services.desktop->activeWindow();
    if (gSettings.WarningSound != 0) {
        if (m_services.sound->outputDevices() >= 1)
            PlaySystemSound(*m_services.sound, QStringLiteral("SystemAsterisk"));
        else
            m_services.sound->beep();
    }
    {
        const FlagWhile open(m_promptOpen);
        // Told once the prompt counts as open: whoever reads the state now sees it.
        emit stateChanged();
        m_host.showPrompt();
    }
    if (m_host.hasUnloaded())
        return;
    TakeTimeBase();

    // A log that cannot be written must not stop the breaks: act on the answer
    // first, then tell the user.
    QString logNotice; // a torn last record dropped, or why the answer could not be logged
    MessageIcon logIcon = MessageIcon::Information;
    try {
        logNotice = LogAnswer(*m_services.clock, PromptChoice);
    } catch (const std::exception &e) {
        logNotice = QString::fromStdString(e.what());
        logIcon = MessageIcon::Exclamation;
    }

    // The window may have been restored while the prompt was open.
    const bool restored = LastWindowState != 1;
    switch (PromptChoice) {
    case Answer::Closed: // through the window manager: a new wait, as when unanswered
    case Answer::DelayOneMinute:
    case Answer::DelayFiveMinutes:
    case Answer::Cancel:
    case Answer::NoAnswer:
        PrevActiveWindow = 0;
        // Back to waiting minimised first: the minimise takes a wait of its own,
        // which the answer's wait then replaces.
        if (restored)
            m_host.minimise();
        MinutesToBreak = PromptChoice == Answer::DelayOneMinute     ? 1
                         : PromptChoice == Answer::DelayFiveMinutes ? 5
                                                                    : gSettings.Interval;
        RunPop();
        break;
    case Answer::Begin:
        tmrPop->setEnabled(false);
        Trace(QStringLiteral("tmrpop: setting active window to me - "), qint64(m_host.handle()));
        {
            const FlagWhile answering(m_beginAnswered);
            m_host.showNormalAndActivate();
            // Already shown normally, the window reports no restore that would start the session.
            if (restored)
                m_host.startSession();
        }
        break;
    default:
        break;
    }
    emit stateChanged();
    TellLater(logNotice, logIcon);
}

void BreakSchedule::TellLater(const QString &text, MessageIcon icon)
{
    // From the event loop, not inside the tick: tmrPop goes on ticking while the
    // message is open, so that the breaks do not wait for it.
    if (text.isEmpty() || !m_services.messages)
        return;
    IMessages *messages = m_services.messages;
    QTimer::singleShot(0, this, [messages, text, icon] { messages->show(text, icon); });
}

void BreakSchedule::RecordBreak(int16_t code)
{
    // A log that cannot be written must not stop the breaks: told, not thrown.
    try {
        TellLater(LogAnswer(*m_services.clock, code), MessageIcon::Information);
    } catch (const std::exception &e) {
        TellLater(QString::fromStdString(e.what()), MessageIcon::Exclamation);
    }
}

void BreakSchedule::RunPop()
{
    const bool run = m_holds == 0 && !m_stopped;
    // A timer that starts counts its ticks from now.
    const bool starts = run && !tmrPop->isEnabled();
    if (starts)
        m_tickPhaseMs = m_services.clock->now().toMSecsSinceEpoch();
    tmrPop->setEnabled(run);
    if (starts)
        PrepareBusy();
}

void BreakSchedule::Stop()
{
    m_stopped = true;
    EndHold();
    tmrPop->setEnabled(false);
}

BreakSchedule::PromptHold BreakSchedule::Hold(const QString &what)
{
    if (m_holds == 0)
        m_heldBy = what;
    ++m_holds;
    tmrPop->setEnabled(false);
    return PromptHold(this);
}

void BreakSchedule::PromptHold::release()
{
    BreakSchedule *s = std::exchange(m_schedule, nullptr);
    if (!s || --s->m_holds > 0)
        return;
    // Back to what the cycle is doing now: a session begun meanwhile keeps tmrPop off.
    if (s->LastWindowState == 1 && !s->m_promptOpen)
        s->RunPop();
}

QDateTime BreakSchedule::nextPromptAt() const
{
    const QDateTime due = nextBreakDue();
    if (!due.isValid() || m_holds > 0)
        return {};
    // Due once the whole wait is over, at the first tick after that second has begun.
    const qint64 firstMs = (due.toSecsSinceEpoch() + 1) * 1000;
    const qint64 interval = qMax(1, tmrPop->interval());
    const qint64 ticks = qMax<qint64>(1, (firstMs - m_tickPhaseMs + interval - 1) / interval);
    return QDateTime::fromMSecsSinceEpoch(m_tickPhaseMs + ticks * interval, Qt::UTC);
}

QDateTime BreakSchedule::nextBreakDue() const
{
    if (m_paused || m_stopped || m_promptOpen || LastWindowState != 1 || !BaseTaken || MinutesToBreak <= 0)
        return {};
    return QDateTime::fromSecsSinceEpoch(BaseTime + qint64(MinutesToBreak) * 60, Qt::UTC);
}
