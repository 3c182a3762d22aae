// Shows an overlay surface of 100 x 40: its left half black, its right half red. It goes one step further
// each second.

#include "platform/DirectDraw.h"
#include "platform/Thread.h"
#include "platform/WinApp.h"

int WinMain(const CString&)
{
    constexpr CRect kRightHalf{50, 0, 100, 40};
    COverlaySurface surface({100, 40});
    CSurfaceDC(surface).FillSolidRect(kRightHalf, RGB(255, 0, 0));
    surface.UpdateOverlay(surface.Bounds(), Box(10, 20, 100, 40));
    Sleep(1000);

    surface.UpdateOverlay(surface.Bounds(), Box(10, 20, 100, 40), RGB(0, 0, 0));
    Sleep(1000);

    CSurfaceDC(surface).FillSolidRect({50, 0, 75, 40}, RGB(0, 0, 0));
    Sleep(1000);

    surface.UpdateOverlay({75, 0, 100, 40}, Box(200, 100, 50, 80));
    Sleep(1000);

    // The top half of the analogue input's picture.
    const CDirectDrawVideoPort port({{720, 295}, 16'000});
    port.StartVideo(surface, {{0, 0, 720, 295}, {100, 40}, 17});
    surface.UpdateOverlay({0, 0, 100, 20}, {0, 0, 480, 136});
    Sleep(1000);

    surface.HideOverlay();
    Sleep(INFINITE);
    return 0;
}
