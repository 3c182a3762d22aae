#include "appkit/Neighbours.h"

#include "platform/File.h"
#include "platform/Process.h"
#include "platform/Registry.h"

namespace {

constexpr CStringView kMarker = u"\\Windows\\Homedeck.txt";
constexpr CStringView kOrvantaKey = u"Software\\Orvanta";

}

HWND FindPublishedWindow(CStringView key)
{
    const HWND window = RegOpenKey(HKEY_CURRENT_USER, key).QueryDWORD(kWindowValue).value_or(0);
    return IsWindow(window) ? window : 0;
}

void PublishWindow(CStringView key, HWND window)
{
    RegCreateKey(HKEY_CURRENT_USER, key).SetDWORD(kWindowValue, window);
}

void ShowInFrontOrHide(CWnd& frame, bool inFront)
{
    frame.SetWindowPos(inFront ? HWND_TOPMOST : HWND_BOTTOM);
    frame.ShowWindow(inFront ? SW_SHOW : SW_HIDE);
}

void BroadcastFrontMenuKey()
{
    PostMessage(HWND_BROADCAST, RegisterWindowMessage(kFrontMenuMessage), 76);
}

bool TakeForegroundFromUsbWindow(CWnd& window)
{
    if (!GetWindowText(GetForegroundWindow()).starts_with(u"`USB "))
        return false;
    window.SetForegroundWindow();
    return true;
}

void WatchUsbWindow(CWnd& window, UINT message, WPARAM wParam, UINT timer)
{
    if (message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE) {
        window.SetTimer(timer, 1200);
    } else if (message == WM_TIMER && wParam == timer) {
        window.KillTimer(timer);
        TakeForegroundFromUsbWindow(window);
    }
}

void CreateHomedeckMarker()
{
    const CFile marker(kMarker, CFile::Mode::CreateNew);
}

bool IsHomedeckMarkerPresent()
{
    return FileExists(kMarker);
}

bool IsOrvantaOnTop()
{
    return RegOpenKey(HKEY_CURRENT_USER, kOrvantaKey).QueryDWORD(u"IsTop").value_or(0) != 0;
}

void SetOrvantaOnTop(bool onTop)
{
    RegOpenKey(HKEY_CURRENT_USER, kOrvantaKey).SetDWORD(u"IsTop", onTop);
}

bool StartOrvanta()
{
    if (!CreateProcess(u"\\SDMMC DISK\\_Orvanta_\\Navi.exe"))
        return false;
    SetOrvantaOnTop(true);
    return true;
}
