// The desktop's reasons for a due prompt to wait: a fullscreen window, the desktop's
// own do-not-disturb, a camera or a microphone in use. Each source is asked only when
// a prompt is due and answers "not busy" where its part of the desktop is missing.
#pragma once

#include "shell/services.h"

#include <QDBusConnection>
#include <QString>
#include <memory>
#include <vector>

// A process of the user holds a device open: the links in <procRoot>/<pid>/fd that
// match deviceGlob ("/dev/video*"). Only the user's own processes can be read.
class CameraInUse final : public IBusy
{
public:
    explicit CameraInUse(const QString &procRoot = QStringLiteral("/proc"),
                         const QString &deviceGlob = QStringLiteral("/dev/video*"));
    QString busyReason() const override;

private:
    QByteArray m_procRoot;
    QByteArray m_glob;
};

// org.freedesktop.Notifications' Inhibited property, where the desktop offers it.
class NotificationsInhibited final : public IBusy
{
public:
    static constexpr int TimeoutMs = 300;
    explicit NotificationsInhibited(QDBusConnection bus);
    QString busyReason() const override;

private:
    QDBusConnection m_bus;
};

// An active capture stream on the sound server (PulseAudio or PipeWire's pulse
// server). libpulse is opened at the first question, not at start-up.
class MicrophoneInUse final : public IBusy
{
public:
    static constexpr int TimeoutMs = 500;
    QString busyReason() const override;
};

// The active window is fullscreen (X11, EWMH).
class FullscreenWindow final : public IBusy
{
public:
    QString busyReason() const override;
};

// The first reason of its sources, in order.
class AnyBusy final : public IBusy
{
public:
    explicit AnyBusy(std::vector<std::unique_ptr<IBusy>> sources) : m_sources(std::move(sources)) {}
    QString busyReason() const override;

private:
    std::vector<std::unique_ptr<IBusy>> m_sources;
};

std::unique_ptr<IBusy> CreateDesktopBusy();
