#include "app/breaknotice.h"

#include "cycle/breakcycle.h"
#include "platform/notifications.h"
#include "shell/routines.h"

BreakNotice::BreakNotice(BreakCycle &cycle, std::optional<QDBusConnection> bus, QObject *parent)
    : QObject(parent), m_cycle(cycle), m_bus(std::move(bus))
{
    connect(&cycle, &BreakCycle::breakSoon, this, &BreakNotice::breakSoon);
    // The prompt is told of just before it counts as open: looked at again from the event
    // loop, which the open prompt runs.
    connect(&cycle, &BreakCycle::stateChanged, this, &BreakNotice::cycleChanged);
    connect(&cycle, &BreakCycle::stateChanged, this, &BreakNotice::cycleChanged, Qt::QueuedConnection);
    connect(&cycle, &BreakCycle::progressed, this, &BreakNotice::cycleChanged);
}

BreakNotice::~BreakNotice() = default;

void BreakNotice::breakSoon(int secondsLeft)
{
    if (!m_notice) {
        m_notice = std::make_unique<DesktopNotice>(m_bus ? *m_bus : QDBusConnection::sessionBus());
        connect(m_notice.get(), &DesktopNotice::delayChosen, this, [this] {
            if (const QString why = m_cycle.DelayNextBreak(5); !why.isEmpty())
                Trace(QStringLiteral("notice: no delay: ") + why);
        });
        connect(m_notice.get(), &DesktopNotice::skipChosen, this, [this] {
            if (const QString why = m_cycle.SkipNextBreak(); !why.isEmpty())
                Trace(QStringLiteral("notice: no skip: ") + why);
        });
    }
    m_dueAt = m_cycle.nextBreakDue();
    m_notice->show(secondsLeft);
}

void BreakNotice::cycleChanged()
{
    if (!m_dueAt.isValid())
        return;
    // The prompt opened, or the wait the notice told of is no longer the one that runs.
    if (m_cycle.state() == BreakCycle::State::Waiting && m_cycle.nextBreakDue() == m_dueAt)
        return;
    m_dueAt = QDateTime();
    m_notice->close();
}
