#include "cycle/breakcycle.h"

#include "shell/globals.h"
#include "shell/qpro.h"
#include "shell/routines.h"

BreakCycle::BreakCycle(ICycleView &view, IStretchView &stretchView, const Services &services, QObject *parent)
    : QObject(parent), schedule(new BreakSchedule(*this, services, this)),
      session(new BreakSession(*this, stretchView, services, this)), m_view(view), m_stretchView(stretchView)
{
    schedule->tmrPop->setInterval(DebugMode ? 4000 : 10000);
    connect(schedule, &BreakSchedule::stateChanged, this, &BreakCycle::stateChanged);
    connect(session, &BreakSession::stretchChanged, this, &BreakCycle::stateChanged);
}

BreakCycle::State BreakCycle::state() const
{
    if (m_unloaded)
        return State::Off;
    if (schedule->promptOpen())
        return State::Prompt;
    if (!waitingMinimised())
        return State::Break;
    return schedule->minutesToBreak() <= 0 ? State::Off : State::Waiting;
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
    m_view.showNormalAndActivate();
}

void BreakCycle::WaitMinimised()
{
    m_view.showMinimised();
    WindowStateChanged(1);
    session->StartPacing();
}

void BreakCycle::Options()
{
    session->Pause();
    m_view.showOptions();
    if (!m_unloaded)
        session->Resume();
}

void BreakCycle::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    session->Stop();
    schedule->Stop();
    if (!AniTempFile.isEmpty()) {
        ResetAnimation(m_stretchView);
        if (Exist(AniTempFile))
            KillFile(AniTempFile);
    }
    emit stateChanged();
}
