// A full disk for this process: while a DiskFull lives, no write to a regular
// file reaches past the given size, and the write that would fails with EFBIG
// (SIGXFSZ is ignored, or it would end the process). Child processes started
// meanwhile inherit both.
#pragma once

#include <csignal>
#include <sys/resource.h>

class DiskFull
{
public:
    explicit DiskFull(rlim_t bytes = 16)
    {
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        if (getrlimit(RLIMIT_FSIZE, &m_saved) != 0)
            return;
        rlimit tight = m_saved;
        tight.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &tight) == 0;
    }
    ~DiskFull()
    {
        if (m_active)
            setrlimit(RLIMIT_FSIZE, &m_saved);
        if (m_handler != SIG_ERR)
            std::signal(SIGXFSZ, m_handler);
    }
    DiskFull(const DiskFull &) = delete;
    DiskFull &operator=(const DiskFull &) = delete;

    // Whether the limit was set; a test checks this before it relies on it.
    bool active() const { return m_active; }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
    bool m_active = false;
};
