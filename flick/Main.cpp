#include "appkit/Neighbours.h"
#include "flick/MainFrame.h"

namespace flick {
namespace {

class CFlickApp : public CWinApp {
public:
    CFlickApp() : CWinApp(u"Flick") {}

private:
    bool InitInstance() override
    {
        if (!IsHomedeckMarkerPresent())
            return false;
        const bool avIn = std::ranges::any_of(Parameters(), [](auto& word) { return EqualsNoCase(word, u"VIP"); });
        PostMessage(HWND_BROADCAST, RegisterWindowMessage(kViewerExitMessage));

        if (const HWND running = FindWindow({}, kFlickCaption)) {
            PostMessage(running, UM_SHOW_WINDOW, 1);
            if (avIn)
                PostMessage(running, UM_FLICK_AVIN, 1);
            return false;
        }
        return m_frame.emplace(avIn ? CMainFrame::Mode::AvInOnly : CMainFrame::Mode::List).LoadFrame();
    }

    std::optional<CMainFrame> m_frame;
};

}
}

int WinMain(const CString& commandLine)
{
    return flick::CFlickApp().Run(commandLine);
}
