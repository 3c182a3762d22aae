#pragma once

#include "appkit/ScreenFrame.h"
#include "appkit/Status.h"
#include "mp3/BrowseCtrl.h"
#include "mp3/LoadingWnd.h"
#include "mp3/Skin.h"

namespace mp3 {

// Owns the core and the screens, and hands each message, key and timer to the one that it is for.
class CMainFrame : public CScreenFrame {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool OnCreate() override;
    void OnClose() override;
    void OnDestroy() override;
    void OnTimer(UINT id) override;
    void OnKeyDown(UINT key, LPARAM) override;

    void MapScreenMessages();
    void MapPlayerMessages();
    void OnSlider(bool up, WPARAM slider, LPARAM steps);
    void MoveSelection(bool up, int rows);

    void RescanSoon(UINT milliseconds);
    void Scan();
    void ClearLibrary();

    CPlayerScreen& CurrentScreen();
    void ShowScreen(ScreenId screen);
    void UpdateBattery();
    void UpdateClock();

    CSkinPainter m_painter{kSkin};
    CPlayerCore m_core;
    CNowPlayingCtrl m_nowPlaying{m_painter, m_core};
    CBrowseCtrl m_browse{m_painter, m_core, m_nowPlaying};
    CLoadingWnd m_loading{m_painter};
    ScreenId m_screen = kBrowseScreen;
    bool m_bNotSavedTold = false;
    CBatteryGauge m_battery{3};
};

}
