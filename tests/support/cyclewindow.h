// A main window in miniature for the break cycle's tests: what a window does and
// nothing it decides, with the real BreakCycle joining the session and the schedule.
#pragma once

#include "content/animation.h"
#include "cycle/breakcycle.h"
#include "exercisefixture.h"
#include "shell/globals.h"

#include <QDateTime>
#include <QList>
#include <QtTest>
#include <functional>
#include <utility>

class FakeView final : public IStretchView
{
public:
    bool playing = false;
    QString file;
    QString title;
    void setPlaying(bool p) override { playing = p; }
    void setAnimationFile(const QString &path) override { file = path; }
    void setPlaybackParameter(int) override {}
    void setTitle(const QString &t) override { title = t; }
    void setInfo(const QString &) override {}
    void takeFocus() override {}
};

// What a main window does, and nothing it decides: the real break cycle joins the
// session and the schedule. Each wait for events first runs what the test put in
// duringWait (once), then lets one fifth of the animation's loop pass, so that every
// wait ends.
class FakeWindow final : public ICycleView
{
public:
    BreakCycle *cycle = nullptr;
    int progress = 5;
    std::function<void()> duringWait;
    int waits = 0;
    QList<int16_t> loadedDuringWaits;
    int notices = 0;
    int progressAtNotice = -1;
    int state = 0; // 0 normal, 1 minimised
    bool stepButtons = true;
    int16_t answer = 7;                 // what the prompt answers
    std::function<void()> duringPrompt; // what happens while the prompt is open (once)
    int promptsToFront = 0;
    // A window manager that reports a minimise only later, from the event loop.
    bool lateMinimise = false;
    bool minimisePending = false;
    int options = 0;
    int helps = 0;
    int closes = 0;

    // The window manager changed the state.
    void setState(int s)
    {
        state = s;
        cycle->WindowStateChanged(s);
    }
    // The late report of a minimise arrives.
    void reportMinimise()
    {
        QVERIFY(std::exchange(minimisePending, false));
        setState(1);
    }

    int playProgress() const override { return progress; }
    void waitForEvents() override
    {
        ++waits;
        loadedDuringWaits << LoadedStretch;
        if (duringWait)
            std::exchange(duringWait, nullptr)();
        ++progress;
    }
    void setStepButtonsEnabled(bool enabled) override { stepButtons = enabled; }
    bool nextButtonEnabled() const override { return stepButtons; }
    void showFinishedNotice() override
    {
        ++notices;
        progressAtNotice = progress;
    }
    void minimise() override
    {
        if (lateMinimise)
            minimisePending = true;
        else
            setState(1);
    }
    void showMinimised() override { setState(1); }
    // When each prompt showed, by the clock given.
    const IClock *clock = nullptr;
    QList<QDateTime> promptsAt;
    void showPrompt() override
    {
        promptsAt << (clock ? clock->now() : QDateTime());
        if (duringPrompt)
            std::exchange(duringPrompt, nullptr)();
        PromptChoice = answer;
    }
    void promptToFront() override { ++promptsToFront; }
    void showNormalAndActivate() override { setState(0); }
    WindowHandle handle() const override { return 0x500; }
    std::function<void()> duringOptions;
    void showOptions() override
    {
        ++options;
        if (duringOptions)
            std::exchange(duringOptions, nullptr)();
    }
    void showHelp() override { ++helps; }
    void closeWindow() override { ++closes; }
};

// The quiet start of a cycle test: three exercises of 20 s in a fresh programDir, no
// sounds and an interval of 30 minutes. Call from init().
inline void LoadQuietBreaks(const QString &programDir)
{
    UseFreshProgramDir(programDir);
    gSettings.Interval = 30;
    gSettings.Warning = FlagFalse;
    gSettings.WarningSound = FlagFalse;
    gSettings.Sound = FlagFalse;
    for (int i = 1; i <= 3; ++i)
        QVERIFY(!WriteExercise(programDir, i, 100, 20.0f).isEmpty());
    QCOMPARE(LoadStretchList(), 3);
}
