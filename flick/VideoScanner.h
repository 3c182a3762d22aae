#pragma once

#include "flick/VideoList.h"
#include "platform/Thread.h"
#include "platform/Wnd.h"

namespace flick {

// Searches the storage on a thread of its own, one scan at a time, and then posts UM_FLICK_SCAN_DONE.
class CVideoScanner {
public:
    explicit CVideoScanner(const CWnd& window) : m_window(window) {}

    // During a scan, another one is queued.
    void Request();

    // Nothing while a scan runs, or when the storage has changed under the one that ended.
    std::optional<VideoList> TakeResult();

private:
    enum class State { Idle, Scanning, Done };

    const CWnd& m_window;
    std::atomic<State> m_state = State::Idle;
    bool m_bQueued = false;
    VideoList m_result; // the thread's while it scans
    CWinThread m_thread;
};

}
