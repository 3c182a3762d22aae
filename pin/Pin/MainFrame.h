#pragma once

#include "appkit/Status.h"
#include "pin/Pin/PinController.h"
#include "pin/Pin/ProtectionPage.h"
#include "pin/common/PinFrame.h"

namespace pin {

class CMainFrame : public CPinFrame {
public:
    explicit CMainFrame(CPinController& controller);

private:
    bool OnCreate() override;
    void OnTimer(UINT id) override;
    void OnKeyDown(UINT key, LPARAM flags) override;
    CBrowserWnd& PageOfState() override;
    void ShowTexts() override;

    BrowserLayout CommonKeypadLayout(UINT buttonReleased);
    void BuildKeypads();
    void OnRowChosen(WPARAM row);
    void OnListButton(WPARAM button);
    void OnSlider(WPARAM slider, LPARAM steps, UINT key);
    void UpdateBattery();
    void UpdateClock();

    CPinController& m_controller;
    ProtectionPage m_list;
    CBatteryGauge m_battery{3};
};

}
