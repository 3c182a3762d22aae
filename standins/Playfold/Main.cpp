// The multimedia submenu: one button for each player.

#include "appkit/BrowserWnd.h"
#include "appkit/Language.h"
#include "appkit/Neighbours.h"
#include "appkit/ScreenFrame.h"
#include "appkit/ScreenParts.h"
#include "platform/Process.h"
#include "standins/Playfold/Skin.h"

namespace playfold {
namespace {

struct Player {
    CStringView name;
    Image image;
    CStringView path;
};

constexpr Player kPlayers[] = {{u"Music", kMusic, u"\\ResidentFlash\\System\\MP3.exe"},
                               {u"Video", kVideo, u"\\ResidentFlash\\System\\Flick.exe"},
                               {u"Pictures", kPictures, u"\\ResidentFlash\\System\\Viewer.exe"},
                               {u"TV", kTv, u"\\ResidentFlash\\System\\DMB.exe"}};

// A player's button and its label have its index; these follow.
constexpr int kBackButton = std::size(kPlayers);
constexpr int kTitle = std::size(kPlayers);
constexpr UINT kButtonReleased = WM_USER + 30;

BrowserLayout Layout(CBrowserPainter& painter)
{
    BrowserLayout layout{.painter = &painter,
                         .background = kBackground,
                         .buttons = {{kBackButton, {.rect = kBackButtonRect, .images = ImagesFrom(kBack)}}},
                         .labels = {{kTitle, TitleLabel()}},
                         .notify = {.buttonReleased = kButtonReleased},
                         .focusKeys = kButtonKeys};
    for (int i = 0; i < std::ssize(kPlayers); ++i) {
        const CRect tile = Box(24 + 112 * i, 68, 96, 96);
        layout.buttons[i] = {.rect = tile, .images = ImagesFrom(kPlayers[i].image)};
        layout.labels[i] = {.rect = Box(tile.left, tile.bottom + 6, 96, 22), .format = DT_CENTRED, .font = Bold(16)};
    }
    return layout;
}

class CMainFrame : public CScreenFrame {
    bool OnCreate() override
    {
        CScreenFrame::OnCreate();
        PublishWindow(kPlayfoldKey, GetSafeHwnd());
        OnMessage(kButtonReleased, [this](WPARAM button, LPARAM) { OnButton(button); });
        m_painter.LoadImages();
        m_screen.SetLayout(Layout(m_painter));
        m_screen.Create(*this, kScreen, 1);
        m_screen.SetText(kTitle, LoadLanguageString(IDS_MULTIMEDIA));
        for (int i = 0; i < std::ssize(kPlayers); ++i)
            m_screen.SetText(i, kPlayers[i].name);
        return true;
    }

    void OnDestroy() override { PublishWindow(kPlayfoldKey, 0); }

    void OnKeyDown(UINT key, LPARAM) override
    {
        if (key == kBackKey || key == kFrontMenuKey)
            PostMessage(WM_CLOSE);
        else
            m_screen.HandleKey(key);
    }

    void OnButton(WPARAM button)
    {
        if (button < std::size(kPlayers))
            CreateProcess(kPlayers[button].path);
        else
            PostMessage(WM_CLOSE);
    }

    CSkinPainter m_painter{kSkin};
    CBrowserWnd m_screen;
};

}
}

int WinMain(const CString& commandLine)
{
    return CFrameApp<playfold::CMainFrame>(u"Playfold").Run(commandLine);
}
