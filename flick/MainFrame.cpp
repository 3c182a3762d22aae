#include "flick/MainFrame.h"

#include "API/KORVEL_API/KORVEL_API.h"
#include "appkit/Neighbours.h"
#include "flick/Messages.h"

namespace flick {

CMainFrame::CMainFrame(Mode mode)
    : m_mode(mode), m_list({.play = [this](const VideoRecord& record) { Play(record); },
                            .openAvIn = [this] { OpenAvIn(); },
                            .exit = [this] { LeaveList(); }}),
      m_player(m_config, {.showList = [this] { m_list.Show(); }, .exit = [this] { Exit(); }}),
      m_avIn(m_config, [this] { Exit(); })
{
    KORVEL_Init();
    m_config.Load();
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    WatchUsbWindow(*this, message, wParam);
    return CFrameWnd::WindowProc(message, wParam, lParam);
}

bool CMainFrame::OnCreate()
{
    SetWindowText(kFlickCaption);
    MapMessages();
    if (m_mode == Mode::AvInOnly) {
        OpenAvIn();
        return false; // which destroys the frame, and so ends the program
    }
    // So that the main menu does not show through between one screen and the next.
    CClientDC(*this).FillSolidRect(kScreen, kBlack);
    if (!CreateScreens())
        return false;
    StartThreads();
    PostMessage(UM_SHOW_WINDOW, 1);
    if (const HWND submenu = FindPublishedWindow(kPlayfoldKey))
        ::PostMessage(submenu, WM_CLOSE);
    return true;
}

void CMainFrame::MapMessages()
{
    for (const UINT message : {WM_KEYDOWN, UM_TOUCHSENSOR_UP, UM_TOUCHSENSOR_DOWN})
        OnMessage(message, std::bind_front(&CMainFrame::OnInput, this, message));
    OnMessage(WM_DEVICECHANGE, std::bind_front(&CMainFrame::OnDeviceChange, this));
    OnMessage(UM_SHOW_WINDOW, [this](WPARAM inFront, LPARAM) { OnShowWindow(inFront); });
    OnMessage(UM_FLICK_AVIN, [this](WPARAM, LPARAM) { OpenAvIn(); });
    OnMessage(UM_FLICK_SHUTDOWN, [this](WPARAM, LPARAM) { Shutdown(); });
    OnMessage(UM_VOICE_GUIDANCE_BEGIN, [this](WPARAM, LPARAM) { m_player.Duck(true); });
    OnMessage(UM_VOICE_GUIDANCE_END, [this](WPARAM, LPARAM) { OnVoiceGuidanceEnd(); });

    OnMessage(RegisterWindowMessage(kFlickExitMessage), [this](WPARAM, LPARAM) { Exit(); });
    OnMessage(RegisterWindowMessage(kVideoInputStopMessage), [this](WPARAM, LPARAM) { OnVideoInputStop(); });
    OnMessage(RegisterWindowMessage(kSuspendMessage), std::bind_front(&CMainFrame::OnSuspend, this));
    RegisterWindowMessage(kResumeMessage);
}

bool CMainFrame::CreateScreens()
{
    if (!m_list.Create(*this) || !m_player.Create(*this))
        return false;
    m_list.Show();
    return true;
}

void CMainFrame::StartThreads()
{
    m_powerWatch.emplace([this] {
        if (const HWND screen = m_player.IsActive() ? m_player.ActiveWindow() : m_avIn.ActiveWindow())
            ::PostMessage(screen, UM_FLICK_RESUME, 1);
    });
    m_hiddenWindow.emplace([this](UINT message, WPARAM wParam, LPARAM lParam) {
        ::PostMessage(m_player.ActiveWindow(), message, wParam, lParam);
    });
}

void CMainFrame::Play(const VideoRecord& record)
{
    m_list.Hide();
    m_player.StartPlayback(record);
}

void CMainFrame::OpenAvIn()
{
    m_player.StopPlayback();
    // A view that has been stopped keeps its window until its modal loop has ended.
    if (!m_avIn.GetSafeHwnd())
        m_avIn.DoModal();
}

void CMainFrame::Exit()
{
    Shutdown();
    PostQuitMessage();
}

// Levels that the disk does not take are told on the list, once, before the player ends; the next time it ends
// all the same, so that a failing disk never keeps the player on the screen.
void CMainFrame::LeaveList()
{
    if (m_bNotSavedTold || m_config.Save())
        return Exit();
    m_bNotSavedTold = true;
    m_list.TellNotSaved();
}

// Every way out comes through here, so the music, the volume and the GPS client always come back.
void CMainFrame::Shutdown()
{
    // Each time, because a key that was already waiting may have started a video since the first.
    m_player.SendMessage(UM_FLICK_SHUTDOWN);
    m_avIn.Stop();
    if (!std::exchange(m_bShutdownPending, false))
        return;
    m_powerWatch.reset();
    m_hiddenWindow.reset();
    m_config.Save();
    KORVEL_DeInit();
}

void CMainFrame::OnInput(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_list.IsShown())
        m_list.SendMessage(message, wParam, lParam);
    else if (m_player.IsActive())
        m_player.SendMessage(message, wParam, lParam);
}

void CMainFrame::OnShowWindow(bool inFront)
{
    ShowInFrontOrHide(*this, inFront);
    // The frame takes no input while the video input is open, and must not come to lie over it.
    if (inFront && m_avIn.IsActive())
        m_avIn.SetWindowPos(HWND_TOPMOST);
}

void CMainFrame::OnDeviceChange(WPARAM event, LPARAM data)
{
    if (m_player.IsActive())
        m_player.SendMessage(UM_FLICK_DEVICE_CHANGE, event, data);
    m_list.PostMessage(UM_FLICK_DEVICE_CHANGE, event, data);
}

void CMainFrame::OnSuspend(WPARAM wParam, LPARAM lParam)
{
    if (m_player.IsActive())
        m_player.SendMessage(UM_FLICK_SUSPEND, wParam, lParam);
    if (m_avIn.IsActive())
        m_avIn.SendMessage(UM_FLICK_SUSPEND, wParam, lParam);
}

void CMainFrame::OnVideoInputStop()
{
    m_avIn.Stop();
    if (m_mode == Mode::AvInOnly)
        Exit();
}

void CMainFrame::OnVoiceGuidanceEnd()
{
    if (m_player.IsActive())
        KORVEL_SetVolume(m_config.GetVideoVolume());
    else if (m_avIn.IsActive())
        KORVEL_SetVolume(m_config.GetAvInVolume());
    m_player.Duck(false);
}

}
