#pragma once

#include "platform/WinApp.h"
#include "shell/Homedeck/Menu.h"

namespace homedeck {

// The main menu. It stays for the life of the device, and so also keeps the backlight's day and night rule.
class CMainFrame : public CFrameWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool OnCreate() override;
    void OnDestroy() override;
    void OnPaint(CDC&) override;
    void OnTimer(UINT id) override;
    void OnActivate(bool active) override;
    void OnKeyDown(UINT key, LPARAM) override;
    void OnLButtonDown(CPoint point) override;
    void OnLButtonUp(CPoint point) override;

    void LaunchMenuItem(ItemType type);
    void ApplyDayNightBrightness();
    void SetBusy(bool busy);

    CMenu m_menu{*this};
    bool m_bNoticeShown = false;
    bool m_bBusy = false;
    std::optional<int> m_brightness;
    std::optional<DWORD> m_lastLaunch;
};

}
