// The services the program reaches the desktop through. Each has a real
// implementation and a fake beside the tests.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

using WindowHandle = quint64; // opaque window id of the desktop service, 0 for none

class IClock
{
public:
    virtual ~IClock() = default;
    // Local date and time, milliseconds kept.
    virtual QDateTime now() const = 0;
};

class ISound
{
public:
    virtual ~ISound() = default;
    // Number of audio output devices; 0 means no sound can be played.
    virtual int outputDevices() const = 0;
    // Plays a system sound name or a ".wav" file without waiting.
    virtual void play(const QString &nameOrFile) = 0;
    virtual void beep() = 0;
};

class IDesktop
{
public:
    virtual ~IDesktop() = default;
    virtual WindowHandle activeWindow() const = 0;
    virtual void activate(WindowHandle window) = 0;
    virtual void bringToTop(WindowHandle window) = 0;
};

class IDisplay
{
public:
    virtual ~IDisplay() = default;
    virtual int bitsPerPixel() const = 0;
    virtual int planes() const = 0;
};

enum class MessageIcon
{
    Stop,
    Exclamation,
    Information
};

class IMessages
{
public:
    virtual ~IMessages() = default;
    // A message box with the program's title as caption; returns when the user has closed it.
    virtual void show(const QString &text, MessageIcon icon) = 0;
};

class SystemClock final : public IClock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// The services one run of the program uses; owned by the start-up routine.
struct Services
{
    IClock *clock = nullptr;
    ISound *sound = nullptr;
    IDesktop *desktop = nullptr;
    IDisplay *display = nullptr;
    IMessages *messages = nullptr;
};

// Today's day number, the time of day in whole seconds (through TimeWithAmPm and
// Time2Num, as the schedule and the log read it), and the seconds-since-midnight
// timer with fractions used to time one exercise.
int16_t Today(const IClock &clock);
int32_t SecondsNow(const IClock &clock);
double Timer(const IClock &clock);
