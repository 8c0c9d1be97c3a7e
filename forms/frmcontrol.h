// The break prompt: begin now, delay one or five minutes, or cancel this break.
// It leaves its answer in PromptChoice and closes itself after a minute unanswered.
#pragma once

#include "shell/services.h"

#include <QDialog>
#include <map>

class QLabel;
class QPushButton;
class TimerControl;

class frmControl : public QDialog
{
    Q_OBJECT

public:
    static constexpr int UnloadIntervalMs = 60000;
    // For this long after it is shown the prompt takes no keys: they were typed for
    // the window the user was working in.
    static constexpr qint64 KeyGraceMs = 1000;

    // The clock's monotonic reading times the first second without keys. With an idle
    // source, a user still typing when the prompt opens must first pause.
    frmControl(IDesktop &desktop, const IClock &clock, QWidget *parent = nullptr,
               const IIdleTime *idle = nullptr);
    ~frmControl() override;

    QLabel *Image1;
    // By index, which is also the answer (Answer::Begin, DelayOneMinute, DelayFiveMinutes, Cancel).
    std::map<int, QPushButton *> cmdDelay;
    TimerControl *tmrUnload;

    // The activate event: tells the main window (its pacing stops) and brings the prompt to the front.
    void Activate();

    // The result is the answer, and PromptChoice holds it too: exec() and PromptChoice agree.
    void done(int result) override;

    // False until KeyGraceMs after the prompt was shown; when the user was typing as it
    // opened, also until a pause in input of TypingPauseMs has been seen since.
    bool takesKeys() const;
    static constexpr qint64 TypingPauseMs = 2000;

signals:
    void activated();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Finish(int16_t choice);
    void Unload();

    IDesktop &m_desktop;
    const IClock &m_clock;
    bool m_loaded = false;
    qint64 m_shownAtMs = -1;
    const IIdleTime *m_idle;
    bool m_typingAtOpen = false;
    bool m_pauseSeen = false;
    qint64 m_lastKeyMs = -1; // the last key press the prompt ignored, or its opening
};
