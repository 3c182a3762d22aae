#include "appkit/Messages.h"
#include "flick/PlayWnd.h"

// The playback window's keys and touches, and the bar that they bring up.
namespace flick {

void CPlayWnd::OnKeyDown(UINT key, LPARAM flags)
{
    if (!IsActive())
        return;
    if (key == VK_RETURN && flags != 0)
        OnEnter();
    else if ((key == VK_LEFT || key == VK_RIGHT) && m_bBarShown)
        ToggleFocus();
    else if (key == VK_UP || key == kVolumeUpKey)
        ChangeVolume(1);
    else if (key == VK_DOWN || key == kVolumeDownKey)
        ChangeVolume(-1);
    else if (key == kBackKey)
        DoCommand(CPlayBar::kBack);
    else if (key == kFrontMenuKey)
        m_actions.exit();
}

void CPlayWnd::OnEnter()
{
    if (!m_bBarShown)
        return ShowBar();
    SetTimer(kBarTimer, kBarTime);
    DoCommand(*m_bar.buttons.focus);
}

void CPlayWnd::ToggleFocus()
{
    auto& focus = m_bar.buttons.focus;
    focus = focus == CPlayBar::kBack ? CPlayBar::kPlayPause : CPlayBar::kBack;
    RedrawBar();
    SetTimer(kBarTimer, kBarTime);
}

void CPlayWnd::OnLButtonDown(CPoint point)
{
    if (kPictureArea.PtInRectOrOnEdge(point)) {
        m_bBarShown ? HideBar() : ShowBar();
    } else if (m_bBarShown) {
        KillTimer(kBarTimer);
        m_bar.buttons.Press(point);
        RedrawBar();
    }
}

void CPlayWnd::OnLButtonUp(CPoint point)
{
    if (!m_bBarShown)
        return;
    SetTimer(kBarTimer, kBarTime);
    const auto chosen = m_bar.buttons.Release(point);
    RedrawBar();
    if (chosen)
        DoCommand(*chosen, point);
}

void CPlayWnd::ShowBar()
{
    UpdateBar(m_graph.GetPositions());
    m_bar.Refresh();
    m_bBarShown = m_bar.IsCreated();
    SetTimer(kBarTimer, kBarTime);
}

void CPlayWnd::HideBar()
{
    KillTimer(kBarTimer);
    m_bar.Hide();
    m_bar.buttons.CancelPress();
    m_bBarShown = false;
}

void CPlayWnd::UpdateBar(const Progress& progress)
{
    const bool running = m_graph.IsRunning();
    if (m_bar.progress == progress && m_bar.running == running)
        return;
    m_bar.progress = progress;
    m_bar.running = running;
    RedrawBar();
}

void CPlayWnd::RedrawBar()
{
    if (m_bBarShown)
        m_bar.DrawIntoSurface();
}

}
