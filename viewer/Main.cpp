#include "appkit/Neighbours.h"
#include "viewer/MainFrame.h"

namespace viewer {
namespace {

class CViewerApp : public CFrameApp<CMainFrame> {
public:
    CViewerApp() : CFrameApp(u"Viewer") {}

private:
    bool InitInstance() override
    {
        PostMessage(FindPublishedWindow(kHomedeckKey), UM_VIEWER_STARTED);
        if (const HWND running = FindPublishedWindow(kViewerKey)) {
            PostMessage(running, UM_SHOW_WINDOW, 1);
            return false;
        }
        return CFrameApp::InitInstance();
    }
};

}
}

int WinMain(const CString& commandLine)
{
    return viewer::CViewerApp().Run(commandLine);
}
