#include "shell/autostart.h"

#include "shell/atomicfile.h"
#include "shell/error.h"
#include "shell/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace {

const QString EntryName = QStringLiteral("kinetra.desktop");
//: The comment of the log-in (autostart) entry, which a session's settings list
constexpr const char *AutostartComment =
    QT_TRANSLATE_NOOP("Autostart", "Reminds you to take a stretching break");

// The value of key in the [Desktop Entry] group, trimmed; empty when missing.
QString entryValue(const QByteArray &text, const QByteArray &key)
{
    bool inEntry = false;
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        if (!inEntry)
            continue;
        const int eq = line.indexOf('=');
        if (eq > 0 && line.left(eq).trimmed() == key)
            return QString::fromUtf8(line.mid(eq + 1).trimmed());
    }
    return {};
}

// Why no entry can start program; empty when one can. Sessions (GLib's launcher for
// one) look the program up by its name as written, before a doubled '%' is undone,
// so a '%' in it cannot be written. Control characters are refused too: the
// line-based file holds them at best as escapes, which sessions need not read alike.
QString unwritable(const QString &program)
{
    const auto entryCannotHold = [](const char *what) {
        return QCoreApplication::translate("Autostart", "a log-in entry cannot hold a path with %1")
            .arg(QCoreApplication::translate("Autostart", what));
    };
    for (QChar c : program) {
        if (c == u'\r')
            return entryCannotHold(QT_TRANSLATE_NOOP("Autostart", "a carriage return"));
        if (c == u'\n')
            return entryCannotHold(QT_TRANSLATE_NOOP("Autostart", "a line break"));
        if (c.category() == QChar::Other_Control)
            return entryCannotHold(QT_TRANSLATE_NOOP("Autostart", "a control character"));
    }
    if (program.contains(u'%'))
        return QCoreApplication::translate(
            "Autostart", "desktop sessions do not find a program whose path holds a percent sign (%)");
    return {};
}

// text as the value of a string key: a backslash, a line break and a tab escaped.
QString stringValue(const QString &text)
{
    QString value;
    for (QChar c : text) {
        if (c == u'\\')
            value += QStringLiteral("\\\\");
        else if (c == u'\n')
            value += QStringLiteral("\\n");
        else if (c == u'\t')
            value += QStringLiteral("\\t");
        else
            value += c;
    }
    return value;
}

} // namespace

QString AutostartPath()
{
    // GenericConfigLocation is $XDG_CONFIG_HOME when set and absolute, else ~/.config.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("autostart/") + EntryName);
}

bool AutostartEnabled()
{
    QFile file(AutostartPath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.read(64 * 1024);
    if (entryValue(text, "Hidden").compare(u"true", Qt::CaseInsensitive) == 0)
        return false;
    return entryValue(text, "X-GNOME-Autostart-enabled").compare(u"false", Qt::CaseInsensitive) != 0;
}

QString DesktopExecArgument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString arg = argument;
    // A field code is a '%' followed by a letter; a literal one is doubled.
    arg.replace(u'%', QStringLiteral("%%"));
    if (std::any_of(arg.cbegin(), arg.cend(), [](QChar c) { return reserved.contains(c); })) {
        QString quoted;
        for (QChar c : arg) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                quoted += u'\\';
            quoted += c;
        }
        arg = u'"' + quoted + u'"';
    }
    // The Exec value is a string value too, whose own escapes come on top of the quoting.
    return stringValue(arg);
}

QByteArray AutostartEntry(const QString &program)
{
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=Kinetra\n"
                                  "Comment=Reminds you to take a stretching break\n");
    // The session lists the entry by its comment: in the user's language too, when the
    // program speaks it (the name is the program's own in every language).
    const QString language = TranslatedLanguage();
    if (!language.isEmpty())
        text += QStringLiteral("Comment[%1]=").arg(language) +
                stringValue(QCoreApplication::translate("Autostart", AutostartComment)) + u'\n';
    text += QStringLiteral("Icon=kinetra\n");
    text += QStringLiteral("Exec=") + DesktopExecArgument(program) + QStringLiteral(" -STARTUP\n");
    // TryExec is a plain path, not a command line: no quoting, only the string escapes. A
    // session skips the entry once the program is gone (the package removed, the build
    // tree deleted) instead of failing to start it at every log-in.
    text += QStringLiteral("TryExec=") + stringValue(program) + u'\n';
    text += QStringLiteral("Terminal=false\n"
                           "X-GNOME-Autostart-enabled=true\n");
    return text.toUtf8();
}

void SetAutostart(bool enabled, const QString &program)
{
    const QString path = AutostartPath();
    if (!enabled) {
        QFile file(path);
        if (file.exists() && !file.remove())
            throw KinetraError(
                QCoreApplication::translate("Autostart", "Could not remove the log-in entry %1: %2")
                    .arg(path, file.errorString()));
        return;
    }
    if (const QString reason = unwritable(program); !reason.isEmpty()) {
        QString shown = program;
        for (QChar &c : shown)
            if (c.category() == QChar::Other_Control)
                c = u'?';
        throw KinetraError(
            QCoreApplication::translate(
                "Autostart",
                "Kinetra cannot start at log-in from %1: %2. Move Kinetra to a folder without one.")
                .arg(shown, reason));
    }
    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(dir))
        throw KinetraError(
            QCoreApplication::translate("Autostart", "Could not make the directory %1").arg(dir));
    WriteFileAtomically(path, AutostartEntry(program),
                        QCoreApplication::translate("Autostart", "log-in entry",
                                                    "named in \"Could not write the log-in entry <path>\""));
}
