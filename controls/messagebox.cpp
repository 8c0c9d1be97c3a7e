/*
 * Shows a modal message box with a single OK button and returns once the user has closed it.
 */
#include "controls/messagebox.h"

#include "shell/globals.h"

#include <QMessageBox>

void MessageBox::show(const QString &text, MessageIcon icon)
{
    // Icons other than Stop and Exclamation show as Information.
    const QMessageBox::Icon qicon = icon == MessageIcon::Stop          ? QMessageBox::Critical
                                    : icon == MessageIcon::Exclamation ? QMessageBox::Warning
                                                                       : QMessageBox::Information;
    QMessageBox box(qicon, APP_TITLE, text, QMessageBox::Ok);
    box.exec();
}
