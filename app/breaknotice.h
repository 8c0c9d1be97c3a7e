// The notice before a break on the desktop, joined to the break cycle: made at the
// cycle's first breakSoon (so none at all while NoticeBeforeBreakSeconds is 0), its
// buttons delay or skip the next break, and it goes when the prompt opens or the wait
// changes.
#pragma once

#include <QDBusConnection>
#include <QDateTime>
#include <QObject>
#include <memory>
#include <optional>

class BreakCycle;
class DesktopNotice;

class BreakNotice final : public QObject
{
    Q_OBJECT
public:
    // Without a bus given, the session bus, once there is a notice to show.
    explicit BreakNotice(BreakCycle &cycle, std::optional<QDBusConnection> bus = std::nullopt,
                         QObject *parent = nullptr);
    ~BreakNotice() override;

    // Null until the first notice.
    DesktopNotice *notice() const { return m_notice.get(); }

private:
    void breakSoon(int secondsLeft);
    void cycleChanged();

    BreakCycle &m_cycle;
    std::optional<QDBusConnection> m_bus;
    std::unique_ptr<DesktopNotice> m_notice;
    QDateTime m_dueAt; // the break the notice on show is for; invalid when none is
};
