// The hook that tells the main window when the program gains or loses the
// activation, raised as the window message it stands for (0x1C with wParam 1 or 0).
#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>
#include <QWidget>

class ActivationHook : public QObject
{
    Q_OBJECT

public:
    static constexpr int WM_ACTIVATEAPP = 0x1C;

    explicit ActivationHook(QObject *parent = nullptr);

    // Messages are raised only while a target window is set.
    void setTargetWindow(QWidget *window);

    // Entry index of the watched list; 0 clears the entry.
    void setWatchedMessage(int index, int message);
    int watchedMessage(int index) const;

    // The application's state as Qt reports it; raises the message when the program
    // turns active or inactive. Connected to QGuiApplication::applicationStateChanged.
    void applicationStateChanged(Qt::ApplicationState state);

signals:
    void message(int msg, int wParam);

private:
    bool watches(int message) const;

    QPointer<QWidget> m_target;
    QVector<int> m_watched;
    bool m_active = false;
};
