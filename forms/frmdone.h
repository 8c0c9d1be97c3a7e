// The notice at the end of a break: "Finished!" and when the next break comes.
// Closes itself after four seconds.
#pragma once

#include <QDialog>

class Frame3D;
class QLabel;
class QPushButton;
class TimerControl;

class frmDone : public QDialog
{
    Q_OBJECT

public:
    static constexpr int DoneIntervalMs = 4000;

    explicit frmDone(QWidget *parent = nullptr);
    ~frmDone() override;

    Frame3D *Frame3D1;
    QLabel *Image1;
    QLabel *lblDone;
    QLabel *lblNext;
    QPushButton *cmdOK;
    TimerControl *tmrDone;

    void done(int result) override;

private:
    void Unload();

    bool m_loaded = false;
};
