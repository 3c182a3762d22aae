#include "shell/Homedeck/MainFrame.h"

#include "API/KORVEL_API/KORVEL_API.h"
#include "appkit/Neighbours.h"
#include "appkit/SharedSettings.h"
#include "platform/Debug.h"
#include "platform/Process.h"
#include "platform/Registry.h"
#include "platform/Time.h"

namespace homedeck {
namespace {

enum Timer : UINT { kBrightnessTimer = 1, kNoticeTimer = 15 };

constexpr DWORD kLaunchPause = 2000;

// No other program runs yet, whatever the last boot left in the registry. Their keys are theirs to create.
void ForgetOtherPrograms()
{
    SetOrvantaOnTop(false);
    const CRegKey dmb = RegOpenKey(HKEY_CURRENT_USER, kDmbKey);
    dmb.SetDWORD(u"IsDMBShow", 0);
    dmb.SetDWORD(u"DMBSMode", 2);
    for (const CStringView key : {kDmbKey, kMp3Key, kViewerKey})
        RegOpenKey(HKEY_CURRENT_USER, key).SetDWORD(kWindowValue, 0);
}

void ApplyVideoStandard()
{
    unsigned long format = VipFormatCode(ReadVideoStandard());
    VIP_Format(1, &format);
    DebugPrint("Home_Deck/ set vip format = {}\r\n", format);
}

void HideTelevision()
{
    if (RegOpenKey(HKEY_CURRENT_USER, kDmbKey).QueryDWORD(u"IsDMBShow").value_or(0) != 0)
        PostMessage(FindPublishedWindow(kDmbKey), UM_DMB_HIDE);
}

}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    WatchUsbWindow(*this, message, wParam);
    return CFrameWnd::WindowProc(message, wParam, lParam);
}

bool CMainFrame::OnCreate()
{
    SetWindowText(u"QV_HOMEDECK");
    ForgetOtherPrograms();
    PublishWindow(kHomedeckKey, GetSafeHwnd());
    OnMessage(UM_MENU_BUSY, [this](WPARAM, LPARAM) { SetBusy(true); });

    SetTimer(kBrightnessTimer, 2000);
    KORVEL_Init();
    DIM_Init(GetSafeHwnd());
    ApplyDayNightBrightness();
    ApplyVideoStandard();
    CreateHomedeckMarker();
    return true;
}

void CMainFrame::OnDestroy()
{
    DIM_DeInit();
    KORVEL_DeInit();
}

void CMainFrame::OnPaint(CDC&)
{
    m_menu.Paint();
    if (m_bNoticeShown)
        m_menu.ShowSdCardMissing();
}

void CMainFrame::OnTimer(UINT id)
{
    if (id == kBrightnessTimer) {
        ApplyDayNightBrightness();
    } else if (id == kNoticeTimer) {
        KillTimer(kNoticeTimer);
        m_bNoticeShown = false;
        Invalidate();
    }
}

void CMainFrame::OnActivate(bool active)
{
    if (!active)
        SetBusy(false);
}

void CMainFrame::OnKeyDown(UINT key, LPARAM)
{
    if (key == VK_RETURN)
        LaunchMenuItem(m_menu.Focused());
    else if (key == VK_LEFT || key == VK_UP)
        m_menu.MoveFocus(-1);
    else if (key == VK_RIGHT || key == VK_DOWN)
        m_menu.MoveFocus(1);
    else if (key == kFrontMenuKey)
        HideTelevision();
    // The keys work under the notice too, but must not draw over it.
    if (m_bNoticeShown)
        Invalidate();
}

void CMainFrame::OnLButtonDown(CPoint point)
{
    if (!m_bNoticeShown)
        m_menu.Press(point);
}

void CMainFrame::OnLButtonUp(CPoint point)
{
    if (const auto chosen = m_bNoticeShown ? std::nullopt : m_menu.Release(point))
        LaunchMenuItem(*chosen);
}

void CMainFrame::LaunchMenuItem(ItemType type)
{
    const DWORD now = GetTickCount();
    if (m_lastLaunch && now - *m_lastLaunch < kLaunchPause)
        return;
    m_lastLaunch = now;
    if (m_bBusy)
        return;

    if (type == kMultimedia) {
        CreateProcess(u"\\ResidentFlash\\system\\playfold.exe");
    } else if (type == kSettings) {
        CreateProcess(u"\\ResidentFlash\\system\\setting.exe");
    } else if (!StartOrvanta()) {
        m_bNoticeShown = true;
        SetTimer(kNoticeTimer, 3000);
        m_menu.ShowSdCardMissing();
    }
}

// A night level that is missing or out of range counts as the brightest here; the settings program shows and applies 3
// for it. The two differ on purpose; once a level is stored, both use it.
void CMainFrame::ApplyDayNightBrightness()
{
    const int level = BacklightSettings::Read(BacklightSettings::kBrightest).Level(DIM_GetStatus());
    if (std::exchange(m_brightness, level) == level)
        return;
    DebugPrint("Home_Deck/ setbrightness: {}\r\n", level);
    KORVEL_SetBrightness(BacklightSettings::DriverLevel(level));
}

void CMainFrame::SetBusy(bool busy)
{
    m_bBusy = busy;
    busy ? BeginWaitCursor() : EndWaitCursor();
}

}
