// The status icon: what the break cycle is doing, in its tool tip, and a menu of
// the cycle's commands. It starts nothing without an explicit choice.
#pragma once

#include "shell/services.h"

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <functional>

class BreakCycle;
class QAction;

class TrayIcon : public QObject
{
    Q_OBJECT
public:
    TrayIcon(BreakCycle &cycle, const Services &services, QObject *parent = nullptr);
    ~TrayIcon() override;

    // Adds a command above the separator and "Exit Kinetra". allowed says when it
    // may be chosen; it is asked each time the menu opens and again when chosen.
    QAction *addCommand(const QString &text, const std::function<void()> &run,
                        const std::function<bool()> &allowed);

    void show();
    // The tool tip and which commands may be chosen, from the cycle and the forms open. Start at Log-in's
    // mark is read from its file when the menu opens.
    void refresh();
    QString toolTipText() const;

    QSystemTrayIcon *icon() { return &m_icon; }
    QMenu *menu() { return &m_menu; }

    QAction *actStretchNow;
    // The submenu's own action, and its commands.
    QAction *actPause;
    QAction *actPause30;
    QAction *actPause60;
    QAction *actPause120;
    QAction *actPauseTomorrow;
    QAction *actPauseUntilResumed;
    QAction *actResume;
    QAction *actSkip;
    QAction *actOptions;
    QAction *actPreferences;
    QAction *actStatistics;
    QAction *actHelp;
    QAction *actStartAtLogin;
    QAction *actExit;

private:
    // No form of the break cycle is open and no modal window waits for an answer.
    static bool nothingOpen();
    bool waiting() const;
    void showStartAtLogin();
    void stretchNow();
    // Shows why the cycle could not do what was chosen, if it could not.
    void tell(const QString &whyNot);
    void options();
    void preferences();
    void setStartAtLogin(bool on);
    void guarded(const std::function<void()> &run);

    BreakCycle &m_cycle;
    Services m_services;
    QSystemTrayIcon m_icon;
    QMenu m_menu;
    QMenu m_pauseMenu;
    QAction *m_endSeparator;
    std::vector<std::pair<QAction *, std::function<bool()>>> m_allowed;
};
