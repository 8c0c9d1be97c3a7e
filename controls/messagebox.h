// Message boxes with the program's title as caption.
#pragma once

#include <QString>

enum class MessageIcon
{
    Stop,
    Exclamation,
    Information
};
void ShowMessage(const QString &text, MessageIcon icon);
