#include "appkit/Neighbours.h"
#include "mp3/MainFrame.h"

namespace {

class CMp3App : public CWinApp {
public:
    CMp3App() : CWinApp(u"MP3") {}

private:
    bool InitInstance() override
    {
        if (const HWND running = FindPublishedWindow(kMp3Key)) {
            SendMessage(running, UM_SHOW_WINDOW, 1);
            return false;
        }
        return m_frame.emplace().LoadFrame(WS_EX_TOPMOST);
    }

    std::optional<mp3::CMainFrame> m_frame;
};

}

int WinMain(const CString& commandLine)
{
    return CMp3App().Run(commandLine);
}
