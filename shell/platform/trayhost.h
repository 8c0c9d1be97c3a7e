// Whether the desktop shows status icons: a StatusNotifierWatcher with a host on the
// session bus, or an XEmbed system tray on the X screen. A panel that starts after
// the program (both started at log-in) is seen when its watcher comes onto the bus.
#pragma once

#include <QObject>

class QDBusServiceWatcher;

class TrayHostWatch final : public QObject
{
    Q_OBJECT
public:
    explicit TrayHostWatch(QObject *parent = nullptr);

    // Asks the bus and the X server now.
    bool present() const;
    // Watches the session bus, without polling, until a host is there; then appeared().
    void watch();

signals:
    void appeared();

private slots:
    void check();

private:
    QDBusServiceWatcher *m_names = nullptr;
    bool m_listening = false;
};
