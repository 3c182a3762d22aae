#pragma once

#include "platform/Thread.h"
#include "platform/Wnd.h"
#include "platform/media/FilterGraph.h"

namespace flick {

// In whole seconds.
struct Progress {
    int duration = 0;
    int position = 0;

    bool operator==(const Progress&) const = default;
};

// Plays one video at a time in a window, which gets UM_FLICK_GRAPH_EVENT, and UM_FLICK_POSITION while it runs.
// Without a video every call does nothing.
class CVideoGraph {
public:
    static constexpr int kFullAudioLevel = 10;

    explicit CVideoGraph(CWnd& window) : m_window(window) {}

    // Starts it too; false when the file cannot be rendered.
    bool Open(CStringView path);
    void Release();

    void Resume();
    void Pause();
    void Stop();
    FILTER_STATE GetState() const { return m_graph ? m_graph->GetState() : State_Stopped; }
    bool IsRunning() const { return GetState() == State_Running; }

    Progress GetPositions() const;
    void Seek(int seconds);

    // Of this video alone, in steps of ten decibels.
    void SetAudioLevel(int level);

    std::optional<MediaEvent> GetEvent() { return m_graph ? m_graph->GetEvent() : std::nullopt; }

private:
    void ReportPositions() const;

    CWnd& m_window;
    std::unique_ptr<IGraphBuilder> m_graph;
    CWinThread m_positionThread;
};

}
