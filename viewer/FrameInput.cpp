#include "appkit/Neighbours.h"
#include "platform/Process.h"
#include "viewer/MainFrame.h"

namespace viewer {

void CMainFrame::MapMessages()
{
    const auto on = [this](UINT message, auto handler, auto... arguments) {
        OnMessage(message, [=, this](WPARAM, LPARAM) { (this->*handler)(arguments...); });
    };
    on(RegisterWindowMessage(kViewerExitMessage), &CMainFrame::RequestExit);
    on(UM_VIEWER_LOAD, &CMainFrame::OnLoad);
    on(UM_VIEWER_LOADED, &CMainFrame::OnLoaded);
    on(UM_VIEWER_PREV_PICTURE, &CMainFrame::StepPicture, -1);
    on(UM_VIEWER_NEXT_PICTURE, &CMainFrame::StepPicture, 1);
    on(UM_VIEWER_PREV_FOLDER, &CMainFrame::StepFolder, -1);
    on(UM_VIEWER_NEXT_FOLDER, &CMainFrame::StepFolder, 1);
    on(UM_VIEWER_SHOW_MAIN, &CMainFrame::ShowMain);
    on(UM_VIEWER_FULL_SCREEN, &CMainFrame::ShowFullScreen);
    on(UM_VIEWER_FOLDER_LIST, &CMainFrame::ShowFolderList);
    on(UM_VIEWER_FILE_LIST, &CMainFrame::ShowFileList);
    on(UM_VIEWER_SLIDE_SHOW, &CMainFrame::StartSlideShow);
    on(UM_VIEWER_SETTINGS, &CMainFrame::ShowSettings);

    OnMessage(UM_VIEWER_FOCUS_SELECT, [this](WPARAM, LPARAM) { FocusControl(m_selectButton); });
    OnMessage(UM_VIEWER_LIST_ROW, [this](WPARAM row, LPARAM) { OnListRow(row); });
    OnMessage(UM_VIEWER_SETTING_ROW, [this](WPARAM row, LPARAM) { ApplySetting(row); });
    OnMessage(WM_DEVICECHANGE, [this](WPARAM event, LPARAM) { OnStorageChanged(IsRemoval(event)); });
    OnMessage(UM_VIEWER_BUTTON_DOWN, [this](WPARAM id, LPARAM) {
        if (id == kPageUpId || id == kPageDownId)
            Scroll(id == kPageUpId ? -ListPlace::kRows : ListPlace::kRows);
    });
    for (const UINT message : {UM_TOUCHSENSOR_UP, UM_TOUCHSENSOR_DOWN}) {
        OnMessage(message, [this, message](WPARAM slider, LPARAM) {
            if (slider != kLeftSlider)
                Scroll(message == UM_TOUCHSENSOR_UP ? -1 : 1);
        });
    }
    OnMessage(UM_SHOW_WINDOW, [this](WPARAM inFront, LPARAM) {
        if (inFront <= 1)
            ShowInFrontOrHide(*this, inFront == 1);
        if (inFront == 1)
            CreateProcess(u"\\ResidentFlash\\System\\Ostrel.exe");
    });
}

void CMainFrame::MapCommands()
{
    OnCommand(kBackId, [this] { OnBack(); });
    OnCommand(kSelectId, [this] { OnSelect(); });
    OnCommand(kSettingsId, [this] { ShowSettings(); });
    OnCommand(kOkId, [this] { SaveSettings(); });
    OnCommand(kSlideShowId, [this] {
        FocusMainItem(MainItem::SlideShow);
        StartSlideShow();
    });
}

void CMainFrame::OnKeyDown(UINT key, LPARAM flags)
{
    const bool actsOnlyWhenPlain = key == VK_RETURN || key == kScrollDownKey || key == kScrollUpKey;
    if (key == kFrontMenuKey)
        RequestExit();
    else if (key == kBackKey)
        OnBack();
    else if (m_scene.page == Page::Main)
        OnMainKey(key);
    else if (m_scene.page == Page::FullScreen)
        OnFullScreenKey(key);
    else if (flags == kPlainKey || !actsOnlyWhenPlain)
        ShowsList() ? OnListKey(key) : OnSettingsKey(key);
}

void CMainFrame::OnMainKey(UINT key)
{
    constexpr int kItems = static_cast<int>(MainItem::Count);
    const auto moveFocus = [this](int step) {
        FocusMainItem(static_cast<MainItem>((static_cast<int>(m_scene.focus) + step + kItems) % kItems));
    };
    if (key == VK_LEFT || key == VK_UP)
        moveFocus(-1);
    else if (key == VK_RIGHT || key == VK_DOWN)
        moveFocus(1);
    else if (key == VK_RETURN && m_scene.focus == MainItem::Preview)
        PostMessage(UM_VIEWER_FULL_SCREEN);
}

void CMainFrame::OnFullScreenKey(UINT key)
{
    switch (key) {
    case VK_RETURN: return ShowMain();
    case VK_LEFT: return StepPicture(-1);
    case VK_RIGHT: return StepPicture(1);
    case VK_UP: return StepFolder(-1);
    case VK_DOWN: return StepFolder(1);
    default: return;
    }
}

void CMainFrame::OnListKey(UINT key)
{
    switch (key) {
    case VK_RETURN: return OpenHighlightedEntry();
    case VK_LEFT:
    case VK_RIGHT: return FocusControl(m_pFocusedControl == &m_backButton ? m_selectButton : m_backButton);
    case VK_UP:
    case kScrollUpKey: return StepList(-1);
    case VK_DOWN:
    case kScrollDownKey: return StepList(1);
    default: return;
    }
}

void CMainFrame::OnSettingsKey(UINT key)
{
    switch (key) {
    case VK_RETURN:
        ApplySetting(m_settingsRow);
        if (m_scene.page == Page::Settings)
            SaveSettings();
        return;
    case VK_LEFT: return MoveSettingsFocus(-1);
    case VK_RIGHT: return MoveSettingsFocus(1);
    case VK_UP: FocusControl(m_selectButton); [[fallthrough]];
    case kScrollUpKey: return StepSetting(-1);
    case VK_DOWN:
    case kScrollDownKey: return StepSetting(1);
    default: return;
    }
}

void CMainFrame::OnSelect()
{
    if (ShowsList())
        return OpenHighlightedEntry();
    if (m_scene.page == Page::Settings)
        return ApplySetting(m_settingsRow);
    if (m_scene.page != Page::Main)
        return;
    switch (m_scene.focus) {
    case MainItem::Up: return StepFolder(-1);
    case MainItem::Down: return StepFolder(1);
    case MainItem::Left: return StepPicture(-1);
    case MainItem::Right: return StepPicture(1);
    case MainItem::Preview: return ShowFullScreen();
    default: return;
    }
}

void CMainFrame::OnBack()
{
    switch (m_scene.page) {
    case Page::Main: return RequestExit();
    case Page::FullScreen: return ShowMain();
    case Page::Folders: return LeaveFolderList();
    case Page::Files: return ShowFolderList();
    case Page::Settings: return CancelSettings();
    }
}

void CMainFrame::Scroll(int entries)
{
    if (ShowsList())
        StepList(entries);
    else if (m_scene.page == Page::Settings)
        StepSetting(entries < 0 ? -1 : 1);
}

}
