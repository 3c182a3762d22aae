#pragma once

#include "platform/Thread.h"
#include "viewer/Picture.h"

namespace viewer {

// Loads one picture at a time, each on a thread of its own, which shares nothing with the windows but its result.
class CPictureLoader {
public:
    // The window gets UM_VIEWER_LOADED when the result is there.
    void Start(const CString& path, const PictureRequest& request, HWND window);

    // From the start until the result is taken or the load is abandoned.
    bool IsBusy() const { return m_bBusy; }

    // Nothing while the load runs, so the late report of an abandoned one does no harm.
    std::optional<Picture> TakeResult();
    void Abandon();

private:
    bool m_bBusy = false;
    std::mutex m_lock;
    std::optional<Picture> m_result;
    CWinThread m_thread;
};

}
