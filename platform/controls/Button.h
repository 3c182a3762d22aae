#pragma once

#include "platform/controls/Control.h"

// A push button. It clicks when the finger leaves it inside, and on Enter.
class CButton : public CControl {
public:
    using CControl::CControl;

protected:
    void Paint(CDC& dc, bool focused) const override;
    bool IsOperable() const override { return true; }
    void OnPress(CPoint point) override { OnDrag(point); }
    void OnDrag(CPoint point) override { Change(m_bPressed, Bounds().PtInRect(point)); }
    bool OnRelease(CPoint point) override;
    KeyResult OnKey(UINT key) override { return key == VK_RETURN ? KeyResult::Clicked : KeyResult::Ignored; }

    COLORREF Fill(bool focused) const;

private:
    bool m_bPressed = false;
};

// The cross in a title bar.
class CCloseBox : public CButton {
public:
    using CButton::CButton;

private:
    void Paint(CDC& dc, bool focused) const override;
};
