#include "dmb/DMB/DmbDlg.h"

#include "API/KORVEL_API/KORVEL_API.h"
#include "appkit/Neighbours.h"
#include "dmb/module/Module.h"
#include "platform/Power.h"
#include "platform/Registry.h"
#include "platform/Resources.h"
#include "platform/WinApp.h"

namespace dmb {
namespace {

enum Timer : UINT { kBatteryTimer = 1, kStartTimer };
enum Command : UINT { kNextModeCommand = 1000, kRefreshCommand };

constexpr DWORD kModuleStartTime = 3000;
constexpr int kLowestBattery = 32;
constexpr VideoFormat kModuleVideo{.field = {720, 260}, .crop = {0, 0, 640, 251}, .vbiHeight = 13};

constexpr CRect kPlaces[] = {{0, 0, 160, 136}, {0, 0, 280, 235}, kScreen}; // by screen mode
constexpr CRect kParked = Box(kScreenWidth, kScreenHeight, 80, 34);

constexpr UINT kNoticeBackground = 130;
constexpr CStringView kConnectionNotice = u"DMB 장치 연결을 확인하세요.";
constexpr CStringView kBatteryNotice = u"Battery를 확인하세요.";

constexpr CRect PlaceOf(ScreenMode mode)
{
    return kPlaces[static_cast<int>(mode)];
}

void PublishState(bool shown, ScreenMode mode)
{
    AfxGetApp()->WriteProfileInt(u"data", u"IsDMBShow", shown);
    AfxGetApp()->WriteProfileInt(u"data", u"DMBSMode", static_cast<DWORD>(mode));
}

}

void CDmbDlg::OnInitDialog()
{
    m_mode = IsOrvantaOnTop() ? ScreenMode::Small : ScreenMode::Full;
    MoveWindow(PlaceOf(m_mode));
    SetWindowPos(HWND_TOPMOST);
    SetWindowText(u"QV_DMB");
    MapMessages();
    if (!m_closeRequest.emplace(u"CLOSE_APP_WND_FOR_RIVOZ"))
        return EndDialog(IDCANCEL);

    KORVEL_Init();
    API_SetDMBChannel(true);
    m_applicationReady.emplace(u"ApplicationReady");
    BeginWaitCursor();
    PublishWindow(kDmbKey, GetSafeHwnd());
    PublishState(true, m_mode);
    SetTimer(kStartTimer, kModuleStartTime);
}

void CDmbDlg::MapMessages()
{
    OnCommand(kNextModeCommand, [this] { NextScreenMode(); });
    OnCommand(kRefreshCommand, [this] { ShowIn(m_mode); });
    OnMessage(UM_DMB_NEXT_MODE, [this](WPARAM, LPARAM) {
        NextScreenMode();
        SetForegroundWindow();
    });
    OnMessage(UM_SHOW_WINDOW, [this](WPARAM, LPARAM) { ShowAgain(); });
    OnMessage(UM_DMB_HIDE, [this](WPARAM, LPARAM) { Hide(); });
    OnMessage(UM_VOICE_GUIDANCE_BEGIN, [this](WPARAM, LPARAM) { m_control.SetVoiceGuidance(true); });
    OnMessage(UM_VOICE_GUIDANCE_END, [this](WPARAM, LPARAM) { m_control.SetVoiceGuidance(false); });
    OnMessage(UM_DMB_E0_FRAME, [this](WPARAM, LPARAM) { m_control.ToggleMenu(); });
    OnMessage(UM_DMB_BATTERY_LOW, [this](WPARAM, LPARAM) { ShowNotice(kBatteryNotice); });
    OnMessage(UM_DMB_QUIT, [](WPARAM, LPARAM) { PostQuitMessage(); });
    OnMessage(RegisterWindowMessage(kSuspendMessage), [this](WPARAM, LPARAM moduleLost) {
        if (moduleLost == 1)
            ShowNotice(kConnectionNotice);
        PostQuitMessage();
        Sleep(10);
    });
}

void CDmbDlg::OnDestroy()
{
    PublishWindow(kDmbKey, 0);
    PublishState(false, ScreenMode::Full);
    m_video.ReleaseVideoPort();
    m_control.CloseLink();
    RegCreateKey(HKEY_LOCAL_MACHINE, u"software\\menu").SetDWORD(u"mode", 0);
    API_SetDMBChannel(false);
    if (m_applicationReady)
        m_applicationReady->SetEvent();
    m_control.HandBackSound();
    KORVEL_DeInit();
}

void CDmbDlg::OnPaint(CDC& dc)
{
    dc.FillSolidRect(GetClientRect(), RGB(0, 0, 0));
}

void CDmbDlg::OnTimer(UINT id)
{
    if (id == kBatteryTimer)
        CheckBattery();
    else if (id == kStartTimer && !m_control.IsStarted())
        Start();
}

void CDmbDlg::OnKeyDown(UINT key, LPARAM)
{
    if (key == kFrontMenuKey && m_control.IsStarted()) {
        Hide();
        ::PostMessage(FindWindow(kOrvantaClass, {}), WM_KEYDOWN, kFrontMenuKey);
    }
    m_control.OnKey(key);
}

void CDmbDlg::OnLButtonDown(CPoint point)
{
    m_control.OnTouch(point, m_mode == ScreenMode::Full);
}

void CDmbDlg::Start()
{
    KillTimer(kStartTimer);
    EndWaitCursor();
    if (!m_control.OpenLink())
        return PostQuitMessage();
    SetTimer(kBatteryTimer, 1000);
    CheckBattery();
    if (!m_video.SetUpVideoPort(kModuleVideo))
        return EndDialog(IDCANCEL);
    m_control.ApplyStoredVolume();
    m_control.MarkStarted();
}

void CDmbDlg::CheckBattery()
{
    const SYSTEM_POWER_STATUS_EX power = GetSystemPowerStatusEx();
    if (power.ACLineStatus == AC_LINE_ONLINE || power.BatteryLifePercent > kLowestBattery)
        return;
    KillTimer(kBatteryTimer);
    PostMessage(UM_DMB_BATTERY_LOW);
    PostQuitMessage();
}

void CDmbDlg::NextScreenMode()
{
    m_control.CloseMenu();
    ShowIn(static_cast<ScreenMode>((static_cast<std::size_t>(m_mode) + 1) % std::size(kPlaces)));
}

void CDmbDlg::ShowAgain()
{
    if (!m_control.IsStarted())
        return;
    ShowIn(IsOrvantaOnTop() ? ScreenMode::Small : m_mode);
    SetForegroundWindow();
}

void CDmbDlg::ShowIn(ScreenMode mode)
{
    m_mode = mode;
    PublishState(true, m_mode);
    Rebuild(PlaceOf(m_mode));
}

// The video and the sound go on. Being hidden for a moment hands the keys to the window beneath.
void CDmbDlg::Hide()
{
    m_mode = ScreenMode::Full;
    PublishState(false, m_mode);
    ShowWindow(SW_HIDE);
    Rebuild(kParked);
    ShowWindow(SW_SHOWNOACTIVATE);
}

// Before the start there is only the window to move.
void CDmbDlg::Rebuild(const CRect& place)
{
    if (!m_control.IsStarted())
        return MoveWindow(place);
    const bool stopped = m_video.Stop();
    MoveWindow(place);
    if (!stopped || !m_video.Restart())
        EndDialog(IDCANCEL);
}

// The text lies below the small window, and beyond the edge of the medium one.
void CDmbDlg::ShowNotice(CStringView text)
{
    if (m_mode != ScreenMode::Full)
        ShowIn(ScreenMode::Full);
    EndWaitCursor();
    m_video.Show({0, 0, kScreenWidth, 1});
    CClientDC dc(*this);
    dc.BitBlt({}, LoadBitmap(kNoticeBackground));
    dc.DrawText(text, {0, 150, kScreenWidth, kScreenHeight}, DT_CENTER | DT_VCENTER, Bold(25), RGB(255, 255, 255));
    Sleep(3000);
}

}
