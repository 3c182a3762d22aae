#pragma once

#include "appkit/ScreenFrame.h"
#include "setting/SettingController.h"

namespace setting {

class CMainFrame : public CScreenFrame {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool OnCreate() override;
    void OnTimer(UINT id) override;
    void OnActivate(bool active) override;

    std::optional<CSettingController> m_controller;
};

}
