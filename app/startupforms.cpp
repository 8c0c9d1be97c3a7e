#include "app/startupforms.h"

#include "app/breaknotice.h"
#include "app/controlbus.h"
#include "app/controlsocket.h"
#include "app/trayicon.h"
#include "forms/frmmainmenu.h"
#include "forms/frmsplash.h"
#include "platform/trayhost.h"
#include "shell/desktopsettings.h"
#include "shell/globals.h"

#include <QCoreApplication>
#include <QDBusConnection>

StartupForms::StartupForms(const Services &services) : m_services(services) {}

StartupForms::~StartupForms() = default;

void StartupForms::loadMainWindow()
{
    m_main = std::make_unique<frmMainMenu>(m_services);
    QObject::connect(m_main.get(), &frmMainMenu::Unloaded, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    // A pause outlasts the run: kept in the settings file whenever it changes.
    BreakCycle *cycle = m_main->cycle;
    cycle->RestorePause(ReadPauseSetting());
    QObject::connect(
        cycle, &BreakCycle::pauseChanged, cycle,
        [this, cycle] {
            try {
                SavePauseSetting(cycle->pauseSetting());
            } catch (const std::exception &e) {
                m_services.messages->show(QString::fromStdString(e.what()), MessageIcon::Exclamation);
            }
        },
        Qt::QueuedConnection);
    // Without a status icon the minimised window's title is the only trace: it tells the
    // next break, and the window's own caption is back the moment it is restored.
    const auto title = [this, cycle] {
        const QString at = m_tray || !cycle->waitingMinimised() ? QString() : cycle->nextPromptClockTime();
        const QString text =
            //: The minimised main window's title: the program's name and the time of the next break
            at.isEmpty()
                ? APP_TITLE
                : QCoreApplication::translate("StartupForms", "%1 – next stretch at %2").arg(APP_TITLE, at);
        if (m_main->windowTitle() != text)
            m_main->setWindowTitle(text);
    };
    QObject::connect(cycle, &BreakCycle::stateChanged, m_main.get(), title);
    QObject::connect(cycle, &BreakCycle::progressed, m_main.get(), title);
    // The notice before a break; nothing of it reaches the bus until a first notice is due.
    m_notice = std::make_unique<BreakNotice>(*cycle);
}

int16_t StartupForms::showStartForm()
{
    PromptChoice = StartChoice::Wait;
    {
        frmSplash splash(m_services);
        m_splash = &splash;
        splash.exec();
    }
    return PromptChoice;
}

bool StartupForms::beginNow()
{
    if (m_ended)
        return false;
    m_main->show();
    // The session's own start: settings that cannot be saved are told, not fatal.
    if (!m_main->StartSession()) {
        m_main->close();
        return false;
    }
    publishControl();
    showTray();
    return true;
}

void StartupForms::waitMinimised()
{
    if (m_ended)
        return;
    m_main->cycle->WaitMinimised();
    publishControl();
    showTray();
}

void StartupForms::publishControl()
{
    // Only once the cycle has begun: while the start form is open there is nothing to tell.
    // Without a session bus the program runs as before, and says nothing of it.
    if (m_control || m_ended || !m_main)
        return;
    m_control = std::make_unique<ControlObject>(*m_main->cycle, m_services);
    m_control->publish(QDBusConnection::sessionBus());
    // The same answers on the single-instance socket, with or without a bus.
    if (m_requests)
        m_requests->setAdaptor(m_control->adaptor());
}

void StartupForms::serveRequests(SingleInstance &instance)
{
    m_requests = std::make_unique<ControlSocketServer>(instance);
}

void StartupForms::showTray()
{
    if (m_tray || m_ended || !m_main)
        return;
    // Without a tray (no host on the session bus, no XEmbed tray) nothing changes until a
    // panel comes. Qt is asked only once one is there: it keeps its first answer.
    if (!m_trayHost) {
        m_trayHost = std::make_unique<TrayHostWatch>();
        QObject::connect(m_trayHost.get(), &TrayHostWatch::appeared, m_main.get(), [this] { showTray(); });
    }
    if (!m_trayHost->present()) {
        m_trayHost->watch();
        return;
    }
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_tray = std::make_unique<TrayIcon>(*m_main->cycle, m_services);
    m_tray->show();
    // The icon tells the next break now: the window keeps its own caption.
    m_main->setWindowTitle(APP_TITLE);
}

void StartupForms::activationRequested()
{
    // The start form is modal and the main window not shown yet: the start form is the program's front.
    if (m_splash)
        m_splash->bringToFront();
    else if (m_main)
        m_main->SecondCopyStarted();
}

void StartupForms::endProgram()
{
    m_ended = true;
    if (m_main)
        m_main->close();
    // Also before the main event loop runs: the start form's loop ends as well.
    QCoreApplication::exit(0);
}
