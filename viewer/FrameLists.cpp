#include "viewer/MainFrame.h"

#include <array>

namespace viewer {

void CMainFrame::ShowFolderList()
{
    if (!CanNavigate())
        return;
    m_folderAtListOpen = m_current.folder;
    ShowList(Page::Folders);
}

void CMainFrame::ShowFileList()
{
    if (!CanNavigate())
        return;
    if (m_current.folder != m_folderAtListOpen || m_current.file >= m_catalogue.PictureCount(m_current.folder))
        m_current.file = 0;
    ShowList(Page::Files);
}

void CMainFrame::ShowList(Page page)
{
    StopSlideShow();
    m_scene.page = page;
    FillList();
    ShowPage(page);
    FocusControl(m_selectButton);
}

void CMainFrame::FillList()
{
    const bool folders = m_scene.page == Page::Folders;
    const PictureFolder& folder = m_catalogue.Folder(m_current.folder);
    const ListPlace place{folders ? m_catalogue.FolderCount() : m_catalogue.PictureCount(m_current.folder),
                          HighlightedEntry()};
    std::vector<CString> names;
    for (int entry = place.Top(); entry < place.Top() + place.ShownRows(); ++entry)
        names.push_back(folders ? m_catalogue.Folder(entry).name : folder.pictures.at(entry).name);
    m_list.SetRows(std::move(names), folders ? kFolderIcon : kFileIcon);
    m_list.Highlight(place.highlighted - place.Top());
    m_list.UpdateWindow();
    m_scene.list = place;
    m_view.Compose();
}

void CMainFrame::StepList(int entries)
{
    if (m_catalogue.IsEmpty())
        return;
    HighlightedEntry() = std::clamp(HighlightedEntry() + entries, 0, m_scene.list.count - 1);
    FillList();
}

void CMainFrame::OnListRow(WPARAM row)
{
    if (!ShowsList() || m_catalogue.IsEmpty() || std::cmp_greater_equal(row, m_scene.list.ShownRows()))
        return;
    HighlightedEntry() = m_scene.list.Top() + static_cast<int>(row);
    OpenHighlightedEntry();
}

void CMainFrame::OpenHighlightedEntry()
{
    PostMessage(m_scene.page == Page::Folders ? UM_VIEWER_FILE_LIST : UM_VIEWER_SHOW_MAIN);
}

void CMainFrame::LeaveFolderList()
{
    m_current = m_previewShown.value_or(m_current);
    ShowSettings();
}

void CMainFrame::FocusControl(CSkinButton& control)
{
    m_pFocusedControl = &control;
    control.SetFocus();
}

void CMainFrame::ShowSettings()
{
    if (m_loader.IsBusy())
        return;
    StopSlideShow();
    m_settingsToRestore = m_config.settings;
    m_settingsList.ShowNotSaved(false);
    HighlightSetting(kBrowserRow);
    m_settingsList.UpdateWindow();
    ShowPage(Page::Settings);
    FocusControl(m_selectButton);
}

void CMainFrame::HighlightSetting(int row)
{
    m_settingsRow = row;
    m_settingsList.Highlight(row);
}

void CMainFrame::StepSetting(int step)
{
    if (step < 0)
        HighlightSetting(m_settingsRow > 0 ? m_settingsRow - 1 : kSettingsRows - 1);
    else
        HighlightSetting((m_settingsRow + 1) % kSettingsRows);
}

// The rows give up their highlight while a button has the focus.
void CMainFrame::MoveSettingsFocus(int step)
{
    const std::array round{&m_selectButton, &m_backButton, &m_okButton};
    const auto from = std::ranges::find(round, m_pFocusedControl) - round.begin();
    CSkinButton* const to = round[(from + step + std::ssize(round)) % std::ssize(round)];
    if (m_pFocusedControl == &m_selectButton) {
        m_rememberedRow = m_settingsRow;
        HighlightSetting(CBrowseWnd::kNoRow);
    } else if (to == &m_selectButton) {
        HighlightSetting(m_rememberedRow);
    }
    FocusControl(*to);
}

void CMainFrame::ApplySetting(WPARAM row)
{
    if (m_scene.page != Page::Settings || row >= kSettingsRows)
        return;
    HighlightSetting(static_cast<int>(row));
    Settings& settings = m_config.settings;
    switch (row) {
    case kBrowserRow: return ShowFolderList();
    case kSlideShowRow: return settings.StepSlideShowTime();
    case kNamesRow: settings.showNames = !settings.showNames; return;
    default:
        settings.StepRotation();
        m_previewShown = m_fullShown = std::nullopt;
        return;
    }
}

// Settings that cannot be saved keep the page open, so that they do not look saved.
void CMainFrame::SaveSettings()
{
    if (!SaveViewerConfig(m_config))
        return m_settingsList.ShowNotSaved(true);
    ShowMain();
}

void CMainFrame::CancelSettings()
{
    m_config.settings = m_settingsToRestore;
    ShowMain();
}

}
