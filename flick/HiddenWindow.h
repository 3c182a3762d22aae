#pragma once

#include "platform/Thread.h"
#include "platform/Wnd.h"

namespace flick {

// A second address for a video's keys and sliders. It has a thread of its own, and is never shown.
class CHiddenWindow {
public:
    // Keys and sliders that reach it are passed to the function, on that thread.
    using InputHandler = std::function<void(UINT message, WPARAM, LPARAM)>;

    explicit CHiddenWindow(InputHandler onInput);

private:
    void HelperWindowThread();

    InputHandler m_onInput;
    CWinThread m_thread;
};

}
