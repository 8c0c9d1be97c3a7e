#include "shell/desktopsettings.h"

#include "shell/error.h"
#include "shell/globals.h"
#include "shell/inifile.h"

#include <QRegularExpression>

namespace {
const QString Desktop = QStringLiteral("Desktop");

// Yes and No as the [Setup] flags write them; anything else is not a choice of the user's.
bool readBool(const IniFile &ini, const QString &key, bool defaultValue)
{
    const auto v = ini.value(Desktop, key);
    if (!v)
        return defaultValue;
    const QString head = v->trimmed().left(3).toUpper();
    if (head == u"YES")
        return true;
    if (head == u"NO")
        return false;
    return defaultValue;
}

int16_t readMinutes(const IniFile &ini, const QString &key, int16_t defaultValue)
{
    const auto v = ini.value(Desktop, key);
    if (!v)
        return defaultValue;
    static const QRegularExpression number(QStringLiteral("^\\s*\\+?(\\d{1,4})"));
    const auto match = number.match(*v);
    if (!match.hasMatch())
        return defaultValue;
    const int minutes = match.captured(1).toInt();
    return minutes >= 1 && minutes <= DesktopMinutesLimit ? int16_t(minutes) : defaultValue;
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

DesktopSettings readFrom(const IniFile &ini)
{
    const DesktopSettings d;
    DesktopSettings s;
    s.NaturalBreaks = readBool(ini, QStringLiteral("NaturalBreaks"), d.NaturalBreaks);
    s.NaturalBreakMinutes = readMinutes(ini, QStringLiteral("NaturalBreakMinutes"), d.NaturalBreakMinutes);
    s.DoNotDisturb = readBool(ini, QStringLiteral("DoNotDisturb"), d.DoNotDisturb);
    s.DoNotDisturbMaxMinutes =
        readMinutes(ini, QStringLiteral("DoNotDisturbMaxMinutes"), d.DoNotDisturbMaxMinutes);
    s.NoPromptAtWake = readBool(ini, QStringLiteral("NoPromptAtWake"), d.NoPromptAtWake);
    return s;
}
} // namespace

DesktopSettings ReadDesktopSettings(const QString &path)
{
    return readFrom(IniFile::load(path));
}

void LoadDesktopSettings()
{
    gDesktop = ReadDesktopSettings(IniPath);
}

void SaveDesktopSettings(const DesktopSettings &settings)
{
    bool readable = true;
    IniFile ini = IniFile::load(IniPath, &readable);
    // Never replace a file whose other contents could not be read.
    if (!readable)
        throw KinetraError(QStringLiteral("Could not read the settings file %1").arg(IniPath));
    const DesktopSettings now = readFrom(ini);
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
    if (changed)
        ini.save(IniPath);
    gDesktop = settings;
}
