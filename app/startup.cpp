/*
 * Brings the program from its command line to the point where the event loop can take over. The
 * single-instance claim comes first, then paths and settings, the exercise list, the display
 * check, and last the main window with its start choice. What is learned on the way goes into
 * program-wide variables such as DebugMode, StartupMode and IniPath, while windows are reached
 * through IStartupForms. An exit code of 0 or 1 ends the run early, and -1 lets it go on.
 */
#include "app/startup.h"

#include "app/singleinstance.h"
#include "content/animation.h"
#include "content/catalogue.h"
#include "content/convertdat.h"
#include "content/programstate.h"
#include "shell/desktopsettings.h"
#include "shell/error.h"
#include "shell/globals.h"
#include "shell/routines.h"
#include "shell/settings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>
#include <unistd.h>

bool CheckDisplay(const IDisplay &display, IMessages &messages)
{
    // Colour depth is bits per pixel times planes: 4 bits on 1 plane gives 4 and is refused, 8 on
    // 1 gives 8 and passes.
    if (display.bitsPerPixel() * display.planes() < 8) {
        messages.show(
            QCoreApplication::translate("Startup", "A 256 color display is recommended for using Kinetra."),
            MessageIcon::Information);
        return false;
    }
    return true;
}

namespace {
struct CursorGuard
{
    // Qt stacks override cursors, so each set() needs exactly one restore(); the flag makes
    // further restores harmless, the destructor's included.
    bool active = false;
    void set()
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        active = true;
    }
    void restore()
    {
        if (active)
            QApplication::restoreOverrideCursor();
        active = false;
    }
    ~CursorGuard() { restore(); }
};
} // namespace

int Startup(const StartupOptions &options, const Services &services, IStartupForms &forms)
{
    CursorGuard cursor;
    try {
        // The instance outlives the routine: it keeps the socket open for later copies.
        auto *instance = new SingleInstance(options.instanceDirectory, qApp);
        if (!instance->claim())
            return 0;
        // Only now is this the user's one running copy: a temporary animation file
        // still there is an earlier run's (a crash, a kill).
        RemoveStaleAnimationFiles(HelperTempDir(), {AniTempFile});
        // The lambda keeps a reference, so forms must outlive every activation that can still
        // arrive.
        QObject::connect(instance, &SingleInstance::activationRequested, qApp,
                         [&forms] { forms.activationRequested(); });
        forms.serveRequests(*instance);

        cursor.set();
        ResetProgramState();
        const QString line = options.arguments.join(u' ').toUpper();
        // Upper-casing lets "-startup" match too, and a match anywhere in the joined line is
        // enough.
        DebugMode = line.contains(u"-QWM");
        StartupMode = line.contains(u"-STARTUP");
        UsePaths(options.paths);
        if (WriteDir != ProgramDir)
            QDir().mkpath(WriteDir);
        IniPath = WindowsDir() + INI_NAME;
        QDir().mkpath(WindowsDir());

        try {
            LoadSettings();
        } catch (const std::exception &) {
            // Unreadable settings leave the defaults.
        }
        LoadDesktopSettings();

        if (LoadStretchList() == 0) {
            cursor.restore();
            PlaySystemSound(*services.sound, QStringLiteral("SystemHand"));
            services.messages->show(
                QCoreApplication::translate("Startup", "There are no stretches on the disk."),
                MessageIcon::Stop);
            return 1;
        }

        // An automatic start skips both the display check and the start form, and goes straight to
        // waiting minimised.
        if (!StartupMode) {
            cursor.restore();
            if (!CheckDisplay(*services.display, *services.messages))
                return 1;
            cursor.set();
        }

        forms.loadMainWindow();
        cursor.restore();
        PromptChoice = StartChoice::Wait;

        const int16_t choice = StartupMode ? int16_t(StartChoice::Wait) : forms.showStartForm();
        // A start that fails here ends with 0, not 1.
        if (choice == StartChoice::BeginNow) {
            NextTimerArmed = true;
            if (!forms.beginNow())
                return 0;
        } else {
            forms.waitMinimised();
        }
        PromptChoice = Answer::Closed;
        return -1;
    } catch (const std::exception &e) {
        // Does nothing when the failure came before the wait cursor was set.
        cursor.restore();
        //: A message box: %1 is what went wrong
        services.messages->show(QCoreApplication::translate("Startup", "Error at Start Up %1")
                                    .arg(QString::fromStdString(e.what())),
                                MessageIcon::Exclamation);
        return 1;
    }
}
