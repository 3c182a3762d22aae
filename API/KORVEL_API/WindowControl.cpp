#include "API/KORVEL_API/DeviceApiApp.h"
#include "API/KORVEL_API/KORVEL_API.h"
#include "appkit/Messages.h"
#include "platform/Registry.h"

namespace {

void TellNavigation(UINT message)
{
    if (const HWND window = g_api.navigationWindow)
        PostMessage(window, message);
}

}

int MP3_Init()
{
    return 1;
}

int MP3_DeInit()
{
    return 1;
}

HWND MP3_GetWindowHanle()
{
    return RegOpenKey(HKEY_CURRENT_USER, kMp3Key).QueryDWORD(kWindowValue).value_or(0);
}

int MP3_VoiceGuidenceBegin(HWND hWnd, int n)
{
    SendMessage(hWnd, UM_VOICE_GUIDANCE_BEGIN, n);
    return 1;
}

int MP3_VoiceGuidenceEnd(HWND hWnd)
{
    SendMessage(hWnd, UM_VOICE_GUIDANCE_END);
    return 1;
}

int MP3_Show(HWND hWnd)
{
    PostMessage(hWnd, UM_MP3_SHOW, 1);
    return 1;
}

int MP3_Hide(HWND hWnd)
{
    PostMessage(hWnd, UM_MP3_HIDE);
    return 1;
}

int MP3_Destroy(HWND hWnd)
{
    PostMessage(hWnd, UM_MP3_DESTROY);
    return 1;
}

void NAVI_SetWindowHandle(HWND hWnd)
{
    g_api.navigationWindow = hWnd;
}

void NAVI_Show()
{
    TellNavigation(UM_NAVI_SHOW);
}

void NAVI_Hide()
{
    TellNavigation(UM_NAVI_HIDE);
}

void NAVI_Destroy()
{
    TellNavigation(UM_NAVI_DESTROY);
}
