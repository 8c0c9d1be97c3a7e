// The break schedule: while the main window is minimised, tmrPop checks whether
// the break is due, raises the prompt and acts on the answer.
#pragma once

#include "shell/services.h"
#include "shell/timercontrol.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <utility>

// What the schedule needs of the break cycle and the main window.
class IScheduleHost
{
public:
    virtual ~IScheduleHost() = default;
    // The session's pacing stops (a tick of tmrPop, a minimise).
    virtual void stopPacing() = 0;
    // Minimising ends a session: the end-point wait is broken off and the player emptied.
    virtual void endSessionForMinimise() = 0;
    virtual void startSession() = 0;
    // Shows the break prompt modally; it leaves its answer in PromptChoice.
    virtual void showPrompt() = 0;
    // Brings the open prompt to the front and gives it the activation.
    virtual void promptToFront() = 0;
    // Shows the window normally (which starts a session) and activates it.
    virtual void showNormalAndActivate() = 0;
    // Minimises the window; its state change has reached Resize when this returns.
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
    // The window unloads: no tick comes any more.
    void Stop();

    // While one lives, no prompt comes. When the last goes, tmrPop runs again if the
    // schedule is then waiting minimised, whatever it was doing when the hold began.
    class PromptHold
    {
    public:
        PromptHold() = default;
        PromptHold(PromptHold &&other) noexcept : m_schedule(std::exchange(other.m_schedule, nullptr)) {}
        PromptHold &operator=(PromptHold &&other) noexcept
        {
            if (this != &other) {
                release();
                m_schedule = std::exchange(other.m_schedule, nullptr);
            }
            return *this;
        }
        PromptHold(const PromptHold &) = delete;
        PromptHold &operator=(const PromptHold &) = delete;
        ~PromptHold() { release(); }

    private:
        friend class BreakSchedule;
        explicit PromptHold(BreakSchedule *schedule) : m_schedule(schedule) {}
        void release();
        QPointer<BreakSchedule> m_schedule;
    };
    // what names the holder for the user ("Options").
    [[nodiscard]] PromptHold Hold(const QString &what = QString());
    bool held() const { return m_holds > 0; }
    // The first holder of the holds there are.
    QString heldBy() const { return m_holds > 0 ? m_heldBy : QString(); }

    // No prompt comes until `until` (wall-clock, any zone), or until Resume() when it is
    // invalid; a prompt that falls due meanwhile is not shown later. The end of a pause
    // takes a new wait of Interval minutes. A pause is measured on the wall clock, so a
    // suspend counts; a clock set back before its start moves it back with the clock.
    void Pause(const QDateTime &until);
    void Resume();
    // A new wait of Interval minutes from now.
    void SkipNextBreak();
    // A new wait of the given minutes from now (the notice before a break delays it).
    void DelayNextBreak(int minutes);

    // How the next break the window's restore begins came about.
    enum class BreakOrigin
    {
        Restore,
        StretchNow
    };
    void SetNextBreakOrigin(BreakOrigin origin) { m_nextOrigin = origin; }
    // A record of a break in the answer log (LogCode); a failure is told, not thrown.
    void RecordBreak(int16_t code);
    bool paused() const { return m_paused; }
    // When the pause ends, in UTC; invalid when it lasts until resumed or there is none.
    QDateTime pausedUntil() const;
    // When the pause began, in UTC; invalid when there is none.
    QDateTime pausedSince() const;
    // A pause kept from an earlier run (UTC seconds; until 0: until resumed). One whose
    // time is up is over.
    void RestorePause(qint64 since, qint64 until);

    int16_t minutesToBreak() const { return MinutesToBreak; }
    int16_t lastWindowState() const { return LastWindowState; }
    int savedPopInterval() const { return SavedPopInterval; }
    // True while the break prompt is open and its answer is awaited.
    bool promptOpen() const { return m_promptOpen; }
    // When the waiting schedule raises the next prompt (the first tmrPop tick after
    // this moment), in UTC; invalid while no break is pending (a session, the prompt, a pause,
    // Interval 0).
    QDateTime nextBreakDue() const;
    // When that prompt really comes: at the first tick of tmrPop once the wait is over.
    // Invalid while a hold keeps it off, and while no break is pending.
    QDateTime nextPromptAt() const;
    // Why a due prompt is held back ("camera in use"); empty when it is not.
    QString waitReason() const { return m_waitReason; }

