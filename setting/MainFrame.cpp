#include "setting/MainFrame.h"

#include "appkit/Neighbours.h"
#include "setting/Trace.h"

namespace setting {
namespace {

enum Timer : UINT { TID_ACTIVESYNC = 14, TID_BATTERY = 18, TID_CLOCK = 19 };

}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_controller)
        m_controller->Dispatch(message, wParam, lParam);
    return CScreenFrame::WindowProc(message, wParam, lParam);
}

bool CMainFrame::OnCreate()
{
    if (!CScreenFrame::OnCreate())
        return false;
    OnMessage(RegisterWindowMessage(kFrontMenuMessage), [this](WPARAM, LPARAM) { PostMessage(WM_CLOSE); });
    m_controller.emplace(*this);
    SetTimer(TID_BATTERY, 3000);
    SetTimer(TID_CLOCK, 60'000);
    return true;
}

void CMainFrame::OnTimer(UINT id)
{
    if (id == TID_BATTERY) {
        m_controller->UpdateBattery();
    } else if (id == TID_CLOCK) {
        m_controller->UpdateClock();
    } else if (id == TID_ACTIVESYNC) {
        Trace("----- TID_ACTIVESYNC");
        KillTimer(TID_ACTIVESYNC);
        if (TakeForegroundFromUsbWindow(*this))
            Trace("----- setforeground");
    }
}

void CMainFrame::OnActivate(bool active)
{
    if (!active)
        SetTimer(TID_ACTIVESYNC, 1200);
}

}
