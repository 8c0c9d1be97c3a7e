/*
 * Moves the [Desktop] section of the INI file into DesktopSettings and PauseSetting values and
 * back. Reading goes through readFrom and readPause, which turn missing or unusable text into
 * defaults or no pause, so a bad value never stops a load. Both save functions load the file
 * afresh, compare what it gives with what is wanted, and write only on a difference, so edits made
 * to the file meanwhile are kept. Loading or saving the settings also replaces gDesktop; the pause
 * functions leave it alone.
 */
#include "shell/desktopsettings.h"

#include "shell/error.h"
#include "shell/globals.h"
#include "shell/inifile.h"
#include "shell/numbers.h"
#include "shell/routines.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>

namespace {
const QString Desktop = QStringLiteral("Desktop");

QString yesNo(bool value)
{
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

// A hand-edited value the program cannot take as written is not used silently:
// diagnostic mode says so when the settings are loaded.
void traceNotUsed(bool trace, const QString &key, const QString &value, const QString &why,
                  const QString &used)
{
    if (trace)
        Trace(QStringLiteral("[Desktop] %1=%2 %3, %4 used").arg(key, value, why, used));
}

// The whole word: Yes or No in any case, or true/false and 1/0 as people write them.
bool readBool(const IniFile &ini, const QString &key, bool defaultValue, bool trace)
{
    const auto v = ini.value(Desktop, key);
    // A missing key takes the default silently. A key that is there with nothing after the '='
    // goes on, matches none of the words and is traced.
    if (!v)
        return defaultValue;
    const QString word = v->trimmed();
    const auto is = [&word](std::initializer_list<const char16_t *> words) {
        return std::any_of(words.begin(), words.end(), [&word](const char16_t *w) {
            return word.compare(QStringView(w), Qt::CaseInsensitive) == 0;
        });
    };
    if (is({u"Yes", u"true", u"1"}))
        return true;
    if (is({u"No", u"false", u"0"}))
        return false;
    traceNotUsed(trace, key, *v, QStringLiteral("is not understood"), yesNo(defaultValue));
    return defaultValue;
}

// The whole leading number, brought within low … high.
int16_t readNumber(const IniFile &ini, const QString &key, int16_t defaultValue, int16_t low, int16_t high,
                   bool trace)
{
    const auto v = ini.value(Desktop, key);
    if (!v)
        return defaultValue;
    // A digit is required first because IniInt16 gives 0 for text without one: "abc" would then be
    // brought up to 1 minute instead of taking the default.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?\\d"));
    if (!number.match(*v).hasMatch()) {
        traceNotUsed(trace, key, *v, QStringLiteral("is not understood"), QString::number(defaultValue));
        return defaultValue;
    }
    // Two limits apply in turn: 99999 minutes becomes 32767 in IniInt16 and 999 here, and 0
    // becomes 1. Text after the digits is dropped without a trace, so "12 min" is simply 12.
    const int16_t read = IniInt16(*v);
    const int16_t value = std::clamp<int16_t>(read, low, high);
    if (value != read)
        traceNotUsed(trace, key, *v, QStringLiteral("is outside %1 to %2").arg(low).arg(high),
                     QString::number(value));
    return value;
}

// Minutes, within what the preferences allow.
int16_t readMinutes(const IniFile &ini, const QString &key, int16_t defaultValue, bool trace)
{
    return readNumber(ini, key, defaultValue, 1, DesktopMinutesLimit, trace);
}

DesktopSettings readFrom(const IniFile &ini, bool trace)
{
    // An untouched object supplies the defaults, so they are stated only in the struct's own
    // initialisers.
    const DesktopSettings d;
    DesktopSettings s;
    s.NaturalBreaks = readBool(ini, QStringLiteral("NaturalBreaks"), d.NaturalBreaks, trace);
    s.NaturalBreakMinutes =
        readMinutes(ini, QStringLiteral("NaturalBreakMinutes"), d.NaturalBreakMinutes, trace);
    s.DoNotDisturb = readBool(ini, QStringLiteral("DoNotDisturb"), d.DoNotDisturb, trace);
    s.DoNotDisturbMaxMinutes =
        readMinutes(ini, QStringLiteral("DoNotDisturbMaxMinutes"), d.DoNotDisturbMaxMinutes, trace);
    s.NoPromptAtWake = readBool(ini, QStringLiteral("NoPromptAtWake"), d.NoPromptAtWake, trace);
    s.NoticeBeforeBreakSeconds = readNumber(ini, QStringLiteral("NoticeBeforeBreakSeconds"),
                                            d.NoticeBeforeBreakSeconds, 0, NoticeSecondsLimit, trace);
    return s;
}
} // namespace

DesktopSettings ReadDesktopSettings(const QString &path)
{
    return readFrom(IniFile::load(path), false);
}

void LoadDesktopSettings()
{
    gDesktop = readFrom(IniFile::load(IniPath), true);
}

void SaveDesktopSettings(const DesktopSettings &settings)
{
    bool readable = true;
    IniFile ini = IniFile::load(IniPath, &readable);
    // Never replace a file whose other contents could not be read.
    if (!readable)
        throw KinetraError(
            QCoreApplication::translate("Settings", "Could not read the settings file %1").arg(IniPath));
    // The comparison is with what the file gives, not with gDesktop. A line of 5000 minutes reads
    // as 999, so saving 999 is no change and the line stays as typed; likewise a missing key is
    // not added for a default value.
    const DesktopSettings now = readFrom(ini, false);
    bool changed = false;
    const auto put = [&](bool differs, const QString &key, const QString &value) {
        if (differs) {
            ini.setValue(Desktop, key, value);
            changed = true;
        }
    };
    put(settings.NaturalBreaks != now.NaturalBreaks, QStringLiteral("NaturalBreaks"),
        yesNo(settings.NaturalBreaks));
    put(settings.NaturalBreakMinutes != now.NaturalBreakMinutes, QStringLiteral("NaturalBreakMinutes"),
        QString::number(settings.NaturalBreakMinutes));
    put(settings.DoNotDisturb != now.DoNotDisturb, QStringLiteral("DoNotDisturb"),
        yesNo(settings.DoNotDisturb));
    put(settings.DoNotDisturbMaxMinutes != now.DoNotDisturbMaxMinutes,
        QStringLiteral("DoNotDisturbMaxMinutes"), QString::number(settings.DoNotDisturbMaxMinutes));
    put(settings.NoPromptAtWake != now.NoPromptAtWake, QStringLiteral("NoPromptAtWake"),
        yesNo(settings.NoPromptAtWake));
    put(settings.NoticeBeforeBreakSeconds != now.NoticeBeforeBreakSeconds,
        QStringLiteral("NoticeBeforeBreakSeconds"), QString::number(settings.NoticeBeforeBreakSeconds));
    if (changed)
        ini.save(IniPath);
    // Comes after the save on purpose: when that throws, the running program keeps its former
    // settings.
    gDesktop = settings;
}

namespace {
const QString PausedSinceKey = QStringLiteral("PausedSince");
const QString PausedUntilKey = QStringLiteral("PausedUntil");
const QString UntilResumed = QStringLiteral("Resume");

// Qt::UTC makes the text end in "Z"; 0 gives "1970-01-01T00:00:00Z".
QString utcText(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODate);
}

// Qt takes an ISO time without "Z" or an offset as local time, so the suffix utcText writes is
// what brings the same seconds back.
std::optional<qint64> utcSeconds(const QString &text)
{
    const QDateTime t = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    if (!t.isValid())
        return std::nullopt;
    return t.toSecsSinceEpoch();
}

// Both keys must make sense together, or there is no pause at all: a readable start, and an end
// that is either the word or a time later than the start. The clock is not asked, so a pause whose
// end has already passed still comes back as paused; comparing it with the present is the caller's
// part.
PauseSetting readPause(const IniFile &ini)
{
    const QString since = ini.value(Desktop, PausedSinceKey).value_or(QString());
    const QString until = ini.value(Desktop, PausedUntilKey).value_or(QString()).trimmed();
    const std::optional<qint64> began = utcSeconds(since);
    if (!began)
        return {};
    // Tested before the text is read as a time, which it is not. The 0 stored here is the mark for
    // "no end", not a moment.
    if (until.compare(UntilResumed, Qt::CaseInsensitive) == 0)
        return PauseSetting{true, *began, 0};
    const std::optional<qint64> ends = utcSeconds(until);
    if (!ends || *ends <= *began)
        return {};
    return PauseSetting{true, *began, *ends};
}
} // namespace

PauseSetting ReadPauseSetting()
{
    return readPause(IniFile::load(IniPath));
}

void SavePauseSetting(const PauseSetting &pause)
{
    bool readable = true;
    IniFile ini = IniFile::load(IniPath, &readable);
    if (!readable)
        throw KinetraError(
            QCoreApplication::translate("Settings", "Could not read the settings file %1").arg(IniPath));
    // Times left over in a value that is not paused are dropped, so that it equals the empty
    // setting readPause gives for no pause and the comparison below holds.
    const PauseSetting wanted = pause.paused ? pause : PauseSetting{};
    if (readPause(ini) == wanted)
        return;
    // Ending a pause empties the keys rather than removing their lines, as IniFile has no removal.
    // An empty start is no valid time, so readPause then finds no pause.
    ini.setValue(Desktop, PausedSinceKey, wanted.paused ? utcText(wanted.since) : QString());
    ini.setValue(Desktop, PausedUntilKey,
                 !wanted.paused      ? QString()
                 : wanted.until == 0 ? UntilResumed
                                     : utcText(wanted.until));
    ini.save(IniPath);
}
