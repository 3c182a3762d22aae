#include "factory/Touchcheck/TouchPanel.h"
#include "factory/ViewFrame.h"

namespace touchcheck {

class CMainFrame : public CViewFrame<CTouchPanel> {
private:
    bool OnCreate() override
    {
        SetWindowText(u"QV_TOUCHCHECK");
        for (const UINT message : {WM_KEYDOWN, UM_TOUCHSENSOR_UP, UM_TOUCHSENSOR_DOWN})
            OnMessage(message,
                      [this, message](WPARAM wParam, LPARAM lParam) { m_view.PostMessage(message, wParam, lParam); });
        return CViewFrame::OnCreate();
    }
};

}

int WinMain(const CString& commandLine)
{
    return CFrameApp<touchcheck::CMainFrame>(u"Touchcheck").Run(commandLine);
}
