#include "app/controlcommand.h"
#include "app/fontwarmup.h"
#include "app/programlocation.h"
#include "app/signalwatch.h"
#include "app/startup.h"
#include "app/startupforms.h"
#include "app/statisticscommand.h"
#include "app/translations.h"
#include "controls/messagebox.h"
#include "platform/platformservices.h"
#include "shell/translation.h"

#include <QApplication>
#include <QStyleFactory>

namespace {
// Every application object, the command line's (the statistics, the commands to the
// running copy) as well as the windows', gets the user's translation as it is made.
void installTranslationsForApplication()
{
    InstallTranslations(LocateProgram(QCoreApplication::applicationDirPath()).dir);
}
} // namespace

int main(int argc, char *argv[])
{
    // In English and the C locale no translation file is looked for or opened.
    if (OtherLanguageWanted())
        qAddPreRoutine(installTranslationsForApplication);
    // --help, the printed statistics and the commands to the running copy need no display.
    if (const std::optional<int> code = RunCommandLine(argc, argv, SystemClock()))
        return *code;
    if (const std::optional<int> code = RunControlCommand(argc, argv))
        return *code;
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const std::optional<int> code = CheckProgramSwitches(arguments))
        return *code;
    // The break cycle needs the window's minimised state, activation and the
    // active window, which only X11 gives a client (XWayland on a Wayland session).
    if (qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    FontWarmUp fonts;
    QApplication app(argc, argv);
    fonts.wait();
    // A right-to-left translation (Arabic) turns the direction of the forms and their texts.
    if (Translated())
        QApplication::setLayoutDirection(TranslatedLayoutDirection());
    // The form pictures live in the static forms library, whose resource the linker drops unless asked for.
    Q_INIT_RESOURCE(pictures);
    QApplication::setApplicationName(QStringLiteral("Kinetra"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The main window ends the program when it unloads; no other window does.
    QApplication::setQuitOnLastWindowClosed(false);

    PlatformServices platform;
    MessageBox messages;
    Services services = platform.services();
    services.messages = &messages;
    StartupForms forms(services);

    // A signal, the session's end and the main window's exit all end the program one way.
    SignalWatch signalWatch;
    QuitWatch quitWatch(&app);
    QObject::connect(&signalWatch, &SignalWatch::received, &app, [&forms] { forms.endProgram(); });
    QObject::connect(&quitWatch, &QuitWatch::quitRequested, &app, [&forms] { forms.endProgram(); });
    RemoveAnimationFileAtExit();

    StartupOptions options;
    options.arguments = QApplication::arguments().mid(1);
    options.paths = ThisProgramsPaths();
    if (StatisticsWindowAsked(options.arguments))
        return ShowStatisticsAlone(options.paths, services);
    const int code = Startup(options, services, forms);
    if (code >= 0)
        return code;
    if (forms.ended())
        return 0;
    return QApplication::exec();
}
