// The help engine: one plain help window of the program showing an HTML help file.
#pragma once

#include <QString>

class QWidget;

constexpr int HELP_QUIT = 2;
constexpr int HELP_CONTENTS = 3;

// HELP_CONTENTS shows the file at path (trailing NULs ignored) from the top in the
// help window, titled "Kinetra Help", and returns true; a file that cannot be
// read returns false. HELP_QUIT closes the help window, and so do Esc and Ctrl+W in it.
// Links never leave the file and nothing is run. Other commands return false.
bool WinHelp(QWidget *owner, const QString &path, int command, int data);

// The open help window, or nullptr.
QWidget *HelpWindow();
