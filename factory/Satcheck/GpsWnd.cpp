#include "factory/Satcheck/GpsWnd.h"

#include "appkit/Text.h"
#include "factory/Satcheck/Charts.h"
#include "platform/Debug.h"
#include "platform/Dialog.h"
#include "platform/controls/Look.h"

namespace satcheck {
namespace {

constexpr UINT ID_GPS_COLDSTART = 40016;
constexpr UINT ID_GPS_VIEWSATELLITE = 40017;

// One for each state of the fix, in their order.
constexpr UINT kStatusTimers[] = {9997, 9998, 9999};

enum ButtonType { kCold, kWarm, kHot, kMc = 5, kAutoCold, kSetting, kExit, kOff };
enum Key { kNarrow = 111, kWide = 113 };

constexpr BitmapEntry kBitmaps[] = {{kNarrow, 105}, {kNarrow + 1, 106}, {kWide, 107}, {kWide + 1, 108}};
constexpr ButtonItem kButtons[] = {
    {kCold, kNarrow, Box(335, 170, 50, 30)}, {kWarm, kNarrow, Box(387, 170, 50, 30)},
    {kHot, kNarrow, Box(335, 202, 50, 30)},  {kMc, kNarrow, Box(1, 1, 50, 30)},
    {kAutoCold, kWide, Box(52, 1, 100, 30)}, {kSetting, kNarrow, Box(154, 1, 50, 30)},
    {kOff, kNarrow, Box(205, 1, 50, 30)},    {kExit, kNarrow, Box(387, 202, 50, 30)},
};

// A touch from here down shows or hides the sentence list.
constexpr int kListSwitchTop = 230;

class CLogSettingDlg : public CDialog {
public:
    CLogSettingDlg() : CDialog({u"Log View & Setting", {187, 94}, {}, WS_CAPTION | WS_SYSMENU}) {}
};

}

CGpsWnd::CGpsWnd() : m_buttons(kButtons)
{
    OnCommand(ID_GPS_COLDSTART, [this] { OnColdStart(); });
    OnCommand(ID_GPS_VIEWSATELLITE, [this] { OnViewSatellites(); });
    OnCommand(ID_GPS_OPENPORT, [this] { m_link.Open(GetSafeHwnd()); });
    OnMessage(UM_LINK_NEWS, [this](WPARAM, LPARAM) { TakeLinkNews(); });
}

// The keys are the window's, not its list's.
LRESULT CGpsWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return message == WM_KEYDOWN ? CWnd::WindowProc(message, wParam, lParam)
                                 : CGpsView::WindowProc(message, wParam, lParam);
}

bool CGpsWnd::OnCreate()
{
    m_painter.LoadBitmaps(kBitmaps);
    InitScreen();
    PostMessage(WM_COMMAND, ID_GPS_OPENPORT);
    return true;
}

void CGpsWnd::OnDestroy()
{
    m_link.Close();
    DebugPrint("End of WM_DESTROY \n");
    PostQuitMessage();
}

void CGpsWnd::TakeLinkNews()
{
    for (const LinkNews& news : m_link.TakeNews())
        OnLinkNews(news);
}

void CGpsWnd::OnLinkNews(const LinkNews& news)
{
    using enum LinkNews::Kind;
    switch (news.kind) {
    case Banner: AppendSentence(news.line); break;
    case Retrying: SetStatus({u"Prepare for communication.", u"위성과 통신 준비중입니다."}); break;
    case NoModule: SetStatus({u"GPS Module is not exist.", u"GPS 모듈이 없습니다."}); break;
    case Connected: m_receiver.ResetSatelliteData(); break;
    case Sentence: OnSentence(news.line); break;
    }
}

void CGpsWnd::OnSentence(std::string_view line)
{
    if (m_bEcho)
        AppendSentence(line);
    const auto changes = m_receiver.ParseNmeaSentence(line);
    if (!changes)
        return DebugPrint("Error Message for Parsing NMEA Message\n");
    DebugPrint(" {}\n", line);
    if (changes->values)
        OnGgaReceived();
    if (changes->snrChart)
        ShowSnrChart(DrawSnrChart(m_receiver, m_status.HasFix()));
    if (changes->skyView && IsSkyViewShown())
        ShowSkyView(DrawSkyView(m_receiver.Data()));
    if (changes->firmware)
        ShowFirmware(m_receiver.Data().firmware);
}

