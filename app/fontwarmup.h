// Reading the font configuration (fontconfig parses some fifty files) takes about as
// long as connecting to the display, and the first form needs both: the configuration
// is read on a thread of its own while the application connects.
//
// The rule: nothing uses a font between the start and wait(). Make the object before
// the QApplication and call wait() right after it, before the first widget, font
// metrics or font database query. A font used earlier makes Qt read a configuration of
// its own beside the thread's; fontconfig keeps one and throws the other away, so the
// start-up pays twice for what the thread was to save.
#pragma once

#include <thread>

class FontWarmUp
{
public:
    // Starts the thread; there must be no QApplication yet.
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;
    // Returns once the configuration is read. Fonts may be used from then on, not before;
    // a debug build asserts that no widget has been made yet.
    void wait();

private:
    std::thread m_thread;
};
