// Start at log-in: a desktop entry in the user's autostart directory that starts
// Kinetra minimised. The file is the state; nothing else remembers it.
#pragma once

#include <QString>

// $XDG_CONFIG_HOME/autostart/kinetra.desktop, else ~/.config/autostart/kinetra.desktop.
QString AutostartPath();

// True when the entry is there and not switched off inside (Hidden=true, or the
// session settings' X-GNOME-Autostart-enabled=false).
bool AutostartEnabled();

// Writes the entry, starting program with "-STARTUP", or removes it. Throws
// KinetraError when the file cannot be written or removed, or when no entry can
// start program (a '%' or a control character in its path).
void SetAutostart(bool enabled, const QString &program);

// The entry's text, and one argument of its Exec line quoted as desktop entries
// want it (the value's own escapes included).
QByteArray AutostartEntry(const QString &program);
QString DesktopExecArgument(const QString &argument);
