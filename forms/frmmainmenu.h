// The main window: where a break (a session) plays one exercise after another.
#pragma once

#include "content/animation.h"
#include "cycle/breakcycle.h"
#include "shell/services.h"

#include <QDialog>
#include <QPointer>

class ActivationHook;
class frmControl;
class AnimationPlayer;
class Frame3D;
class Panel3D;
class QLabel;
class QProgressBar;
class QPushButton;
class TimerControl;

class frmMainMenu : public QDialog, public IStretchView, public ICycleView
{
    Q_OBJECT
public:
    explicit frmMainMenu(const Services &services, QWidget *parent = nullptr);
    ~frmMainMenu() override;

    // False when no exercise could be made current.
    bool StartSession() { return cycle->StartSession(); }
    void Pause() { session->Pause(); }
    // The program gained (wParam non-zero) or lost the activation.
    void ActivationChange(int message, int wParam);
    // A second copy of the program was started: come to the front, and begin a
    // break when waiting minimised. With the break prompt open, the prompt comes
    // to the front instead and its answer decides.
    void SecondCopyStarted();
    // 0 normal, 1 minimised, 2 maximised.
    int WindowStateCode() const;

    Frame3D *Frame3D1;
    QLabel *lblStretch;
    QLabel *Label1;
    QLabel *lblTitle;
    Frame3D *Frame3D2;
    QLabel *lblInfo;
    Panel3D *Panel3D1;
    AnimationPlayer *fliAni;
    QPushButton *cmdDone;
    QPushButton *cmdQuit;
    QPushButton *cmdOptions;
    QPushButton *cmdHelp;
    QPushButton *cmdPrev;
    QPushButton *cmdNext;
    BreakCycle *cycle;
    BreakSession *session;
    TimerControl *tmrNext;
    ActivationHook *MsgBlaster1;
    BreakSchedule *schedule;
    TimerControl *tmrPop;
    // The band below the buttons: under the figure the exercise of the break, the time
    // left in it and its bar; beside them the time left in the whole break.
    QLabel *timeLeftLabel;
    QProgressBar *timeLeftBar;
    QLabel *breakLeftLabel;

signals:
    // The window has unloaded: the program ends.
    void Unloaded();

public:
    // IStretchView
    void setPlaying(bool playing) override;
    void setAnimationFile(const QString &path) override;
    void setPlaybackParameter(int playback) override;
    void setTitle(const QString &title) override;
    void setInfo(const QString &instructions) override;
    void takeFocus() override;
    void setBusy(bool busy) override;

    // ICycleView
    int playProgress() const override;
    void waitForEvents() override;
    void setStepButtonsEnabled(bool enabled) override;
    bool nextButtonEnabled() const override;
    void showFinishedNotice() override;
    void showPrompt() override;
    void promptToFront() override;
    void showNormalAndActivate() override;
    void minimise() override;
    void showMinimised() override;
    WindowHandle handle() const override;
    void showOptions() override;
    void showHelp() override;
    void closeWindow() override { close(); }

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void Step(int16_t direction, QPushButton *button);
    void Unload();
    void Guarded(const std::function<void()> &handler);
    void showPace();
    void placeMark();
    void arrangeForLanguage();

    Services m_services;
    bool m_unloaded = false;
    // Fitted to the user's language (once, as first shown other than minimised).
    bool m_arranged = false;
    QPointer<frmControl> m_prompt;
};
