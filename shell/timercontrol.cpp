#include "shell/timercontrol.h"

#include <QPointer>

TimerControl::TimerControl(QObject *parent) : QObject(parent)
{
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TimerControl::onTimeout);
}

void TimerControl::setInterval(int ms)
{
    m_interval = qMax(0, ms);
    restart();
}

void TimerControl::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    restart();
}

void TimerControl::restart()
{
    if (m_enabled && m_interval > 0)
        m_timer.start(m_interval);
    else
        m_timer.stop();
}

void TimerControl::onTimeout()
{
    // The timeout of a tick that is still running is dropped, not queued: the
    // handler may be waiting in a nested event loop.
    if (m_inTick)
        return;
    m_inTick = true;
    QPointer<TimerControl> self(this);
    emit tick();
    if (self)
        m_inTick = false;
}
