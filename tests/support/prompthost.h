// A main window for the schedule's own tests: records each prompt it is asked to show
// (when, by the test's clock, and the wait's reason at that moment) and answers it
// with "no answer" (7), as the prompt's time-out does.
#pragma once

#include "cycle/breakschedule.h"
#include "fakes.h"
#include "shell/globals.h"

#include <QDateTime>
#include <QStringList>
#include <QVector>

class PromptHost final : public IScheduleHost
{
public:
    BreakSchedule *schedule = nullptr;
    const FakeClock *clock = nullptr;
    QVector<QDateTime> promptsAt;
    QStringList reasonsDuringPrompt;

    int prompts() const { return int(promptsAt.size()); }

    void stopPacing() override {}
    void endSessionForMinimise() override {}
    void startSession() override {}
    void showPrompt() override
    {
        promptsAt << (clock ? clock->peek() : QDateTime());
        reasonsDuringPrompt << (schedule ? schedule->waitReason() : QString());
        PromptChoice = Answer::NoAnswer;
    }
    void promptToFront() override {}
    void showNormalAndActivate() override {}
    void minimise() override {}
    WindowHandle handle() const override { return 0x500; }
};
