// The session: while the main window is shown normally, tmrNext paces one
// exercise after another, and the step buttons move through them by hand.
#pragma once

#include "content/animation.h"
#include "cycle/sessionpace.h"
#include "shell/services.h"
#include "shell/timercontrol.h"

#include <QObject>
#include <cstdint>

// What the session needs of the break cycle and the main window.
class ISessionHost
{
public:
    virtual ~ISessionHost() = default;
    // The player's position in its loop: 0 to 4, 5 at the end point.
    virtual int playProgress() const = 0;
    // Lets events run, sleeping until one arrives; the end-point wait's one step.
    virtual void waitForEvents() = 0;
    virtual void setStepButtonsEnabled(bool enabled) = 0;
    virtual bool nextButtonEnabled() const = 0;
    // Shows the finished notice modally.
    virtual void showFinishedNotice() = 0;
    virtual void minimise() = 0;
};

class BreakSession : public QObject
{
    Q_OBJECT
public:
    BreakSession(ISessionHost &host, IStretchView &view, const Services &services, QObject *parent = nullptr);

    // False when no exercise could be made current.
    bool StartSession();
    // Next (+1) or Previous (-1): shows another exercise, which counts as one of the break.
    void Step(int16_t direction);
    // A tick of tmrNext.
    void PacingTick();
    void Pause();
    // After a pause the current exercise is timed again from now.
    void Resume();
    // Minimising ends a session: the end-point wait is broken off and the player emptied.
    void EndForMinimise();
    // The window unloads: the end-point wait is broken off and tmrNext stops.
    void Stop();
    // tmrNext stops (the prompt is activated, the schedule ticks) or starts (the program
    // starts waiting minimised, where its first tick only arms it).
    void StopPacing() { tmrNext->setEnabled(false); }
    void StartPacing() { tmrNext->setEnabled(true); }

    bool waitingForEnd() const { return WaitingForEnd; }
    bool manualStep() const { return ManualStep; }
    // The exercise on show: its place in the break (from 1, at most NumStretches) and
    // its title; 0 and empty when none is loaded.
    int stretchNumber() const;
    QString stretchTitle() const;
    // The pace as last announced by paceChanged.
    const SessionPace &pace() const { return m_pace; }

signals:
    // Another exercise is on show, or the break's finished notice is about to open.
    void stretchChanged();
    // The shown second or the exercise of pace() changed. Follows tmrNext's ticks, so
    // nothing is announced while the session is paused or the window waits minimised.
    void paceChanged();

public:
    TimerControl *const tmrNext;

private:
    bool WaitForEndPoint();
    void SoundBetweenStretches();
    // NextStretch without the save: settings that cannot be saved do not stop a break.
    QString nextStretch(int16_t direction);
    // Tells the user once a session that the settings cannot be saved.
    void reportSaveFailure();
    void updatePace();
    // The showing time of the exercises that follow the one on show in this break.
    double laterShowSeconds(int number);

    ISessionHost &m_host;
    IStretchView &m_view;
    Services m_services;
    // Anything that pauses the session clears it; a waiting tick then ends at once.
    bool WaitingForEnd = false;
    // Set when a step showed another exercise; cleared at the start of every pacing tick.
    bool ManualStep = false;
    QString m_saveFailure; // why the settings could not be saved, not yet told
    bool m_saveFailureTold = false;
    SessionPace m_pace;
    // laterShowSeconds() walks the catalogue's files only when what it depends on changed.
    struct LaterSeconds
    {
        int loaded = -1;
        int current = -1;
        int later = -1;
        bool debug = false;
        double seconds = 0;
    } m_later;
};
