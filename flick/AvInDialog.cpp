#include "flick/AvInDialog.h"

#include "API/KORVEL_API/KORVEL_API.h"
#include "appkit/Neighbours.h"
#include "appkit/SharedSettings.h"
#include "flick/Messages.h"
#include "flick/System.h"
#include "platform/Thread.h"

namespace flick {
namespace {

constexpr UINT kBarTimer = 1;
constexpr CRect kNotSavedArea{95, 241, 470, 261};
constexpr COLORREF kNotSavedColour = 0xFFEFCE; // the list's title

VideoFormat FormatOf(VideoStandard standard)
{
    const CSize field{720, standard == VideoStandard::Ntsc ? 260 : 295};
    return {.field = field, .crop = Box({}, field), .vbiHeight = 17};
}

}

CAvInDialog::CAvInDialog(VideoConfig& config, Actions actions) : m_config(config), m_actions(std::move(actions))
{
    OnMessage(UM_FLICK_SUSPEND, [this](WPARAM, LPARAM) { Stop(); });
    OnMessage(UM_FLICK_RESUME, [this](WPARAM, LPARAM) { OnResume(); });
    for (const auto& [message, step] : {std::pair{UM_TOUCHSENSOR_UP, 1}, {UM_TOUCHSENSOR_DOWN, -1}})
        OnMessage(message, [this, step = step](WPARAM slider, LPARAM) {
            if (slider == kLeftSlider)
                ChangeVolume(step);
        });
}

LRESULT CAvInDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Between Stop and the end of the modal loop, nothing may take the port or the volume again.
    if (!IsActive())
        return 0;
    WatchUsbWindow(*this, message, wParam);
    return CDialog::WindowProc(message, wParam, lParam);
}

void CAvInDialog::OnInitDialog()
{
    m_painter.emplace(kAvInSkin);
    m_buttons.focus.reset();
    m_buttons.CancelPress();
    m_bBarShown = false;
    m_bNotSaved = false;
    m_activeWindow = GetSafeHwnd();

    MoveWindow(kScreen);
    SetWindowPos(HWND_TOPMOST);
    Redraw();
    ShowWindow();
    MuteMusicPlayer(true);
    SetUpVideoPort();
    if (IsActive())
        KORVEL_SetVolume(m_config.GetAvInVolume());
}

void CAvInDialog::Stop()
{
    if (!m_activeWindow.exchange(0))
        return;
    m_video.ReleaseVideoPort();
    m_painter.reset();
    KORVEL_SetVolume(VideoConfig::FullVolume());
    ShowWindow(SW_HIDE);
    EndDialog(IDOK);
    MuteMusicPlayer(false);
}

void CAvInDialog::TellNotSaved()
{
    m_bNotSaved = true;
    ShowBar(true);
}

void CAvInDialog::SetUpVideoPort()
{
    if (IsActive() && !m_video.SetUpVideoPort(FormatOf(ReadVideoStandard())))
        Stop();
}

// The port forgets its settings while the device sleeps, and needs some time before it takes new ones.
void CAvInDialog::OnResume()
{
    ShowBar(false);
    Sleep(500);
    m_video.ReleaseVideoPort();
    Sleep(100);
    SetUpVideoPort();
}

// The bar is drawn on the dialog, and the picture's last lines make way for it.
void CAvInDialog::ShowBar(bool shown)
{
    m_bBarShown = shown;
    shown ? SetTimer(kBarTimer, kBarTime) : KillTimer(kBarTimer);
    Redraw();
    if (!m_video.Show(shown ? kPictureArea : kScreen))
        Stop();
}

void CAvInDialog::Redraw()
{
    WindowProc(WM_PAINT, 0, 0);
}

void CAvInDialog::OnPaint(CDC& dc)
{
    dc.FillSolidRect(m_bBarShown ? kPictureArea : kScreen, kBlack);
    if (!m_bBarShown)
        return;
    m_painter->DrawPart(dc, kBackgroundImage, kBarArea, {});
    m_painter->DrawButton(dc, m_buttons[kBack]);
    if (m_bNotSaved)
        dc.DrawText(u"Settings save Fail!", kNotSavedArea, DT_VCENTER, Bold(18), kNotSavedColour);
}

void CAvInDialog::OnTimer(UINT id)
{
    if (id != kBarTimer)
        return;
    if (m_bNotSaved)
        KillTimer(kBarTimer);
    else
        ShowBar(false);
}

void CAvInDialog::OnOK()
{
    m_bBarShown ? m_actions.back() : ShowBar(true);
}

void CAvInDialog::OnKeyDown(UINT key, LPARAM)
{
    if (key == kBackKey) {
        m_actions.back();
    } else if (key == kFrontMenuKey) {
        m_actions.exit();
    } else if (key == VK_UP || key == kVolumeUpKey) {
        ChangeVolume(1);
    } else if (key == VK_DOWN || key == kVolumeDownKey) {
        ChangeVolume(-1);
    } else if ((key == VK_LEFT || key == VK_RIGHT) && m_bBarShown) {
        m_buttons.focus = kBack;
        SetTimer(kBarTimer, kBarTime);
        Redraw();
    }
}

void CAvInDialog::OnLButtonDown(CPoint point)
{
    if (kPictureArea.PtInRectOrOnEdge(point)) {
        ShowBar(!m_bBarShown);
    } else if (m_bBarShown) {
        KillTimer(kBarTimer);
        m_buttons.Press(point);
        Redraw();
    }
}

void CAvInDialog::OnLButtonUp(CPoint point)
{
    if (!m_bBarShown)
        return;
    SetTimer(kBarTimer, kBarTime);
    m_buttons.Release(point) ? m_actions.back() : Redraw();
}

void CAvInDialog::ChangeVolume(int step)
{
    m_config.SetAvInLevel(m_config.GetAvInLevel() + step);
    KORVEL_SetVolume(m_config.GetAvInVolume());
}

}
