// The command line's verbs to the running copy: --status [--json [--follow]],
// --pause WHEN, --resume, --skip and --stretch-now. They speak to it over the session
// bus (app/controlbus.h), need no display and never start a copy of their own.
// Exit codes: 0 done, 1 the running copy cannot act now (its reason on standard error),
// 2 a bad argument (the usage on standard error), 3 no copy running.
#pragma once

#include <QJsonObject>
#include <QStringList>
#include <QVariantMap>
#include <optional>

// The exit code when the arguments name a verb; nothing when they name none.
std::optional<int> RunControlCommand(int argc, char *argv[]);

// --status --json's line for the interface's properties: state, next_break and
// paused_until (ISO 8601 local time with its offset, or null; paused_until is "resume"
// while paused until resumed), seconds_to_break, stretch ({number, of, title,
// seconds_left} or null), and a panel's text, tooltip and class.
QJsonObject StatusJson(const QVariantMap &properties);

// A --pause argument: its seconds (0: until resumed, "forever"); -1 for "tomorrow";
// nothing when it is none of 30m, 1h, a plain number of minutes, tomorrow or forever.
std::optional<qint64> PauseSeconds(const QString &when);
