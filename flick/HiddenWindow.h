#pragma once

#include "platform/Thread.h"
#include "platform/Wnd.h"

namespace flick {

// The window that owns the video window. It has a thread of its own, and is never shown.
class CHiddenWindow {
public:
    // Keys and sliders that reach it are passed to the function, on that thread.
    using InputHandler = std::function<void(UINT message, WPARAM, LPARAM)>;

    explicit CHiddenWindow(InputHandler onInput);

    // 0 until its thread has made it.
    HWND GetSafeHwnd() const { return m_hWnd; }

private:
    void HelperWindowThread();

    InputHandler m_onInput;
    std::atomic<HWND> m_hWnd = 0;
    CWinThread m_thread;
};

}
