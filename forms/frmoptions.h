// The options dialog: minutes between breaks, stretches per break, the two sounds
// and start at log-in. OK stores them when something was changed; Cancel discards.
#pragma once

#include "shell/services.h"

#include <QDialog>

class Check3D;
class Frame3D;
class NumericField;
class QCheckBox;
class QLabel;
class QPushButton;
class SpinButton;

class frmOptions : public QDialog
{
    Q_OBJECT

public:
    explicit frmOptions(const Services &services, QWidget *parent = nullptr);
    ~frmOptions() override;

    Frame3D *Frame3D1;
    QLabel *Label1;
    NumericField *txtInterval;
    SpinButton *spinInterval;
    QLabel *Label2;
    NumericField *txtNumStretch;
    SpinButton *spinNumStretch;
    Check3D *chkSound;
    Check3D *chkWarningSound;
    Check3D *chkWarning; // never shown; carries Warning through the dialog
    QPushButton *cmdCancel;
    QPushButton *cmdOK;
    QPushButton *cmdStatistics;  // below the settings: opens the statistics window
    QPushButton *cmdPreferences; // left of it: opens the preferences dialog
    QLabel *Image1;
    // Below the others: start at log-in, the autostart entry's state.
    QCheckBox *chkStartAtLogin;

    // True once a field or a check box was changed by the user.
    bool OptionsChanged = false;

    void done(int result) override;

private:
    void fieldChanged(NumericField *field);
    void OK();
    void Unload();

    Services m_services;
    bool m_loaded = false;
    bool m_startAtLoginShown = false;
};
