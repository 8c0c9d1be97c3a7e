/*
 * Joins the wait for a break (schedule), the break itself (session) and the window that shows
 * them. The checked commands return an empty string when carried out, else the reason for
 * refusing, ready to show to the user. Window state changes go to the schedule, while gaining or
 * losing activation resumes or pauses the session. state() and statusText() store nothing: they
 * work out their answer from the schedule, the session and some globals at each call. Unload() is
 * final, as nothing here clears m_unloaded again.
 */
#include "cycle/breakcycle.h"

#include "shell/globals.h"
#include "shell/qpro.h"
#include "shell/routines.h"
#include "shell/settings.h"
#include "shell/translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTimeZone>
#include <algorithm>

namespace {
// The time of day of a moment as the user's clock shows it, without seconds.
QString ClockTime(const QDateTime &moment, const QDateTime &now)
{
    // A short format with seconds, such as HH:mm:ss, is replaced as a whole by HH:mm.
    QString format = QLocale().timeFormat(QLocale::ShortFormat);
    if (format.contains(u's'))
        format = QStringLiteral("HH:mm");
    // In the zone of the clock the user reads.
    return QLocale().toString(moment.toTimeZone(now.timeZone()).time(), format);
}
} // namespace

BreakCycle::BreakCycle(ICycleView &view, IStretchView &stretchView, const Services &services, QObject *parent)
    : QObject(parent), schedule(new BreakSchedule(*this, services, this)),
      session(new BreakSession(*this, stretchView, services, this)), m_view(view), m_services(services),
      m_stretchView(stretchView)
{
    schedule->tmrPop->setInterval(DebugMode ? 4000 : 10000);
    // Changes in either part are passed on as signals of this object, so that a listener needs to
    // know neither the schedule nor the session.
    connect(schedule, &BreakSchedule::stateChanged, this, &BreakCycle::stateChanged);
    connect(session, &BreakSession::stretchChanged, this, &BreakCycle::stateChanged);
    connect(schedule, &BreakSchedule::ticked, this, &BreakCycle::progressed);
    connect(schedule, &BreakSchedule::pauseChanged, this, &BreakCycle::pauseChanged);
    connect(schedule, &BreakSchedule::breakSoon, this, &BreakCycle::breakSoon);
    connect(session, &BreakSession::paceChanged, this, &BreakCycle::progressed);
}

BreakCycle::State BreakCycle::state() const
{
    // The order of the tests is the order of precedence. An open prompt wins over a restored
    // window, and a window not waiting minimised wins over a pause, so a break begun during a
    // pause reads as Break. Off also covers a wait with no minutes to a break.
    if (m_unloaded)
        return State::Off;
    if (schedule->promptOpen())
        return State::Prompt;
    if (!waitingMinimised())
        return State::Break;
    if (schedule->paused())
        return State::Paused;
    return schedule->minutesToBreak() <= 0 ? State::Off : State::Waiting;
}

QString BreakCycle::StretchNowChecked()
{
    if (m_unloaded)
        return tr("Kinetra is ending.");
    if (schedule->promptOpen())
        return tr("The break prompt is open: answer it to begin the break.");
    if (!waitingMinimised())
        return tr("A break is already running.");
    // A pause is no obstacle: a break asked for by hand may begin while breaks are paused.
    if (AnyCycleFormLoaded())
        return tr("A window of Kinetra is open: close it first.");
    StretchNow();
    return {};
}

// The refusals shared by pausing and resuming and, through nextBreakBlocked(), by skipping and
// delaying.
QString BreakCycle::commandBlocked() const
{
    if (m_unloaded)
        return tr("Kinetra is ending.");
    if (schedule->promptOpen())
        return tr("The break prompt is open: answer it first.");
    return {};
}

QString BreakCycle::PauseFor(qint64 seconds)
{
    if (seconds < 0)
        return tr("A pause cannot last less than no time.");
    // Zero seconds becomes an invalid QDateTime, which stands for a pause without an end
    // throughout this class.
    return PauseUntil(seconds == 0 ? QDateTime() : m_services.clock->now().addSecs(seconds));
}

QString BreakCycle::PauseUntilTomorrow()
{
    const QDateTime now = m_services.clock->now();
    // Midnight at the start of the next day in the clock's own zone: asked for at 23:50, the pause
    // lasts ten minutes.
    return PauseUntil(QDateTime(now.date().addDays(1), QTime(0, 0), now.timeZone()));
}

