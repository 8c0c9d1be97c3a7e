#include "shell/translation.h"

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
