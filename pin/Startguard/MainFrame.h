#pragma once

#include "pin/Startguard/StartguardController.h"
#include "pin/common/PinFrame.h"

namespace startguard {

class CMainFrame : public pin::CPinFrame {
public:
    explicit CMainFrame(CStartguardController& controller);

private:
    bool OnCreate() override;
    void OnClose() override;

    BrowserLayout NewCodeLayout();
    BrowserLayout PinKeypadLayout();

    const CStartguardController& m_controller;
};

}
