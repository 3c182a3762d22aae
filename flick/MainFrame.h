#pragma once

#include "appkit/ResumeWatch.h"
#include "flick/AvInDialog.h"
#include "flick/HiddenWindow.h"
#include "flick/ListWnd.h"
#include "flick/PlayWnd.h"
#include "platform/WinApp.h"

namespace flick {

// Holds the three screens, leads from one to another, and gives each what other programs have to say.
class CMainFrame : public CFrameWnd {
public:
    enum class Mode { List, AvInOnly };

    explicit CMainFrame(Mode mode);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool OnCreate() override;
    void OnDestroy() override { Shutdown(); }

    void MapMessages();
    bool CreateScreens();
    void StartThreads();

    void Play(const VideoRecord& record);
    void OpenAvIn();
    void Exit();
    void LeaveList();
    void Shutdown();

    void OnInput(UINT message, WPARAM wParam, LPARAM lParam);
    void OnShowWindow(bool inFront);
    void OnDeviceChange(WPARAM event, LPARAM data);
    void OnSuspend(WPARAM wParam, LPARAM lParam);
    void OnVideoInputStop();
    void OnVoiceGuidanceEnd();

    const Mode m_mode;
    bool m_bShutdownPending = true;
    bool m_bNotSavedTold = false;
    VideoConfig m_config;
    CListWnd m_list;
    CPlayWnd m_player;
    CAvInDialog m_avIn;
    std::optional<CResumeWatch> m_powerWatch;
    std::optional<CHiddenWindow> m_hiddenWindow;
};

}
