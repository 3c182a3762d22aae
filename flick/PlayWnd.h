#pragma once

#include "appkit/GpsPort.h"
#include "flick/PlayBar.h"
#include "flick/VideoConfig.h"
#include "flick/VideoList.h"

namespace flick {

// Plays a video full screen. For as long as it does, the music is muted and the GPS client is stopped.
class CPlayWnd : public CWnd {
public:
    // The two ways out.
    struct Actions {
        std::function<void()> showList;
        std::function<void()> exit;
    };

    CPlayWnd(VideoConfig& config, Actions actions) : m_config(config), m_actions(std::move(actions)) {}

    bool Create(CWnd& parent) { return CWnd::Create(u"PlayWnd", WS_CHILD, kScreen, &parent, 1011); }
    void StartPlayback(const VideoRecord& record);
    void StopPlayback();

    // For any thread. The handle is 0 while no video is open.
    HWND ActiveWindow() const { return m_activeWindow; }
    bool IsActive() const { return m_activeWindow != 0; }

    // Lowers the video's sound under voice guidance.
    void Duck(bool ducked) { m_graph.SetAudioLevel(ducked ? 3 : CVideoGraph::kFullAudioLevel); }

private:
    enum Timer : UINT { kBarTimer = 1, kStorageTimer, kResumeTimer };

    bool OnCreate() override;
    void OnPaint(CDC& dc) override { dc.FillSolidRect(kScreen, kBlack); }
    void OnTimer(UINT id) override;
    void OnGraphEvents();
    void OnComplete();
    void OnSuspend(LPARAM kind);
    void OnShutdown();

    void DoCommand(int id, CPoint point = {});
    void TogglePause();
    void ApplyVolume() const;
    void ChangeVolume(int step);

    // In PlayInput.cpp.
    void OnKeyDown(UINT key, LPARAM flags) override;
    void OnLButtonDown(CPoint point) override;
    void OnLButtonUp(CPoint point) override;
    void OnKillFocus() override { HideBar(); } // an overlay would stay on top of the other program
    void OnEnter();
    void ToggleFocus();
    void ShowBar();
    void HideBar();
    void UpdateBar(const Progress& progress);
    void RedrawBar();

    VideoConfig& m_config;
    Actions m_actions;
    std::atomic<HWND> m_activeWindow = 0;
    VideoRecord m_record;
    DWORD m_startTick = 0;
    bool m_bBarShown = false;
    bool m_bSuspended = false;
    CGpsPort m_gps;
    CPlayBar m_bar;
    CVideoGraph m_graph{*this};
};

}
