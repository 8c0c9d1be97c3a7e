#include "shell/translation.h"

#include <QLocale>
#include <QString>

namespace {
bool gTranslated = false;
} // namespace

bool Translated()
{
    return gTranslated;
}

void SetTranslated(bool translated)
{
    gTranslated = translated;
}

QString ShownNumber(qint64 n)
{
    return gTranslated ? QLocale().toString(n) : QString::number(n);
}