void CGpsWnd::OnGgaReceived()
{
    UpdateFixStatus();
    ShowFix(m_status.HasFix());
    UpdateValues(m_receiver.Data());
}

void CGpsWnd::UpdateFixStatus()
{
    const auto state = CFixStatus::StateOf(m_receiver.Data());
    if (!state)
        return;
    if (m_status.Enter(*state)) {
        KillStatusTimers();
        SetTimer(kStatusTimers[static_cast<int>(*state)], 1000);
    }
    SetStatus(m_status.Text());
}

void CGpsWnd::KillStatusTimers()
{
    for (const UINT timer : kStatusTimers)
        KillTimer(timer);
}

void CGpsWnd::OnKeyDown(UINT key, LPARAM)
{
    if (key == VK_F1 || key == VK_F2) {
        RequestColdStart();
    } else if (key == VK_F3) {
        PostMessage(WM_COMMAND, ID_GPS_VIEWSATELLITE);
    } else if (key == VK_F4) {
        ToggleSentenceList();
        m_bEcho |= !std::exchange(m_bListWasShown, true);
    } else if (key == VK_F5) {
        m_bEcho = !m_bEcho;
    } else {
        OnSentenceListKey(key);
    }
}

void CGpsWnd::OnLButtonDown(CPoint point)
{
    if (point.y >= kListSwitchTop) {
        PostMessage(WM_KEYDOWN, VK_F4);
        return;
    }
    m_buttons.Press(point);
    Invalidate();
}

void CGpsWnd::OnLButtonUp(CPoint point)
{
    const auto type = m_buttons.Release(point);
    Invalidate();
    UpdateWindow(); // a start keeps the window waiting
    if (type)
        OnButton(*type);
}

void CGpsWnd::OnButton(int type)
{
    switch (type) {
    case kCold: RequestColdStart(); break;
    case kWarm: m_starter.WarmStart(); break;
    case kHot: m_starter.HotStart(); break;
    case kMc: m_starter.ToggleMcMode(); break;
    case kAutoCold: m_coldLog.ToggleAutoColdLog(); break;
    case kSetting: CLogSettingDlg().DoModal(this); break;
    case kOff: m_starter.SwitchOff(); break;
    default: return PostQuitMessage();
    }
    Invalidate();
}

void CGpsWnd::RequestColdStart()
{
    if (m_receiver.Type() != ReceiverType::Undecided)
        PostMessage(WM_COMMAND, ID_GPS_COLDSTART);
}

void CGpsWnd::OnColdStart()
{
    DebugPrint("===  Enter COLDSTART. {} \n", static_cast<int>(m_receiver.Type()));
    m_starter.ColdStart();
    TakeLinkNews(); // what came during the wait is from before the start, and is forgotten with the rest
    m_receiver.ResetReceiverType();
    m_status = {};
    KillStatusTimers();
    DebugPrint(" ==  SetColdStart Finish. \n");
    m_receiver.ResetSatelliteData();
    DebugPrint("===  End COLDSTART. {} \n", static_cast<int>(m_receiver.Type()));
}

void CGpsWnd::OnViewSatellites()
{
    ToggleSkyView();
    ShowSkyView(DrawSkyView(m_receiver.Data()));
}

void CGpsWnd::OnPaint(CDC& dc)
{
    for (const ButtonItem& button : m_buttons.Items())
        DrawSatcheckButton(dc, button);
}

void CGpsWnd::DrawSatcheckButton(CDC& dc, const ButtonItem& button) const
{
    const COLORREF logColour = m_coldLog.IsRunning() ? RGB(255, 0, 51) : RGB(0, 0, 255);
    m_painter.DrawAt(dc, button.Key(), button.rect.TopLeft());
    look::DrawFitted(dc, CaptionOf(button.type), button.CaptionRect(), DT_CENTER, Bold(14),
                     button.type == kAutoCold ? logColour : kBlack);
}

CStringView CGpsWnd::CaptionOf(int type) const
{
    switch (type) {
    case kCold: return u"COLD";
    case kWarm: return u"WARM";
    case kHot: return u"HOT";
    case kMc: return m_starter.IsMcMode() ? u"MC ON" : u"MC OFF";
    case kAutoCold:
        if (m_coldLog.HasFailed())
            return u"Log write Fail!";
        return m_coldLog.IsRunning() ? u"Auto Cold Stop" : u"Auto Cold Start";
    case kSetting: return u"Setting";
    case kOff: return u"Off";
    default: return u"EXIT";
    }
}

}
