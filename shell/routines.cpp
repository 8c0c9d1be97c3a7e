/*
 * Shared helpers for clock readings, directories, system sounds and tracing. The time functions
 * take the moment as an argument, so one reading can serve several of them. SecondsNow() goes
 * through text: TimeWithAmPm() adds the suffix and Time2Num() reads it back.
 */
#include "shell/routines.h"

#include "shell/globals.h"
#include "shell/numbers.h"
#include "shell/qpro.h"

#include <QLoggingCategory>
#include <QStandardPaths>

// The category is enabled from debug level up, which leaves DebugMode to decide whether Trace()
// writes.
Q_LOGGING_CATEGORY(lcTrace, "kinetra.trace", QtDebugMsg)

qint64 Today(const QDateTime &now)
{
    return Date2Num(now.date());
}

int32_t SecondsNow(const QDateTime &now)
{
    return Time2Num(TimeWithAmPm(now.time().toString(QStringLiteral("HH:mm:ss"))));
}

namespace {
QString withSlash(QString dir)
{
    // Lets callers append a file name directly, without doubling a slash already there.
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir;
}
} // namespace

QString WindowsDir()
{
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

QString SystemDir()
{
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

int16_t WinVersion()
{
    // The modern desktop answers like Windows 3.10, so the active-window calls are taken.
    return 310;
}

bool IsWindows95()
{
    // False as long as WinVersion() answers 310.
    return WinVersion() == 395;
}

// True means the sound was handed to play(), not that it was heard. No sound card, a blank name or
// a missing ".wav" file gives false.
bool PlaySystemSound(ISound &sound, const QString &name)
{
    if (sound.outputDevices() == 0)
        return false;
    if (CSNULL(name))
        return false;
    if (name.toLower().contains(u".wav") && !Exist(name))
        return false;
    sound.play(name);
    return true;
}

QString TimeWithAmPm(const QString &time24)
{
    const int hour = IniInteger(time24.left(2));
    return time24 + (hour >= 12 ? QStringLiteral("pm") : QStringLiteral("am"));
}

// With base 1000 and wait 60 this is false at 1060 and true from 1061.
bool IsTimeUp(const QDateTime &now, qint64 base, int32_t wait)
{
    // A 64-bit sum: a wait near the 32-bit limit must not wrap into the past.
    return base + wait < now.toSecsSinceEpoch();
}

QString TwoDigits(int16_t value)
{
    return (value < 10 ? QStringLiteral("0") : QString()) + QString::number(value);
}

void Trace(const QString &text)
{
    if (DebugMode)
        qCDebug(lcTrace).noquote() << text;
}

void Trace(const QString &text, qint64 number)
{
    // Tested here too, so the joined text is not built when tracing is off.
    if (DebugMode)
        Trace(text + SignedText(number));
}
