// Says that the device is about to restart, and restarts it, after the flash has come back from a USB host.

#include "appkit/BrowserWnd.h"
#include "appkit/Language.h"
#include "appkit/ScreenFrame.h"
#include "shell/Replug/Skin.h"

namespace replug {
namespace {

constexpr int kMessageSlot = 88;
constexpr UINT kMessagePageId = 1006;
constexpr UINT kRestartTimer = 10;

class CMainFrame : public CScreenFrame {
    bool OnCreate() override
    {
        CScreenFrame::OnCreate();
        SetWindowPos(HWND_TOPMOST);
        m_painter.LoadImages();

        BrowserLabel label = kPopupLabel;
        label.rect = label.rect + kPopupRect.TopLeft();
        m_messagePage.SetLayout({.painter = &m_painter, .background = kPanel, .labels = {{0, label}}});
        m_messagePage.Create(*this, kScreen, kMessagePageId);
        m_messagePage.SetText(0, LoadLanguageTexts()[kMessageSlot]);
        SetTimer(kRestartTimer, 3000);
        return true;
    }

    void OnTimer(UINT id) override
    {
        if (id == kRestartTimer)
            KernelIoControl(IOCTL_HAL_REBOOT);
    }

    CSkinPainter m_painter{kSkin};
    CBrowserWnd m_messagePage;
};

}
}

int WinMain(const CString& commandLine)
{
    return CFrameApp<replug::CMainFrame>(u"Replug").Run(commandLine);
}
