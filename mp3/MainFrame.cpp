#include "mp3/MainFrame.h"

#include "appkit/MediaFolders.h"
#include "appkit/Neighbours.h"

namespace mp3 {

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    WatchUsbWindow(*this, message, wParam, kForegroundTimer);
    return CScreenFrame::WindowProc(message, wParam, lParam);
}

bool CMainFrame::OnCreate()
{
    PublishWindow(kMp3Key, GetSafeHwnd());
    SetWindowText(kMp3Caption);
    m_painter.LoadImages();
    m_loading.SetLine(1, u"Updating Media Database");
    m_loading.SetLine(2, u"Please wait...");
    m_core.Start(GetSafeHwnd());
    if (!CScreenFrame::OnCreate() || !m_nowPlaying.Create(*this) || !m_browse.Create(*this) || !m_loading.Create(*this))
        return false;
    MapScreenMessages();
    MapPlayerMessages();

    m_nowPlaying.ShowPreset();
    SetTimer(kBatteryTimer, 3000);
    UpdateBattery();
    SetTimer(kClockTimer, 60000);
    UpdateClock();
    RescanSoon(300);
    return true;
}

// Settings that the disk does not take are told on Now Playing before the player ends, once; the next close ends
// it all the same, so that a failing disk never keeps the player on the screen.
void CMainFrame::OnClose()
{
    if (m_bNotSavedTold || m_core.SaveSettings())
        return CScreenFrame::OnClose();
    m_bNotSavedTold = true;
    ShowScreen(kNowPlayingScreen);
    m_nowPlaying.TellNotSaved();
}

void CMainFrame::OnDestroy()
{
    m_core.Shutdown();
    PublishWindow(kMp3Key, 0);
}

void CMainFrame::MapScreenMessages()
{
    const auto onNumbers = [this](UINT message, std::function<void(int, int)> handler) {
        OnMessage(message, [=](WPARAM a, LPARAM b) { handler(static_cast<int>(a), static_cast<int>(b)); });
    };
    onNumbers(UM_BROWSE_BUTTON, [this](int button, int) { m_browse.OnButton(button); });
    onNumbers(UM_BROWSE_ROW, [this](int, int data) { m_browse.OnRowChosen(data); });
    onNumbers(UM_BROWSE_TOUCH, [this](int x, int y) { m_browse.PageList({x, y}); });
    onNumbers(UM_PLAYING_BUTTON, [this](int button, int) {
        if (button == CNowPlayingCtrl::kBrowse)
            m_browse.SelectCurrentRow();
        m_nowPlaying.OnButton(button);
    });
    onNumbers(UM_PLAYING_ROW, [this](int row, int) { m_nowPlaying.OnRowChosen(row); });
    onNumbers(UM_PLAYING_TOUCH, [this](int x, int y) { m_nowPlaying.OnTouch({x, y}); });
    onNumbers(UM_POSITION, [this](int duration, int position) { m_nowPlaying.OnPosition({duration, position}); });
    onNumbers(UM_GRAPH_EVENT, [this](int, int) { m_nowPlaying.OnGraphEvent(); });
    onNumbers(UM_SHOW_SCREEN, [this](int screen, int) { ShowScreen(screen ? kBrowseScreen : kNowPlayingScreen); });
    onNumbers(UM_LIST_SCROLLED, [this](int, int) {
        m_browse.DrawScrollBar();
        m_nowPlaying.DrawScrollBar();
    });
}

