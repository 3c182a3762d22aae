#pragma once

#include "platform/Thread.h"
#include "platform/controls/Bars.h"
#include "platform/controls/FormView.h"

namespace jigcheck {

// The test of what the production jig connects to: mute line, line out, speed pulse, power and dimming input.
class CJigcheckView : public CFormView {
public:
    void ShowDimming(bool active);

private:
    bool OnCreate() override;
    void OnDestroy() override;
    void OnTimer(UINT id) override;

    void MapCommands();
    void SetMute(bool muted);
    void SetVolume(int level);
    void OnLineOutTest();
    void OnExit();
    void Highlight(WPARAM channels);
    CSliderCtrl& Slider() const;

    bool m_bMuted = false;
    CWinThread m_lineOut;
};

}
