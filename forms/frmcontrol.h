// The break prompt: begin now, delay one or five minutes, or cancel this break.
// It leaves its answer in PromptChoice and closes itself after a minute unanswered.
#pragma once

#include "shell/services.h"

#include <QDialog>
#include <functional>
#include <map>

class QLabel;
class QPushButton;
class TimerControl;

class frmControl : public QDialog
{
    Q_OBJECT

public:
    static constexpr int UnloadIntervalMs = 60000;
    static constexpr int16_t NoAnswer = 7;
    // For this long after it is shown the prompt takes no keys: they were typed for
    // the window the user was working in.
    static constexpr qint64 KeyGraceMs = 1000;

    // A monotonic reading in milliseconds; the steady clock unless a test gives its own.
    using MonotonicClock = std::function<qint64()>;

    // tmrNext is the main window's pacing timer, switched off whenever the prompt is activated.
    frmControl(IDesktop &desktop, TimerControl *tmrNext, QWidget *parent = nullptr,
               MonotonicClock clock = MonotonicClock());
    ~frmControl() override;

    QLabel *Image1;
    // By index, which is also the choice code: 1 begin, 3 one minute, 4 five minutes, 6 cancel.
    std::map<int, QPushButton *> cmdDelay;
    TimerControl *tmrUnload;

    // The activate event: stops the main window's pacing and brings the prompt to the front.
    void Activate();

    void done(int result) override;

    // False until KeyGraceMs after the prompt was shown.
    bool takesKeys() const;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Finish(int16_t choice);
    void Unload();

    IDesktop &m_desktop;
    TimerControl *m_tmrNext;
    bool m_loaded = false;
    MonotonicClock m_clock;
    qint64 m_shownAtMs = -1;
};
