#include "flick/HiddenWindow.h"

#include "appkit/Neighbours.h"

namespace flick {

CHiddenWindow::CHiddenWindow(InputHandler onInput)
    : m_onInput(std::move(onInput)), m_thread([this] { HelperWindowThread(); })
{
}

void CHiddenWindow::HelperWindowThread()
{
    CWnd window;
    for (const UINT message : {WM_KEYDOWN, UM_TOUCHSENSOR_UP, UM_TOUCHSENSOR_DOWN})
        window.OnMessage(message, std::bind_front(m_onInput, message));
    for (const UINT message : {WM_ACTIVATE, WM_TIMER})
        window.OnMessage(message, [&, message](WPARAM wParam, LPARAM) { WatchUsbWindow(window, message, wParam); });
    window.Create(u"QV_FLICK_TEMP", 0, kScreen, nullptr, 0, u"MS_FLICK_CLASS_TEMP");

    for (MSG message; GetMessage(message);)
        DispatchMessage(message);
}

}
