// The timer of the forms run time: an interval, an enabled switch and one tick
// handler. Unlike a bare QTimer it never nests: a tick that falls due while the
// handler is still running (waiting inside a nested event loop) is dropped.
#pragma once

#include <QObject>
#include <QTimer>

class TimerControl : public QObject
{
    Q_OBJECT

public:
    explicit TimerControl(QObject *parent = nullptr);

    // Milliseconds between ticks; 0 keeps the timer from ticking even when enabled.
    // Changing it while enabled starts the countdown over.
    void setInterval(int ms);
    int interval() const { return m_interval; }

    // Enabling an already enabled timer leaves its countdown alone.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // True while the tick handler runs.
    bool isInTick() const { return m_inTick; }

signals:
    void tick();

private:
    void restart();
    void onTimeout();

    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = false;
    bool m_inTick = false;
};
