#include "platform/Format.h"
#include "viewer/MainFrame.h"

namespace viewer {

void CMainFrame::ShowMain()
{
    m_bMainPending = m_loader.IsBusy();
    if (m_bMainPending)
        return;
    StopSlideShow();
    if (!m_catalogue.IsEmpty())
        LoadUnlessShown(m_scene.preview, m_previewShown);
    UpdateCaptions();
    ShowPage(Page::Main);
    FocusMainItem(m_scene.focus);
}

void CMainFrame::ShowFullScreen()
{
    if (!CanNavigate())
        return;
    LoadUnlessShown(m_scene.fullScreen, m_fullShown);
    ShowPage(Page::FullScreen);
    m_backButton.SetFocus();
}

void CMainFrame::LoadUnlessShown(Picture& picture, std::optional<Position>& shown)
{
    // The folder list may have left another folder current, with fewer pictures.
    if (m_current.file >= m_catalogue.PictureCount(m_current.folder))
        m_current.file = 0;
    if (shown == m_current)
        return;
    picture = {};
    shown.reset();
    PostMessage(UM_VIEWER_LOAD);
}

// On another screen the item is only kept for the return.
void CMainFrame::FocusMainItem(MainItem item)
{
    const bool frameChanges = (std::exchange(m_scene.focus, item) == MainItem::Preview) != (item == MainItem::Preview);
    if (m_scene.page != Page::Main)
        return;
    FocusControl(item == MainItem::Back        ? m_backButton
                 : item == MainItem::SlideShow ? m_slideShowButton
                 : item == MainItem::Settings  ? m_settingsButton
                                               : m_selectButton);
    m_view.Compose(frameChanges ? kScreen : kPadArea);
}

void CMainFrame::UpdateCaptions()
{
    m_scene.captions = {};
    if (m_catalogue.IsEmpty())
        return;
    const PictureFolder& folder = m_catalogue.Folder(m_current.folder);
    m_scene.captions.position = Format("{}/{}", m_current.file + 1, folder.pictures.size());
    if (m_config.settings.showNames) {
        m_scene.captions.folderName = folder.name;
        m_scene.captions.fileName = folder.pictures.at(m_current.file).name;
    }
}

void CMainFrame::StepPicture(int step)
{
    if (m_scene.page != Page::FullScreen)
        FocusMainItem(step < 0 ? MainItem::Left : MainItem::Right);
    if (!CanNavigate() || ShowsList())
        return;
    if (m_slideShow.active && !m_slideShow.tickPending)
        RestartSlideTimer();
    const int file = m_current.file + step;
    if (file >= 0 && file < m_catalogue.PictureCount(m_current.folder)) {
        m_current.file = file;
        PostMessage(UM_VIEWER_LOAD);
    }
}

void CMainFrame::StepFolder(int step)
{
    FocusMainItem(step < 0 ? MainItem::Up : MainItem::Down);
    const int folder = m_current.folder + step;
    if (CanNavigate() && !ShowsList() && folder >= 0 && folder < m_catalogue.FolderCount()) {
        m_current = {folder, 0};
        PostMessage(UM_VIEWER_LOAD);
    }
}

// The other screens show no picture; the main screen asks for its own when it returns.
void CMainFrame::OnLoad()
{
    const bool preview = m_scene.page == Page::Main;
    if (!CanNavigate() || !(preview || m_scene.page == Page::FullScreen))
        return;
    const PictureFolder& folder = m_catalogue.Folder(m_current.folder);
    const PictureFile& file = folder.pictures.at(m_current.file);
    const CSize room = (preview ? kPreviewRect : kScreen).Size();
    m_loader.Start(folder.PathOf(file), {file.type, room, m_config.settings.rotation}, GetSafeHwnd());
    UpdateCaptions();
    if (preview)
        m_view.Compose();
}

void CMainFrame::OnLoaded()
{
    const auto picture = m_loader.TakeResult();
    if (!picture)
        return;
    const bool preview = m_scene.page == Page::Main;
    (preview ? m_scene.preview : m_scene.fullScreen) = *picture;
    (preview ? m_previewShown : m_fullShown) = m_current;
    m_view.Compose();

    if (m_bExitPending) {
        Exit();
    } else if (m_bMainPending) {
        ShowMain();
    } else if (std::exchange(m_slideShow.tickPending, false)) {
        RestartSlideTimer();
        OnSlideTick();
    }
}

void CMainFrame::StartSlideShow()
{
    if (!CanNavigate())
        return;
    m_slideShow = {.active = true};
    RestartSlideTimer();
    ShowFullScreen();
}

void CMainFrame::RestartSlideTimer()
{
    SetTimer(kSlideTimer, m_config.settings.slideShowSeconds * 1000);
}

void CMainFrame::OnSlideTick()
{
    const int pictures = m_catalogue.PictureCount(m_current.folder);
    if (!m_slideShow.active || pictures == 1) {
        StopSlideShow();
    } else if (!CanNavigate()) {
        KillTimer(kSlideTimer);
        m_slideShow.tickPending = true;
    } else {
        m_current.file = (m_current.file + 1) % pictures;
        PostMessage(UM_VIEWER_LOAD);
    }
}

void CMainFrame::StopSlideShow()
{
    KillTimer(kSlideTimer);
    m_slideShow = {};
}

}
