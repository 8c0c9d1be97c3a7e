// Whether the desktop shows status icons: a StatusNotifierWatcher with a host on the
// session bus, or an XEmbed system tray on the X screen. A panel that starts after
// the program (both started at log-in) is seen when its watcher comes onto the bus,
// or when its tray announces itself to the X screen.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>

class QDBusServiceWatcher;

class TrayHostWatch final : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    explicit TrayHostWatch(QObject *parent = nullptr);
    ~TrayHostWatch() override;

    // Asks the bus and the X server now.
    bool present() const;
    // Watches the session bus and the X screen, without polling, until a host is there;
    // then appeared().
    void watch();

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    void appeared();

private slots:
    void check();

private:
    void stopWatching();

    QDBusServiceWatcher *m_names = nullptr;
    bool m_listening = false;
    // The X screen's root, its event mask before ours, and the atoms of the announcement.
    bool m_watchingX = false;
    uint32_t m_root = 0;
    uint32_t m_rootMask = 0;
    uint32_t m_manager = 0;
    uint32_t m_selection = 0;
};
