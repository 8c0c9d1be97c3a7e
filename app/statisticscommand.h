// What the command line asks for before any window is needed: --help, and
// --statistics, which prints what the answer log says and ends without a display.
#pragma once

#include "shell/services.h"

#include <QStringList>
#include <cstdio>
#include <optional>

struct ProgramPaths;

// The exit code when the command line is answered here; nothing when the
// program runs as usual, and for --statistics --window (see below). The printed
// statistics end today by the clock.
std::optional<int> RunCommandLine(int argc, char *argv[], const IClock &clock);
// What --help prints: every switch, the commands to the running copy too.
void PrintUsage(std::FILE *to);

// What is left for the program with its windows: --version prints the version (0); a
// switch it does not know is refused with a line naming --help (2); without a display
// to open, it says so (1). Nothing when the program may start. -STARTUP and -QWM are
// read as ever, by the start-up.
std::optional<int> CheckProgramSwitches(const QStringList &arguments);

// --statistics --window: the statistics window alone, needing a display.
bool StatisticsWindowAsked(const QStringList &arguments);
// Shows it until it is closed; the exit code.
int ShowStatisticsAlone(const ProgramPaths &paths, const Services &services);
