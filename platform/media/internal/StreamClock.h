#pragma once

#include "platform/Time.h"
#include "platform/media/FilterGraph.h"

#include <mutex>

namespace media {

// A place in the file, which moves on with the device's clock while it runs. Any thread may use it.
class StreamClock {
public:
    REFERENCE_TIME Now() const
    {
        const std::lock_guard guard(m_lock);
        return At(GetTickCount());
    }

    bool IsRunning() const
    {
        const std::lock_guard guard(m_lock);
        return m_running;
    }

    void Set(REFERENCE_TIME time)
    {
        const std::lock_guard guard(m_lock);
        m_time = time;
        m_since = GetTickCount();
    }

    void SetRunning(bool running)
    {
        const std::lock_guard guard(m_lock);
        const DWORD tick = GetTickCount();
        m_time = At(tick);
        m_since = tick;
        m_running = running;
    }

private:
    REFERENCE_TIME At(DWORD tick) const { return m_time + std::chrono::milliseconds(m_running ? tick - m_since : 0); }

    mutable std::mutex m_lock;
    REFERENCE_TIME m_time{};
    DWORD m_since = 0;
    bool m_running = false;
};

}
