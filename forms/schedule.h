// The break schedule: while the main window is minimised, tmrPop checks whether
// the break is due, raises the prompt and acts on the answer.
#pragma once

#include "shell/services.h"
#include "shell/timercontrol.h"

#include <QDateTime>
#include <QObject>
#include <cstdint>

// What the schedule needs of the main window.
class IScheduleHost
{
public:
    virtual ~IScheduleHost() = default;
    virtual void setNextTimerEnabled(bool enabled) = 0;
    // Minimising ends a session: the end-point wait is broken off and the player emptied.
    virtual void endSessionForMinimise() = 0;
    virtual void startSession() = 0;
    // Shows the break prompt modally; it leaves its answer in PromptChoice.
    virtual void showPrompt() = 0;
    // Brings the open prompt to the front and gives it the activation.
    virtual void promptToFront() = 0;
    // Shows the window normally (which starts a session) and activates it.
    virtual void showNormalAndActivate() = 0;
    // Minimises the window; its state change reaches Resize before this returns.
    virtual void minimise() = 0;
    virtual WindowHandle handle() const = 0;
    // The window unloaded while the prompt was open (the program is ending): the
    // prompt's return is not an answer to act on or to log.
    virtual bool hasUnloaded() const { return false; }
};

class BreakSchedule : public QObject
{
    Q_OBJECT
public:
    BreakSchedule(IScheduleHost &host, const Services &services, QObject *parent = nullptr);

    // The main window's state changed (0 normal, 1 minimised, 2 maximised).
    void Resize(int windowState);
    // A tick of tmrPop.
    void Tick();

    int16_t minutesToBreak() const { return MinutesToBreak; }
    int16_t lastWindowState() const { return LastWindowState; }
    int savedPopInterval() const { return SavedPopInterval; }
    // True while the break prompt is open and its answer is awaited.
    bool promptOpen() const { return m_promptOpen; }
    // When the waiting schedule raises the next prompt (the first tmrPop tick after
    // this moment), in UTC; invalid while no break is pending (a session, the prompt,
    // Interval 0).
    QDateTime nextBreakDue() const;

signals:
    // The window was minimised or restored, the prompt was raised or answered.
    void stateChanged();

public:
    TimerControl *const tmrPop;

private:
    void RaisePrompt();
    void TakeTimeBase();
    void TakeTimeBase(const QDateTime &now);

    IScheduleHost &m_host;
    Services m_services;
    int16_t MinutesToBreak = 0;
    int16_t LastWindowState = 0; // 0 normal, 1 minimised, 2 maximised
    int SavedPopInterval = 0;    // the normal interval while a one-off focus-restore tick is armed
    bool m_promptOpen = false;
};
