#include "flick/VideoGraph.h"

#include "flick/Messages.h"

namespace flick {

bool CVideoGraph::Open(CStringView path)
{
    Release();
    auto graph = CreateFilterGraph();
    graph->SetNotifyWindow(m_window.GetSafeHwnd(), UM_FLICK_GRAPH_EVENT);
    graph->put_Owner(m_window);
    if (!graph->RenderFile(path))
        return false;
    m_graph = std::move(graph);
    Resume();
    m_positionThread = CWinThread([this] { ReportPositions(); });
    return true;
}

void CVideoGraph::Release()
{
    m_positionThread.Stop();
    m_graph.reset();
}

void CVideoGraph::Resume()
{
    if (m_graph)
        m_graph->Run();
}

void CVideoGraph::Pause()
{
    if (m_graph)
        m_graph->Pause();
}

void CVideoGraph::Stop()
{
    if (m_graph)
        m_graph->Stop();
}

Progress CVideoGraph::GetPositions() const
{
    if (!m_graph)
        return {};
    return {WholeSeconds(m_graph->GetDuration()), WholeSeconds(m_graph->GetCurrentPosition())};
}

void CVideoGraph::Seek(int seconds)
{
    if (m_graph)
        m_graph->SetPositions(std::chrono::seconds(seconds));
}

void CVideoGraph::SetAudioLevel(int level)
{
    if (m_graph)
        m_graph->put_Volume((level - kFullAudioLevel) * 1000);
}

// Stopping the thread also ends a send that is under way, so the window may wait for it.
void CVideoGraph::ReportPositions() const
{
    do {
        if (IsRunning()) {
            const auto [duration, position] = GetPositions();
            m_window.SendMessage(UM_FLICK_POSITION, duration, position);
        }
    } while (Sleep(200));
}

}
