#include "mp3/GraphPlayer.h"

#include "mp3/Messages.h"

namespace mp3 {

bool CGraphPlayer::Probe(CStringView path)
{
    const std::lock_guard guard(m_lock);
    m_graph = CreateFilterGraph();
    m_graph->SetNotifyWindow(m_owner, UM_GRAPH_EVENT);
    SetVolumeLevel(m_level);
    if (!m_graph->RenderFile(path))
        Release();
    return m_graph != nullptr;
}

void CGraphPlayer::Release()
{
    const std::lock_guard guard(m_lock);
    m_graph.reset();
}

void CGraphPlayer::Control(void (IMediaControl::*command)())
{
    const std::lock_guard guard(m_lock);
    if (m_graph)
        std::invoke(command, *m_graph);
}

void CGraphPlayer::Seek(int seconds)
{
    const std::lock_guard guard(m_lock);
    if (m_graph)
        m_graph->SetPositions(std::chrono::seconds(seconds));
}

FILTER_STATE CGraphPlayer::GetState()
{
    const std::lock_guard guard(m_lock);
    return m_graph ? m_graph->GetState() : State_Stopped;
}

TrackTimes CGraphPlayer::GetTimes()
{
    const std::lock_guard guard(m_lock);
    if (!m_graph)
        return {};
    return {WholeSeconds(m_graph->GetDuration()), WholeSeconds(m_graph->GetCurrentPosition())};
}

void CGraphPlayer::SetVolumeLevel(int level)
{
    const std::lock_guard guard(m_lock);
    m_level = level;
    if (m_graph)
        m_graph->put_Volume(level - kFullLevel);
}

bool CGraphPlayer::TakeEndOfTrack()
{
    const std::lock_guard guard(m_lock);
    while (const auto event = m_graph ? m_graph->GetEvent() : std::nullopt)
        if (*event == EC_COMPLETE || *event == EC_ERRORABORT)
            return true;
    return false;
}

}
