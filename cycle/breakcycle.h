// The break cycle: the schedule while the main window waits minimised, the session
// while it is shown, and the hand-over between them. The main window, the status icon
// and the start-up all drive it through here; none of them decides what the cycle does.
#pragma once

#include "content/animation.h"
#include "cycle/breakschedule.h"
#include "cycle/breaksession.h"
#include "shell/desktopsettings.h"
#include "shell/services.h"

#include <QDateTime>
#include <QObject>

// What the cycle needs of the main window: what a window does, nothing it decides.
class ICycleView
{
public:
    virtual ~ICycleView() = default;
    // The player's position in its loop: 0 to 4, 5 at the end point.
    virtual int playProgress() const = 0;
    // Lets events run, sleeping until one arrives; the end-point wait's one step.
    virtual void waitForEvents() = 0;
    virtual void setStepButtonsEnabled(bool enabled) = 0;
    virtual bool nextButtonEnabled() const = 0;
    // Shows the finished notice modally.
    virtual void showFinishedNotice() = 0;
    // Shows the break prompt modally; it leaves its answer in PromptChoice.
    virtual void showPrompt() = 0;
    // Brings the open prompt to the front and gives it the activation.
    virtual void promptToFront() = 0;
    // Shows the window normally and activates it.
    virtual void showNormalAndActivate() = 0;
    // Asks for the window to be minimised. Its state change may reach the cycle before
    // this returns or later; the cycle does not rely on either.
    virtual void minimise() = 0;
    // Shows the window minimised, as the program starts when it waits.
    virtual void showMinimised() = 0;
    virtual WindowHandle handle() const = 0;
    // The window's own commands.
    virtual void showOptions() = 0;
    virtual void showHelp() = 0;
    virtual void closeWindow() = 0;
};

class BreakCycle : public QObject, private IScheduleHost, private ISessionHost
{
    Q_OBJECT
public:
    enum class State
    {
        Waiting, // minimised, counting down to the next prompt
        Prompt,  // the break prompt is open
        Break,   // the window is shown: a session plays
        Off,     // minimised with no breaks to come (Interval 0), or the window has unloaded
        Paused,  // minimised, and no prompt comes until the pause ends
    };

    BreakCycle(ICycleView &view, IStretchView &stretchView, const Services &services,
               QObject *parent = nullptr);

    State state() const;
    // The window waits minimised (the prompt may be open over it).
    bool waitingMinimised() const { return schedule->lastWindowState() == 1; }
    // When the next prompt comes, in UTC; invalid while none is pending.
    QDateTime nextBreakDue() const { return schedule->nextBreakDue(); }
    bool unloaded() const { return m_unloaded; }
    // What the cycle is doing, in a sentence: the status icon's tool tip.
    QString statusText() const;
    // The time of day the next prompt comes, as the user's clock shows it ("07:36");
    // empty when none is pending or a hold keeps it off.
    QString nextPromptClockTime() const;

    // The window's state changed (0 normal, 1 minimised, 2 maximised). A state repeated
    // is no change and does nothing.
    void WindowStateChanged(int windowState);
    // The program gained or lost the activation.
    void ActivationChanged(bool active);
    // The break prompt was activated: the session's pacing stops behind it.
    void PromptActivated();

    // Begins a break now, as restoring the window does.
    void StretchNow();

    // The commands of the tray, the command line and D-Bus. Each answers why it cannot
    // act now, or an empty text when it did.
    QString StretchNowChecked();
    // For seconds (0: until resumed). A pause may be made longer, not shorter.
    QString PauseFor(qint64 seconds);
    // Until the start of the next local day.
    QString PauseUntilTomorrow();
    QString ResumeBreaks();
    QString SkipNextBreak();
    // A new wait of the given minutes from now, as the notice before a break offers.
    QString DelayNextBreak(int minutes);
    bool paused() const { return schedule->paused(); }
    // In UTC; invalid when the pause lasts until resumed, or there is none.
    QDateTime pausedUntil() const { return schedule->pausedUntil(); }
    // The pause as the settings file keeps it, and one kept from an earlier run.
    PauseSetting pauseSetting() const;
    void RestorePause(const PauseSetting &pause);
    // The first exercise of a break begun at start-up; false when none could be loaded.
    bool StartSession();
    // The program starts waiting minimised.
    void WaitMinimised();
    // Next (+1) or Previous (-1).
    void Step(int16_t direction) { session->Step(direction); }
    void PacingTick() { session->PacingTick(); }
    // The options dialog: a running session pauses while it is open.
    void Options();
    void Help() { m_view.showHelp(); }
    void Exit() { m_view.closeWindow(); }
    // No prompt comes while the returned hold lives (a dialog opened while waiting).
    BreakSchedule::PromptHold HoldPrompt(const QString &what = QString()) { return schedule->Hold(what); }
    // The window unloads: nothing ticks any more and the animation file goes.
    void Unload();

    BreakSchedule *const schedule;
    BreakSession *const session;

signals:
    // The window was minimised or restored, the prompt raised or answered, a pause began
    // or ended, or the exercise on show changed.
    void stateChanged();
    // The time to the break (at the schedule's ticks) or the exercise's time left (at
    // most once a second) moved on.
    void progressed();
    // A pause began, changed or ended: pauseSetting() is what to keep.
    void pauseChanged();
    // The next prompt comes in secondsLeft: the moment of the notice before a break.
    void breakSoon(int secondsLeft);

private:
    // IScheduleHost
    void stopPacing() override { session->StopPacing(); }
    void endSessionForMinimise() override { session->EndForMinimise(); }
    void startSession() override { session->StartSession(); }
    void showPrompt() override { m_view.showPrompt(); }
    void promptToFront() override { m_view.promptToFront(); }
    void showNormalAndActivate() override { m_view.showNormalAndActivate(); }
    void minimise() override; // the session's too
    WindowHandle handle() const override { return m_view.handle(); }
    bool hasUnloaded() const override { return m_unloaded; }

    // ISessionHost
    int playProgress() const override { return m_view.playProgress(); }
    void waitForEvents() override { m_view.waitForEvents(); }
    void setStepButtonsEnabled(bool enabled) override { m_view.setStepButtonsEnabled(enabled); }
    bool nextButtonEnabled() const override { return m_view.nextButtonEnabled(); }
    void showFinishedNotice() override { m_view.showFinishedNotice(); }

    // Why a pause, resume or skip cannot be done now; empty when it can.
    QString commandBlocked() const;
    // Why the next break cannot be moved now; empty when it can.
    QString nextBreakBlocked() const;
    QString PauseUntil(const QDateTime &until);

    ICycleView &m_view;
    const Services m_services;
    IStretchView &m_stretchView;
    bool m_unloaded = false;
};
