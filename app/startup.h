// The start-up routine: runs once, top to bottom, before any window is visible.
#pragma once

#include "app/programlocation.h"

#include "shell/services.h"

#include <QStringList>

class SingleInstance;

// What the start-up needs of the forms: loading the main window, the start form,
// and the two ways of beginning.
class IStartupForms
{
public:
    virtual ~IStartupForms() = default;
    virtual void loadMainWindow() = 0;
    // The start form, shown modally; returns its choice (StartChoice).
    virtual int16_t showStartForm() = 0;
    // Shows the main window and the first exercise; false when none could be loaded.
    virtual bool beginNow() = 0;
    virtual void waitMinimised() = 0;
    // A second copy of the program was started.
    virtual void activationRequested() = 0;
    // This copy runs: the command line's requests on its socket are the forms' to answer.
    virtual void serveRequests(SingleInstance &instance) { (void)instance; }
};

struct StartupOptions
{
    QStringList arguments;     // the command line after the program name
    ProgramPaths paths;        // the program's own files, where it writes, the user's exercises
    QString instanceDirectory; // where the single-instance socket lives; empty for the per-user default
};

// Returns -1 when the program goes on in the event loop, else the exit code.
int Startup(const StartupOptions &options, const Services &services, IStartupForms &forms);

bool CheckDisplay(const IDisplay &display, IMessages &messages);
