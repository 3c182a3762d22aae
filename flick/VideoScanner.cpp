#include "flick/VideoScanner.h"

#include "flick/Messages.h"

namespace flick {

void CVideoScanner::Request()
{
    m_bQueued = m_state != State::Idle;
    if (m_bQueued)
        return;
    m_state = State::Scanning;
    m_thread = CWinThread([this, window = m_window.GetSafeHwnd()] {
        m_result = VideoList::Scan();
        m_state = State::Done;
        PostMessage(window, UM_FLICK_SCAN_DONE);
    });
}

std::optional<VideoList> CVideoScanner::TakeResult()
{
    if (m_state != State::Done)
        return std::nullopt;
    m_thread.Join();
    m_state = State::Idle;
    if (!m_bQueued)
        return std::move(m_result);
    Request();
    return std::nullopt;
}

}
