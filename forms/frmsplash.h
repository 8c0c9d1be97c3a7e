// The start form: the minutes until the first break, the stretches per break, the
// publisher panel, and the choice between stretching now and waiting.
#pragma once

#include "shell/services.h"

#include <QDialog>
#include <array>

class Frame3D;
class NumericField;
class QLabel;
class QPushButton;
class SpinButton;

class frmSplash : public QDialog
{
    Q_OBJECT

public:
    explicit frmSplash(const Services &services, QWidget *parent = nullptr);
    ~frmSplash() override;

    Frame3D *Frame3D1;
    QLabel *lblStretch;
    QLabel *Label1;
    QLabel *Image1;
    QLabel *Label3;
    std::array<QLabel *, 3> Label4;
    NumericField *txtInterval;
    SpinButton *spinInterval;
    NumericField *txtNumStretch;
    SpinButton *spinNumStretch;
    Frame3D *frLeft;
    Frame3D *frRight;
    QLabel *imgLeft;
    QLabel *imgRight;
    std::array<QLabel *, 10> lblAddress;
    QPushButton *cmdStretch;
    QPushButton *cmdOK;

    // True once the user changed one of the two fields.
    bool OptionsChanged = false;

    void done(int result) override;

    // A second copy was started: the form comes to the front with the focus.
    void bringToFront();

protected:
    // Esc: "&Stretch Now" is the cancel button.
    void reject() override;
    // Closing the window any other way chooses nothing.
    void closeEvent(QCloseEvent *event) override;

private:
    void arrangePublisherPanel();
    void fieldChanged(NumericField *field);
    void Unload();

    Services m_services;
    bool m_loaded = false;
};
