#include "app/fontwarmup.h"

#include <fontconfig/fontconfig.h>

// FcInit keeps the configuration it reads as the current one; Qt's font database later
// takes that one instead of reading its own.
FontWarmUp::FontWarmUp() : m_thread([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
