// Stands in for any other program's window, and logs what reaches it as "CAPTION: MESSAGE WPARAM LPARAM".
//
// Its command line is words of the form name=value: caption (_ is a blank), class, x, y, width, height, colour,
// topmost=1, publish=KEY, and peer=CAPTION for the orders below.

#include "appkit/Neighbours.h"
#include "platform/Debug.h"
#include "platform/Dialog.h"
#include "platform/Thread.h"
#include "platform/WinApp.h"

#include <atomic>

namespace {

enum Order : UINT {
    kAnswer = 0x7000, // with wParam + 1, after sleeping lParam milliseconds
    kSendToPeer,      // message wParam with lParam, and log the answer
    kHide,
    kSpin,
    kCrash,
    kAsk,           // in a modal dialog
    kComeFront,     // wParam 1: shown and topmost
    kSetTimers,     // wParam of them
    kPaintAndSleep, // in the colour wParam, then sleeping lParam milliseconds
};

CString Option(CStringView name, CStringView fallback = {})
{
    for (CString word : AfxGetApp()->Parameters()) {
        std::ranges::replace(word, u'_', u' ');
        if (word.starts_with(CString(name) + u'='))
            return word.substr(name.size() + 1);
    }
    return CString(fallback);
}

int Number(CStringView name, CStringView fallback)
{
    return std::stoi(ToUtf8(Option(name, fallback)), nullptr, 0);
}

class CPuppet : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_PAINT)
            DebugPrint("{}: {} {} {}\n", GetWindowText(), message, wParam, lParam);
        switch (message) {
        case kAnswer: Sleep(lParam); return static_cast<LRESULT>(wParam + 1);
        case kSendToPeer: return SendToPeer(wParam, lParam);
        case kHide: ShowWindow(SW_HIDE); return 0;
        case kSpin:
            for (std::atomic<bool> forever = true; forever;) {
            }
            return 0;
        case kCrash: std::abort();
        case kAsk: return CDialog({u"Question", {20, 20}}).DoModal();
        case kComeFront: wParam ? ShowInFrontOrHide(*this, true) : SetForegroundWindow(); return 0;
        case kSetTimers:
            for (UINT id = 0; id < wParam; ++id)
                SetTimer(id, 1000);
            return 1;
        case kPaintAndSleep:
            CClientDC(*this).FillSolidRect(GetClientRect(), static_cast<COLORREF>(wParam));
            Sleep(lParam);
            return 0;
        default: return CWnd::WindowProc(message, wParam, lParam);
        }
    }

private:
    void OnPaint(CDC& dc) override { dc.FillSolidRect(GetClientRect(), Number(u"colour", u"0x808080")); }

    LRESULT SendToPeer(UINT message, LPARAM lParam)
    {
        const LRESULT answer = ::SendMessage(FindWindow({}, Option(u"peer")), message, kAnswer, lParam);
        DebugPrint("{} got the answer {}\n", GetWindowText(), answer);
        return answer;
    }
};

class CPuppetApp : public CWinApp {
public:
    using CWinApp::CWinApp;

private:
    bool InitInstance() override
    {
        m_pMainWnd = &m_window;
        const CRect rect =
            Box(Number(u"x", u"0"), Number(u"y", u"0"), Number(u"width", u"480"), Number(u"height", u"272"));
        m_window.Create(Option(u"caption", u"Puppet"), WS_VISIBLE | (Number(u"topmost", u"0") ? WS_EX_TOPMOST : 0),
                        rect, nullptr, 0, Option(u"class"));
        if (const CString key = Option(u"publish"); !key.empty())
            PublishWindow(key, m_window.GetSafeHwnd());
        return true;
    }

    CPuppet m_window;
};

}

int WinMain(const CString& commandLine)
{
    return CPuppetApp(u"Puppet").Run(commandLine);
}
