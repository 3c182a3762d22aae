#include "viewer/MainFrame.h"

#include "appkit/MediaFolders.h"
#include "appkit/Neighbours.h"
#include "appkit/ScreenParts.h"
#include "appkit/Text.h"

namespace viewer {
namespace {

constexpr UINT kFirstScanDelay = 100;
constexpr UINT kArrivalScanDelay = 1000;
constexpr DWORD kWaitBeforeScanning = 500;
constexpr UINT kLongestExitDelay = 15000;

}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    WatchUsbWindow(*this, message, wParam, kDeactivatedTimer);
    return CFrameWnd::WindowProc(message, wParam, lParam);
}

bool CMainFrame::OnCreate()
{
    PublishWindow(kViewerKey, GetSafeHwnd());
    SetWindowText(u"QV_JPEG");
    m_skin.LoadAll(kSkin);
    m_skin.SetTransparent(kMagenta);
    CreateChildren();
    MapMessages();
    MapCommands();
    ReadPowerStatus();
    ShowMain();

    SetTimer(kBatteryTimer, 3000);
    SetTimer(kScanTimer, kFirstScanDelay);
    SetTimer(kForegroundTimer, 1000);
    return true;
}

void CMainFrame::OnDestroy()
{
    m_loader.Abandon();
    PublishWindow(kViewerKey, 0);
}

void CMainFrame::OnTimer(UINT id)
{
    switch (id) {
    case kScanTimer: return Scan();
    case kSlideTimer: return OnSlideTick();
    case kExitTimer: return Exit();
    case kBatteryTimer:
        ReadPowerStatus();
        if (m_scene.page != Page::FullScreen)
            m_view.Compose(kStatusArea);
        return;
    case kForegroundTimer:
        KillTimer(kDeactivatedTimer);
        TakeForegroundFromUsbWindow(*this);
        return;
    default: return;
    }
}

void CMainFrame::CreateChildren()
{
    m_view.Create(*this);
    m_settingsButton.Create(m_skin.FindImage(kSettingsButton), u"More", kRightButtonRect, *this, kSettingsId);
    m_slideShowButton.Create(m_skin.FindImage(kWideButton), u"Slide Show Start", kOkButtonRect, *this, kSlideShowId);
    m_backButton.Create(m_skin.FindImage(kBackButton), {}, kBackButtonRect, *this, kBackId);
    m_selectButton.Create(m_skin.FindImage(kSelectButton), u"Select", kOkButtonRect, *this, kSelectId);
    m_okButton.Create(m_skin.FindImage(kWideButton), u"OK", kOkButtonRect, *this, kOkId);
    m_list.Create(*this);
    m_settingsList.Create(*this);
    m_selectButton.SetWindowPos(HWND_BOTTOM);
}

// What a screen does not show lies behind the view, where it can still have the keyboard focus.
void CMainFrame::ShowPage(Page page)
{
    m_scene.page = page;
    m_view.Compose();
    const auto place = [](CWnd& control, bool shown) { control.SetWindowPos(shown ? HWND_TOP : HWND_BOTTOM); };
    place(m_list, ShowsList());
    place(m_settingsList, page == Page::Settings);
    place(m_okButton, page == Page::Settings);
    place(m_slideShowButton, page == Page::Main);
    place(m_settingsButton, page == Page::Main);
    place(m_backButton, page != Page::FullScreen);
    m_selectButton.RequirePlainEnter(page != Page::Main);
}

// The level is wanted on external power too, as the icon for that lies over it.
void CMainFrame::ReadPowerStatus()
{
    const SYSTEM_POWER_STATUS_EX status = GetSystemPowerStatusEx();
    m_scene.onExternalPower = status.ACLineStatus == AC_LINE_ONLINE;
    m_scene.batteryLevel = m_battery.Read({.ACLineStatus = 0, .BatteryLifePercent = status.BatteryLifePercent});
}

// A removal forgets everything, as it may have taken the pictures shown; what is still in is scanned again.
void CMainFrame::OnStorageChanged(bool removed)
{
    ForgetCatalogue();
    if (removed)
        ShowNoImages();
    if (!removed || HasMediaVolume())
        SetTimer(kScanTimer, kArrivalScanDelay);
}

void CMainFrame::Scan()
{
    KillTimer(kScanTimer);
    ForgetCatalogue();
    Sleep(kWaitBeforeScanning);
    m_catalogue = ScanStorage();
    if (m_catalogue.IsEmpty())
        return ShowNoImages();

    m_current.folder = m_folderAtListOpen = m_catalogue.FindFolder(m_config.lastFolder).value_or(0);
    if (m_current.file >= m_catalogue.PictureCount(m_current.folder))
        m_current.file = 0;
    if (m_scene.preview.notice == Notice::NoImages)
        m_scene.preview = {};
    if (ShowsList())
        FillList();
    PostMessage(UM_VIEWER_LOAD);
}

// Ends the load that runs, and so also does what was waiting for that.
void CMainFrame::ForgetCatalogue()
{
    m_loader.Abandon();
    if (m_bExitPending)
        Exit();
    m_catalogue = {};
    m_previewShown = m_fullShown = std::nullopt;
    if (m_bMainPending)
        ShowMain();
}

void CMainFrame::ShowNoImages()
{
    m_scene.preview = {.notice = Notice::NoImages};
    if (m_scene.page != Page::Settings)
        ShowMain();
}

void CMainFrame::RequestExit()
{
    if (!m_loader.IsBusy())
        return Exit();
    m_bExitPending = true;
    SetTimer(kExitTimer, kLongestExitDelay);
}

void CMainFrame::Exit()
{
    KillTimer(kExitTimer);
    m_bExitPending = false;
    if (!m_catalogue.IsEmpty())
        m_config.lastFolder = m_catalogue.Folder(m_current.folder).name;
    SaveViewerConfig(m_config);
    m_catalogue = {};
    PostMessage(WM_CLOSE);
}

}
