#include "viewer/Loader.h"

#include "viewer/Messages.h"

namespace viewer {

void CPictureLoader::Start(const CString& path, const PictureRequest& request, HWND window)
{
    constexpr DWORD kWaitBeforeLoading = 500;
    Abandon();
    m_bBusy = true;
    m_thread = CWinThread([this, path, request, window] {
        if (!Sleep(kWaitBeforeLoading))
            return;
        Picture picture = LoadPicture(path, request);
        {
            const std::lock_guard guard(m_lock);
            m_result = std::move(picture);
        }
        PostMessage(window, UM_VIEWER_LOADED);
    });
}

std::optional<Picture> CPictureLoader::TakeResult()
{
    const std::lock_guard guard(m_lock);
    if (m_result)
        m_bBusy = false;
    return std::exchange(m_result, std::nullopt);
}

void CPictureLoader::Abandon()
{
    m_thread.Stop();
    m_result.reset();
    m_bBusy = false;
}

}
