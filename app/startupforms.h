// The forms' side of the start-up: the main window, the start form and the two
// ways of beginning.
#pragma once

#include "app/startup.h"

#include <QPointer>
#include <memory>

class BreakNotice;
class ControlObject;
class ControlSocketServer;
class frmMainMenu;
class frmSplash;
class TrayIcon;
class TrayHostWatch;

class StartupForms final : public IStartupForms
{
public:
    explicit StartupForms(const Services &services);
    ~StartupForms() override;

    void loadMainWindow() override;
    int16_t showStartForm() override;
    bool beginNow() override;
    void waitMinimised() override;
    void activationRequested() override;
    void serveRequests(SingleInstance &instance) override;

    // Ends the program the way the main window's "Exit Kinetra" does, from wherever
    // it is (a modal form open, the start-up not finished): the main window unloads,
    // then every event loop ends, the nested ones of modal forms too.
    void endProgram();
    // The program was ended; the start-up must not go on into the event loop.
    bool ended() const { return m_ended; }

    // The status icon, when the desktop has a tray; null otherwise.
    TrayIcon *tray() const { return m_tray.get(); }

    // The D-Bus interface, once the break cycle has begun; null before.
    ControlObject *control() const { return m_control.get(); }

private:
    void showTray();
    void publishControl();

    Services m_services;
    std::unique_ptr<frmMainMenu> m_main;
    QPointer<frmSplash> m_splash; // while the start form is open
    bool m_ended = false;
    std::unique_ptr<TrayHostWatch> m_trayHost;
    // Declared after the window they reach, so they go first.
    std::unique_ptr<ControlObject> m_control;
    // After the interface whose adaptor it asks, so it goes first.
    std::unique_ptr<ControlSocketServer> m_requests;
    std::unique_ptr<TrayIcon> m_tray;
    std::unique_ptr<BreakNotice> m_notice;
};