QString BreakCycle::PauseUntil(const QDateTime &until)
{
    if (QString why = commandBlocked(); !why.isEmpty())
        return why;
    // A new request never shortens a running pause. With a pause until 15:00, one until 14:00 is
    // refused, while one until 16:00 or without an end goes on to Pause(). A pause that has no end
    // already refuses every request.
    if (schedule->paused()) {
        const QDateTime current = schedule->pausedUntil();
        if (!current.isValid())
            return tr("Breaks are already paused until you resume them.");
        if (until.isValid() && until < current) {
            const QDateTime shown = current.toTimeZone(m_services.clock->now().timeZone());
            return tr("Breaks are already paused for longer, until %1.")
                .arg(Translated() ? QLocale().toString(shown, QLocale::ShortFormat)
                                  : shown.toString(Qt::ISODate));
        }
    }
    schedule->Pause(until);
    return {};
}

PauseSetting BreakCycle::pauseSetting() const
{
    if (!schedule->paused())
        return {};
    const QDateTime until = schedule->pausedUntil();
    // An until of 0 records a pause without an end, as an invalid time has no seconds to store.
    return PauseSetting{true, schedule->pausedSince().toSecsSinceEpoch(),
                        until.isValid() ? until.toSecsSinceEpoch() : 0};
}

void BreakCycle::RestorePause(const PauseSetting &pause)
{
    // Goes straight to the schedule, past the checks in PauseUntil(), and keeps the stored start
    // of the pause instead of beginning a new one.
    if (pause.paused)
        schedule->RestorePause(pause.since, pause.until);
}

QString BreakCycle::ResumeBreaks()
{
    if (QString why = commandBlocked(); !why.isEmpty())
        return why;
    if (!schedule->paused())
        return tr("Breaks are not paused.");
    schedule->Resume();
    return {};
}

QString BreakCycle::nextBreakBlocked() const
{
    if (QString why = commandBlocked(); !why.isEmpty())
        return why;
    // The pause is tested before the window and the interval, so its message wins when several
    // reasons apply.
    if (schedule->paused())
        return tr("Breaks are paused: there is no next break to skip.");
    if (!waitingMinimised())
        return tr("A break is running: the next wait begins when it ends.");
    if (gSettings.Interval <= 0)
        return tr("There are no breaks: the interval is 0.");
    return {};
}

QString BreakCycle::SkipNextBreak()
{
    if (QString why = nextBreakBlocked(); !why.isEmpty())
        return why;
    schedule->SkipNextBreak();
    return {};
}

QString BreakCycle::DelayNextBreak(int minutes)
{
    if (QString why = nextBreakBlocked(); !why.isEmpty())
        return why;
    schedule->DelayNextBreak(minutes);
    return {};
}

void BreakCycle::WindowStateChanged(int windowState)
{
    if (m_unloaded || windowState == schedule->lastWindowState())
        return;
    schedule->Resize(windowState);
}

void BreakCycle::minimise()
{
    // The finished notice returns this way when the program ends while it is open.
    if (m_unloaded)
        return;
    m_view.minimise();
    // The schedule takes the minimise before whoever asked for it goes on: an answer's
    // wait replaces the minimise's own, and a session ends before the next exercise.
    // A window whose state change comes later repeats the state, which changes nothing.
    WindowStateChanged(1);
}

void BreakCycle::ActivationChanged(bool active)
{
    if (m_unloaded)
        return;
    // Losing activation pauses the session whatever else is open. Gaining it resumes only if no
    // other form of the cycle is loaded and the last window state was 0, so a minimised window
    // does not set the animation going.
    if (!active) {
        Trace(QStringLiteral("msgblaster1_message: pausing the animation"));
        session->Pause();
        return;
    }
    if (AnyCycleFormLoaded()) {
        Trace(QStringLiteral("msgblaster1_message: stuff loaded, not restarting"));
        return;
    }
    if (schedule->lastWindowState() == 0) {
        Trace(QStringLiteral("msgblaster1_message: restarting the animation"));
        session->Resume();
    }
}

void BreakCycle::PromptActivated()
{
    session->StopPacing();
}

void BreakCycle::StretchNow()
{
    // As restoring the window does: the schedule starts the session.
    schedule->SetNextBreakOrigin(BreakSchedule::BreakOrigin::StretchNow);
    // The origin must be set first, because showing the window may report the restore at once and
    // so start the session before this call returns.
    m_view.showNormalAndActivate();
}

bool BreakCycle::StartSession()
{
    // Recorded before the session starts, so the entry stands whatever StartSession() returns.
    schedule->RecordBreak(LogCode::StretchNow);
    return session->StartSession();
}

