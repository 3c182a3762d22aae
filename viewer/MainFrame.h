#pragma once

#include "appkit/Status.h"
#include "platform/WinApp.h"
#include "viewer/Loader.h"
#include "viewer/MainView.h"
#include "viewer/Messages.h"
#include "viewer/SettingsList.h"
#include "viewer/SkinButton.h"

namespace viewer {

// The five screens and the ways between them.
//
// Pictures are loaded only for the main screen and the full screen, and while one is, neither the screen nor the
// current picture changes: a step is refused, and a return or an exit waits. Only a storage event ends a load early.
class CMainFrame : public CFrameWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    enum Timer : UINT {
        kScanTimer = 1,
        kSlideTimer,
        kExitTimer,
        kBatteryTimer,
        kForegroundTimer = 13,
        kDeactivatedTimer,
    };

    struct Position {
        int folder = 0;
        int file = 0;

        bool operator==(const Position&) const = default;
    };

    struct SlideShow {
        bool active = false;
        bool tickPending = false; // the period ended before its picture was there
    };

    // MainFrame.cpp: the windows, the timers, the storage and the end.
    bool OnCreate() override;
    void OnDestroy() override;
    void OnSetFocus() override { m_view.SetFocus(); }
    void OnTimer(UINT id) override;
    void CreateChildren();
    void ShowPage(Page page);
    void ReadPowerStatus();
    void OnStorageChanged(bool removed);
    void Scan();
    void ForgetCatalogue();
    void ShowNoImages();
    void RequestExit();
    void Exit();

    // FrameInput.cpp: messages, commands and keys.
    void MapMessages();
    void MapCommands();
    void OnKeyDown(UINT key, LPARAM flags) override;
    void OnMainKey(UINT key);
    void OnFullScreenKey(UINT key);
    void OnListKey(UINT key);
    void OnSettingsKey(UINT key);
    void OnSelect();
    void OnBack();
    void Scroll(int entries);

    // FramePictures.cpp: the main screen, the full screen and the slide show.
    bool CanNavigate() const { return !m_catalogue.IsEmpty() && !m_loader.IsBusy(); }
    void ShowMain();
    void ShowFullScreen();
    void LoadUnlessShown(Picture& picture, std::optional<Position>& shown);
    void FocusMainItem(MainItem item);
    void UpdateCaptions();
    void StepPicture(int step);
    void StepFolder(int step);
    void OnLoad();
    void OnLoaded();
    void StartSlideShow();
    void RestartSlideTimer();
    void OnSlideTick();
    void StopSlideShow();

    // FrameLists.cpp: the folder list, the file list and the settings page.
    bool ShowsList() const { return m_scene.page == Page::Folders || m_scene.page == Page::Files; }
    int& HighlightedEntry() { return m_scene.page == Page::Folders ? m_current.folder : m_current.file; }
    void ShowFolderList();
    void ShowFileList();
    void ShowList(Page page);
    void FillList();
    void StepList(int entries);
    void OnListRow(WPARAM row);
    void OpenHighlightedEntry();
    void LeaveFolderList();
    void FocusControl(CSkinButton& control);
    void ShowSettings();
    void HighlightSetting(int row);
    void StepSetting(int step);
    void MoveSettingsFocus(int step);
    void ApplySetting(WPARAM row);
    void SaveSettings();
    void CancelSettings();

    ViewerConfig m_config = LoadViewerConfig();
    Catalogue m_catalogue;
    Position m_current;
    std::optional<Position> m_previewShown;
    std::optional<Position> m_fullShown;
    int m_folderAtListOpen = 0;
    SlideShow m_slideShow;
    bool m_bMainPending = false;
    bool m_bExitPending = false;

    Settings m_settingsToRestore;
    int m_settingsRow = kBrowserRow;
    int m_rememberedRow = kBrowserRow;

    CBatteryGauge m_battery{3};
    CSkinImages m_skin;
    Scene m_scene;
    CMainView m_view{m_skin, m_scene};
    CSkinButton m_settingsButton;
    CSkinButton m_slideShowButton;
    CSkinButton m_backButton;
    CSkinButton m_selectButton; // never seen: it takes the keys for the arrows, the preview and the rows
    CSkinButton m_okButton;
    CSkinButton* m_pFocusedControl = &m_selectButton; // in the lists and on the settings page
    CBrowseWnd m_list{m_skin, 32, UM_VIEWER_LIST_ROW};
    CSettingsList m_settingsList{m_skin, m_config.settings};
    CPictureLoader m_loader;
};

}
