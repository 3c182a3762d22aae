#pragma once

#include "factory/LCD/Patterns.h"
#include "platform/controls/FormView.h"

namespace lcd {

// The test of the display and its backlight: a preview of six patterns, each of which a tap shows full screen.
class CLCDTestView : public CFormView {
private:
    static constexpr int kDarkest = 3;
    static constexpr int kBrightest = 10;

    bool OnCreate() override;
    void OnDestroy() override;
    void OnPaint(CDC& dc) override;
    void OnTimer(UINT id) override;
    void OnLButtonDown(CPoint point) override;

    void StepPattern(int step);
    void StepBrightness(int step);

    Pattern m_pattern = Pattern::ColourBars;
    CBitmap m_canvas = DrawPattern(m_pattern);
    int m_nBrightness = kBrightest;
};

}
