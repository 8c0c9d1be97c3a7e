// Reading the font configuration (fontconfig parses some fifty files) takes about as
// long as connecting to the display, and the first form needs both: the configuration
// is read on a thread of its own while the application connects.
#pragma once

#include <thread>

class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;
    // Returns once the configuration is read.
    void wait();

private:
    std::thread m_thread;
};