void CMainFrame::MapPlayerMessages()
{
    OnMessage(WM_DEVICECHANGE, [this](WPARAM change, LPARAM) {
        constexpr WPARAM kRemovalBit = DBT_DEVICEREMOVECOMPLETE ^ DBT_DEVICEARRIVAL;
        if ((change & kRemovalBit) != 0)
            ClearLibrary();
        if ((change & kRemovalBit) == 0 || HasMediaVolume())
            RescanSoon(1000);
    });
    OnMessage(UM_SHOW_WINDOW, [this](WPARAM inFront, LPARAM) { ShowInFrontOrHide(*this, inFront); });
    OnMessage(UM_VOICE_GUIDANCE_BEGIN, [this](WPARAM, LPARAM) { m_core.BeginGuidance(); });
    OnMessage(UM_VOICE_GUIDANCE_END, [this](WPARAM, LPARAM) { m_core.EndGuidance(); });
    OnMessage(UM_MP3_MUTE, [this](WPARAM mute, LPARAM) { m_core.SetMuted(mute); });
    OnMessage(RegisterWindowMessage(kSuspendMessage), [this](WPARAM, LPARAM reason) {
        if (reason == 0)
            m_core.PauseUntilResume();
    });
    for (const bool up : {true, false}) {
        OnMessage(up ? UM_TOUCHSENSOR_UP : UM_TOUCHSENSOR_DOWN, std::bind_front(&CMainFrame::OnSlider, this, up));
        OnMessage(up ? UM_VOLUME_UP : UM_VOLUME_DOWN, [this, up](WPARAM, LPARAM) {
            up ? m_core.VolumeUp(false) : m_core.VolumeDown(false);
            Sleep(10); // a long slide fades, rather than jumps
        });
    }
}

void CMainFrame::OnTimer(UINT id)
{
    switch (id) {
    case kScanTimer: return Scan();
    case kTrackTimer: return m_nowPlaying.OnSchedule();
    case kBatteryTimer: return UpdateBattery();
    case kClockTimer: return UpdateClock();
    default: return;
    }
}

void CMainFrame::OnKeyDown(UINT key, LPARAM)
{
    CurrentScreen().HandleKey(key);
    if (m_screen == kBrowseScreen)
        m_browse.OnArrowKey(key);
    switch (key) {
    case kScrollUpKey:
    case kScrollDownKey: MoveSelection(key == kScrollUpKey, 1); break;
    case kBackKey: PostMessage(WM_CLOSE); break;
    case kFrontMenuKey: PostMessage(UM_SHOW_WINDOW, 0); break;
    case kVolumeUpKey: m_core.VolumeUp(true); break;
    case kVolumeDownKey: m_core.VolumeDown(true); break;
    default: break;
    }
}

void CMainFrame::OnSlider(bool up, WPARAM slider, LPARAM steps)
{
    if (slider == kRightSlider)
        MoveSelection(up, static_cast<int>(steps));
    else if (slider == kLeftSlider)
        for (LPARAM step = 0; step < std::min<LPARAM>(steps, Mp3Config::kLoudest); ++step)
            PostMessage(up ? UM_VOLUME_UP : UM_VOLUME_DOWN);
}

void CMainFrame::MoveSelection(bool up, int rows)
{
    if (m_screen == kBrowseScreen)
        m_browse.MoveFocus(CBrowseCtrl::kListFocus);
    CurrentScreen().FocusList();
    up ? CurrentScreen().SelectUp(rows) : CurrentScreen().SelectDown(rows);
}

void CMainFrame::RescanSoon(UINT milliseconds)
{
    m_loading.SetWindowPos(HWND_TOP);
    SetTimer(kScanTimer, milliseconds);
}

void CMainFrame::Scan()
{
    KillTimer(kScanTimer);
    m_core.ScanMedia();
    m_browse.ShowNewLibrary();
    m_nowPlaying.ShowNewLibrary();
    Sleep(100);
    ShowScreen(m_screen);
}

// Also what was found on the other volume is forgotten, until the rescan that follows.
void CMainFrame::ClearLibrary()
{
    m_core.ClearLibrary();
    m_nowPlaying.Clear();
    m_browse.Clear();
}

CPlayerScreen& CMainFrame::CurrentScreen()
{
    if (m_screen == kBrowseScreen)
        return m_browse;
    return m_nowPlaying;
}

void CMainFrame::ShowScreen(ScreenId screen)
{
    m_screen = screen;
    screen == kBrowseScreen ? m_browse.Show() : m_nowPlaying.Show();
}

void CMainFrame::UpdateBattery()
{
    const int frame = m_battery.Read();
    m_browse.ShowBattery(frame);
    m_nowPlaying.ShowBattery(frame);
}

void CMainFrame::UpdateClock()
{
    const CString text = ClockText();
    m_browse.ShowClock(text);
    m_nowPlaying.ShowClock(text);
}

}
