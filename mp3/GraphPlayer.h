#pragma once

#include "platform/Thread.h"
#include "platform/media/FilterGraph.h"

namespace mp3 {

struct TrackTimes {
    int duration = 0; // in seconds; 0 when unknown
    int position = 0;
};

// Plays one file at a time, each through a graph of its own. Any thread may call it, also while another
// replaces the graph. Without a playable file every call does nothing.
class CGraphPlayer {
public:
    static constexpr int kFullLevel = 10000;

    // The window that gets UM_GRAPH_EVENT.
    void SetOwner(HWND owner) { m_owner = owner; }

    // Replaces the graph, and leaves it stopped, to be asked for the duration and then run.
    bool Probe(CStringView path);
    void Release();

    void Run() { Control(&IMediaControl::Run); }
    void Pause() { Control(&IMediaControl::Pause); }
    void Stop() { Control(&IMediaControl::Stop); }
    void Seek(int seconds);
    FILTER_STATE GetState();
    TrackTimes GetTimes();

    // In hundredths of a decibel above silence. It also holds for the files to come.
    void SetVolumeLevel(int level);

    // Takes the graph's events; true when one of them says that the track is over.
    bool TakeEndOfTrack();

private:
    void Control(void (IMediaControl::*command)());

    CCriticalSection m_lock;
    std::unique_ptr<IGraphBuilder> m_graph;
    int m_level = 0;
    HWND m_owner = 0;
};

}
