#include "shell/translation.h"

#include <QLocale>
#include <QString>
#include <climits>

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

int PluralCount(qint64 n)
{
    return n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : int(n);
}
