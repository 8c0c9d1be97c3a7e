// Message boxes with the program's title as caption.
#pragma once

#include "shell/services.h"

class MessageBox final : public IMessages
{
public:
    void show(const QString &text, MessageIcon icon) override;
};