void BreakCycle::WaitMinimised()
{
    m_view.showMinimised();
    // Reported here without waiting for the window's own event, so that the schedule knows of the
    // minimise before pacing starts.
    WindowStateChanged(1);
    session->StartPacing();
}

void BreakCycle::Options()
{
    session->Pause();
    m_view.showOptions();
    // Unload() may have run while the options were open; a stopped session must not be resumed.
    if (!m_unloaded)
        session->Resume();
}

void BreakCycle::Unload()
{
    if (m_unloaded)
        return;
    // Set before anything is stopped, so that calls coming back meanwhile, such as minimise() or
    // WindowStateChanged(), return at once, and a second Unload() does nothing.
    m_unloaded = true;
    session->Stop();
    schedule->Stop();
    if (!AniTempFile.isEmpty()) {
        // The view lets go of the animation before its temporary file is deleted.
        ResetAnimation(m_stretchView);
        if (Exist(AniTempFile))
            KillFile(AniTempFile);
    }
    // Sent last, when state() already answers Off and both parts have stopped.
    emit stateChanged();
}

QString BreakCycle::nextPromptClockTime() const
{
    const QDateTime at = schedule->nextPromptAt();
    return at.isValid() ? ClockTime(at, m_services.clock->now()) : QString();
}

QString BreakCycle::statusText() const
{
    // The prompt may be open over a window restored behind it.
    if (ControlLoaded || state() == BreakCycle::State::Prompt)
        return tr("Kinetra: time to stretch");
    if (!waitingMinimised()) {
        const int number = session->stretchNumber();
        // Stretch number 0 means that no stretch is showing: either the finished notice is up or
        // there is only the title to give.
        if (number == 0)
            return DoneLoaded ? tr("Kinetra: Finished!") : APP_TITLE;
        return tr("Stretch %1 of %2: %3")
            .arg(ShownNumber(number))
            .arg(ShownNumber(std::max<int>(gSettings.NumStretches, 1)))
            .arg(session->stretchTitle());
    }
    if (schedule->paused()) {
        const QDateTime until = schedule->pausedUntil();
        return until.isValid() ? tr("Breaks paused until %1").arg(ClockTime(until, m_services.clock->now()))
                               : tr("Breaks paused until you resume");
    }
    if (schedule->minutesToBreak() <= 0)
        return tr("No breaks: the interval is 0");
    if (const QString reason = schedule->waitReason(); !reason.isEmpty())
        // A busy source's reason is English in the traces; the words for it are looked up here.
        return Translated() ? tr("Break waits: %1")
                                  .arg(QCoreApplication::translate("Busy", reason.toUtf8().constData()))
                            : QStringLiteral("Break waits: ") + reason;
    // The wait that follows is a new one: the note says why.
    const QString away = schedule->countedAway() ? tr("Away: counted as a break") + u'\n' : QString();
    const QDateTime due = nextBreakDue();
    if (!due.isValid())
        return APP_TITLE;
    const QDateTime now = m_services.clock->now();
    // Negative once the due time has passed, which the tests below read as a break that is due.
    const qint64 seconds = now.secsTo(due);
    const QDateTime promptAt = schedule->nextPromptAt();
    if (!promptAt.isValid() || seconds < 0) {
        // Held, or due and about to come: no time that may already have passed.
        const QString holder = schedule->heldBy();
        if (seconds < 0 && !holder.isEmpty())
            return tr("Break due: waiting until you close %1").arg(holder);
        if (seconds < 0)
            return tr("Break due now");
    }
    // The minute the prompt really comes in, its tick included.
    const QString at = ClockTime(promptAt.isValid() ? promptAt : due, now);
    if (seconds < 60)
        return away + tr("Next stretch in less than a minute (at %1)").arg(at);
    // Rounds up to whole minutes: 60 seconds give 1 and 61 give 2, so the text never promises less
    // time than is left.
    const qint64 minutes = (seconds + 59) / 60;
    if (Translated()) {
        const int count = PluralCount(minutes);
        return away + tr("Next stretch in %n minute(s) (at %1)", nullptr, count).arg(at);
    }
    // Without a translation loaded, tr() would fill in %n but leave "minute(s)" as it stands, so
    // the English plural is built by hand.
    return away + QStringLiteral("Next stretch in %1 minute%2 (at %3)")
                      .arg(minutes)
                      .arg(minutes == 1 ? QString() : QStringLiteral("s"))
                      .arg(at);
}
