#include "appkit/Messages.h"
#include "factory/Jigcheck/JigcheckView.h"
#include "factory/ViewFrame.h"

namespace jigcheck {

class CMainFrame : public CViewFrame<CJigcheckView> {
public:
    CMainFrame()
    {
        OnMessage(UM_DIM_STATE, [this](WPARAM active, LPARAM) { m_view.ShowDimming(active); });
    }
};

}

int WinMain(const CString& commandLine)
{
    return CFrameApp<jigcheck::CMainFrame>(u"Jigcheck").Run(commandLine);
}
