#include "flick/PlayWnd.h"

#include "API/KORVEL_API/KORVEL_API.h"
#include "flick/Messages.h"
#include "flick/System.h"
#include "platform/Time.h"

namespace flick {
namespace {

// So that the tap or key that started the video cannot end it.
constexpr DWORD kDeafTime = 1000;

// The card and the sound need this long after the device has woken.
constexpr UINT kWakeUpTime = 2100;

}

bool CPlayWnd::OnCreate()
{
    OnMessage(UM_FLICK_SHUTDOWN, [this](WPARAM, LPARAM) { OnShutdown(); });
    OnMessage(UM_FLICK_GRAPH_EVENT, [this](WPARAM, LPARAM) { OnGraphEvents(); });
    OnMessage(UM_FLICK_POSITION, [this](WPARAM duration, LPARAM position) {
        UpdateBar({static_cast<int>(duration), static_cast<int>(position)});
    });
    for (const auto& [message, step] : {std::pair{UM_TOUCHSENSOR_UP, 1}, {UM_TOUCHSENSOR_DOWN, -1}})
        OnMessage(message, [this, step = step](WPARAM slider, LPARAM) {
            if (slider == kLeftSlider && IsActive())
                ChangeVolume(step);
        });
    OnMessage(UM_FLICK_DEVICE_CHANGE, [this](WPARAM, LPARAM) { SetTimer(kStorageTimer, 1000); });
    OnMessage(UM_FLICK_SUSPEND, [this](WPARAM, LPARAM kind) { OnSuspend(kind); });
    OnMessage(UM_FLICK_RESUME, [this](WPARAM, LPARAM) { SetTimer(kResumeTimer, kWakeUpTime); });
    m_gps.StartGpsApi();
    return true;
}

void CPlayWnd::StartPlayback(const VideoRecord& record)
{
    m_record = record;
    m_activeWindow = GetSafeHwnd();
    ShowWindow();
    SetFocus();
    StopGpsClient(m_gps);
    MuteMusicPlayer(true);
    // Sent messages are served during that call, and one of them may have ended the playback.
    if (!IsActive())
        return;

    m_startTick = GetTickCount();
    if (m_bar.Create(*GetParent(), kBarArea)) {
        ApplyVolume();
        m_graph.Open(m_record.path);
    }
}

void CPlayWnd::StopPlayback()
{
    if (!m_activeWindow.exchange(0))
        return;
    HideBar();
    m_bar.Destroy();
    m_graph.Release();
    m_bSuspended = false;
    KillTimer(kStorageTimer);
    KillTimer(kResumeTimer);
    if (!IsMusicPlayerRunning())
        KORVEL_SetVolume(VideoConfig::FullVolume());

    m_actions.showList();
    ShowWindow(SW_HIDE);
    StartGpsClient();
    MuteMusicPlayer(false);
}

void CPlayWnd::OnShutdown()
{
    StopPlayback();
    m_gps.StopGpsApi();
}

void CPlayWnd::OnTimer(UINT id)
{
    KillTimer(id);
    if (id == kBarTimer)
        HideBar();
    else if (id == kStorageTimer)
        StopPlayback();
    else if (id == kResumeTimer && std::exchange(m_bSuspended, false))
        m_graph.Resume();
}

void CPlayWnd::OnGraphEvents()
{
    while (const auto event = m_graph.GetEvent()) {
        if (event == EC_COMPLETE) {
            OnComplete();
        } else if (event == EC_PAUSED) {
            KORVEL_SetVolume(VideoConfig::FullVolume());
        } else if (event == EC_VIDEO_RUNNING) {
            Duck(false);
            ApplyVolume();
        }
    }
    UpdateBar(m_graph.GetPositions());
}

void CPlayWnd::OnComplete()
{
    if (m_record.source != VideoSource::Demo)
        return StopPlayback();
    m_graph.Stop();
    m_graph.Seek(0);
    m_graph.Resume();
}

void CPlayWnd::OnSuspend(LPARAM kind)
{
    if (kind != 0 || !m_graph.IsRunning())
        return;
    m_graph.Pause();
    m_bSuspended = true;
}

void CPlayWnd::DoCommand(int id, CPoint point)
{
    if (GetTickCount() - m_startTick < kDeafTime)
        return;
    if (id == CPlayBar::kBack)
        return StopPlayback();
    if (id == CPlayBar::kPlayPause)
        TogglePause();
    else
        m_graph.Seek(CPlayBar::SecondAt(point.x, m_graph.GetPositions().duration));
    UpdateBar(m_graph.GetPositions());
}

void CPlayWnd::TogglePause()
{
    m_bSuspended = false;
    if (m_graph.IsRunning())
        return m_graph.Pause();
    ApplyVolume();
    if (m_graph.GetState() == State_Paused)
        m_graph.Resume();
    else
        m_graph.Open(m_record.path);
}

void CPlayWnd::ApplyVolume() const
{
    KORVEL_SetVolume(m_config.GetVideoVolume());
}

void CPlayWnd::ChangeVolume(int step)
{
    m_config.SetVideoLevel(m_config.GetVideoLevel() + step);
    ApplyVolume();
}

}
