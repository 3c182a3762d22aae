#include "appkit/Neighbours.h"
#include "dmb/DMB/DmbDlg.h"
#include "platform/Debug.h"
#include "platform/WinApp.h"

namespace dmb {
namespace {

void CloseMusicPlayer()
{
    if (const HWND player = FindPublishedWindow(kMp3Key)) {
        PostMessage(player, WM_CLOSE);
        Sleep(500);
    }
}

class CDmbApp : public CWinApp {
public:
    CDmbApp() : CWinApp(u"DMB") {}

private:
    bool InitInstance() override
    {
        CloseMusicPlayer();
        SetRegistryKey(u"QV");
        if (const HWND running = FindPublishedWindow(kDmbKey)) {
            for (int line = 0; line < 3; ++line)
                DebugPrint("{:24}\r\n", "");
            SendMessage(running, UM_SHOW_WINDOW, 1);
        } else {
            CDmbDlg().DoModal();
        }
        return false;
    }
};

}
}

int WinMain(const CString& commandLine)
{
    return dmb::CDmbApp().Run(commandLine);
}
