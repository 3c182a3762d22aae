#pragma once

#include "appkit/ResumeWatch.h"
#include "mp3/Config.h"
#include "mp3/GraphPlayer.h"
#include "mp3/Library.h"
#include "mp3/PlayOrder.h"

namespace mp3 {

// The player without its screens: what there is to play, in which order, whether it plays, and how loud.
// It is called on the frame's thread only.
class CPlayerCore {
public:
    CPlayerCore();
    ~CPlayerCore();

    // The owner gets UM_GRAPH_EVENT, and UM_POSITION every second while a track runs.
    void Start(HWND owner);
    void Shutdown();
    // MP3.cfg; false when the disk did not take it.
    bool SaveSettings() const;

    // Both leave the play order empty.
    void ScanMedia();
    void ClearLibrary();
    const CLibrary& Library() const { return m_library; }

    // The ids are those of the playlist's entries when there is one, and else the library's.
    void BuildOrder(std::vector<int> ids, std::optional<CTrackList> playlist = {});
    void ReorderForShuffle();
    CPlayOrder& Order() { return m_order; }
    bool IsFromPlaylist() const { return m_playlist.has_value(); }
    const CTrackList& OrderedList() const { return m_playlist ? *m_playlist : m_library.tracks; }
    std::optional<TrackRecord> CurrentTrack() const;

    // One step on or back in the order; false at its end, unless it repeats.
    bool Step(int direction);

    // A track that another program has paused still counts as playing.
    bool IsStopped() const { return m_bStopped; }
    // Runs the track that was probed last.
    void Play();
    void Stop();
    void PauseUntilResume();
    CGraphPlayer& Graph() { return m_graph; }

    const Mp3Config& Config() const { return m_config; }
    void ToggleShuffle() { m_config.shuffle = !m_config.shuffle; }
    void ToggleRepeat();
    void NextPreset();

    // A key's step does not wait for the audio driver.
    void VolumeUp(bool fromKey) { StepVolume(1, fromKey); }
    void VolumeDown(bool fromKey) { StepVolume(-1, fromKey); }
    void SetMuted(bool muted) { Change(m_bMuted, muted); }
    void BeginGuidance() { Change(m_bGuidance, true); }
    void EndGuidance() { Change(m_bGuidance, false); }

private:
    void StepVolume(int step, bool fromKey);
    void Change(std::atomic<bool>& flag, bool value);
    void ApplyVolume();
    void ApplyKeyVolumes();
    void ReportPositions(HWND owner);
    void OnResume();
    bool RunAgain();

    Mp3Config m_config;
    CLibrary m_library;
    std::optional<CTrackList> m_playlist;
    CPlayOrder m_order;

    // What the threads share with the frame's. The lock makes the last change of state the one that is heard.
    CCriticalSection m_lock;
    CGraphPlayer m_graph;
    std::atomic<int> m_nVolume = 0;
    std::atomic<bool> m_bStopped = true;
    std::atomic<bool> m_bMuted = false;
    std::atomic<bool> m_bGuidance = false;
    CEvent m_volumeKey;

    CWinThread m_volumeThread;
    CWinThread m_positionThread;
    std::optional<CResumeWatch> m_resumeWatch;
};

}