    // The pause in input a due prompt waits for while the user types, and how long at most.
    static constexpr qint64 TypingPauseMs = 2000;
    static constexpr qint64 TypingWaitMaxMs = 30000;
    static constexpr qint64 BusyRecheckMs = 60000;
    // The user's time away was counted as a break: from the moment the away time
    // reached its length until the next prompt or the next minimise.
    bool countedAway() const { return m_countedAway; }

signals:
    // The window was minimised or restored, the prompt was raised or answered.
    void stateChanged();
    void waitReasonChanged(const QString &reason);
    // countedAway() changed; stateChanged() comes with it.
    void countedAwayChanged(bool countedAway);
    // A pause began, changed or ended; stateChanged() comes with it.
    void pauseChanged();
    // A tick has run: the time to the break has moved on.
    void ticked();
    // The break is due in NoticeBeforeBreakSeconds ([Desktop]; 0 never): once a wait.
    void breakSoon(int secondsLeft);

public:
    TimerControl *const tmrPop;

private:
    // tmrPop runs again, unless a hold keeps it off or the window has unloaded.
    void RunPop();
    void TickOnce();
    // Shows a message from the event loop, after whatever is running now.
    void TellLater(const QString &text, MessageIcon icon);
    // Arms the notice before the break when its moment comes before the next tick.
    void PlanNotice(const QDateTime &now);
    void RaisePrompt();
    // True while a pause lasts; a pause whose time is up ends here with a new wait.
    bool PausedAt(const QDateTime &now);
    void EndPause(const QDateTime &now);
    // Between "due" and the prompt: true while do-not-disturb or the user's typing holds it back.
    bool HoldPrompt(const QDateTime &now);
    void EndHold();
    void SetWaitReason(const QString &reason);
    void TakeTimeBase();
    void TakeTimeBase(const QDateTime &now);
    // Time away from the computer and a suspend or clock jump forward count as a
    // break; true while the user is away, when no prompt is raised.
    bool NaturalBreakOrWake(const QDateTime &now);
    // A busy source tells that the user is here though there is no input.
    bool PresentByBusySource(qint64 wallMs);
    // The busy sources may answer in the background: a question that may come at the next
    // tick is begun now (at the end of a tick, or as tmrPop starts), so that its answer
    // is there when that tick asks.
    void PrepareBusy();
    // The earliest moment a busy question may come (ms since the epoch), -1 none. Reads
    // the idle time when it may reach the natural-break length by the horizon.
    qint64 NextBusyQuestion(qint64 wallMs, qint64 horizonMs);
    void setCountedAway(bool counted);

    // A one-off tick at the end of the expected typing pause, so that the prompt need
    // not wait for the next tmrPop tick.
    TimerControl *const m_typingRecheck;
    // The notice before a break at its own moment, and the due moment it was for.
    TimerControl *const m_noticeTimer;
    qint64 m_noticeFor = 0;
    qint64 m_tickPhaseMs = 0; // the wall clock of the last tick, or of tmrPop's start
    IScheduleHost &m_host;
    Services m_services;
    int16_t MinutesToBreak = 0;
    int16_t LastWindowState = 0; // 0 normal, 1 minimised, 2 maximised
    int SavedPopInterval = 0;    // the normal interval while a one-off focus-restore tick is armed
    bool m_promptOpen = false;
    bool m_stopped = false;
    bool m_beginAnswered = false; // the prompt's Begin is restoring the window
    BreakOrigin m_nextOrigin = BreakOrigin::Restore;
    bool m_paused = false;
    qint64 m_pauseSince = 0; // UTC seconds since the epoch
    qint64 m_pauseUntil = 0; // UTC seconds since the epoch; 0 until resumed
    // Both clocks when the pause was last looked at, in ms.
    qint64 m_pauseSeenAtMs = 0;
    qint64 m_pauseSeenMonotonic = 0;
    int m_holds = 0;
    QString m_heldBy;
    bool m_holding = false;
    qint64 m_dueSince = 0;      // ms since the epoch, when the held prompt came due
    qint64 m_nextBusyCheck = 0; // ms since the epoch
    qint64 m_typingSince = -1;  // ms since the epoch, -1 while no typing wait runs
    QString m_waitReason;
    bool m_countedAway = false;
    bool m_away = false; // idle for the natural-break length; the return takes a base
    // The last idle answer while the user was here, and when (ms since the epoch; -1 none).
    qint64 m_idleAskedAt = -1;
    qint64 m_idleAnswer = 0;
    // The two clocks at the last tick or base, to tell a jump the monotonic clock did not see.
    qint64 m_lastWallMs = 0;
    qint64 m_lastMonotonicMs = 0;
    QDateTime m_sleepSeen;        // the start of the last suspend already acted on
    qint64 m_presentAskedAt = -1; // ms since the epoch; -1 not asked
    qint64 m_busyPreparedAt = -1; // ms since the epoch of the last prepare(); -1 none
    QString m_presentReason;
};
