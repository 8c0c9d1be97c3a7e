// The preferences dialog: the desktop settings of [Desktop] (natural breaks, do
// not disturb, no prompt at wake-up, the notice before a break). OK stores what was
// changed; Cancel discards.
#pragma once

#include "shell/services.h"

#include <QDialog>

class NumericField;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class SpinButton;
struct DesktopSettings;

class frmPreferences : public QDialog
{
    Q_OBJECT

public:
    explicit frmPreferences(const Services &services, QWidget *parent = nullptr);

    QCheckBox *chkNaturalBreaks;
    QLabel *lblIdleUnavailable; // why the desktop cannot tell the idle time; hidden when it can
    QLabel *lblNaturalBreakMinutes;
    NumericField *txtNaturalBreakMinutes;
    SpinButton *spinNaturalBreakMinutes;
    QCheckBox *chkDoNotDisturb;
    QLabel *lblDoNotDisturbMaxMinutes;
    NumericField *txtDoNotDisturbMaxMinutes;
    SpinButton *spinDoNotDisturbMaxMinutes;
    QCheckBox *chkNoPromptAtWake;
    QLabel *lblNoticeBeforeBreak;
    QComboBox *cboNoticeBeforeBreak; // off, or the seconds before a break, as its items' data
    QPushButton *cmdOK;
    QPushButton *cmdCancel;

    // What the controls show, as settings: minutes outside 1 to 999 are brought within.
    DesktopSettings shown() const;

private:
    void OK();

    Services m_services;
};
