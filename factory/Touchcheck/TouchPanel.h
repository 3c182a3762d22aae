#pragma once

#include "platform/Wnd.h"

#include <array>

namespace touchcheck {

// The test of the front panel's touch keys and sliders. The last event alone is lit.
class CTouchPanel : public CWnd {
public:
    CTouchPanel();
    ~CTouchPanel() override;

private:
    enum Side { kLeft, kRight };

    static constexpr int kTopLevel = 19;

    struct Indicators {
        Side side = kLeft;
        UINT key = 0;  // one of the side's touch keys, 1 to 6, or the info or menu key
        int slide = 0; // 1 up, -1 down
    };

    bool OnCreate() override;
    void OnTimer(UINT id) override;
    void OnKeyDown(UINT key, LPARAM rightSet) override;
    void OnLButtonDown(CPoint point) override;
    void OnPaint(CDC& dc) override;

    void Show(const Indicators& lit, int levelStep = 0);
    void DrawSide(CDC& dc, Side side) const;
    void DrawLevelBar(CDC& dc, Side side) const;

    CBitmap m_banner;
    std::array<int, 2> m_levels{0, kTopLevel};
    Indicators m_lit;
    bool m_bLocked = false;
};

}
