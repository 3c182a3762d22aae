#include "factory/Satcheck/GpsWnd.h"
#include "platform/WinApp.h"

int WinMain(const CString&)
{
    satcheck::CGpsWnd window;
    if (!window.Create(u"GPS", WS_VISIBLE, kScreen, nullptr, 0, u"GPS"))
        return 1;
    for (MSG message; GetMessage(message);)
        DispatchMessage(message);
    window.DestroyWindow();
    return 0;
}
