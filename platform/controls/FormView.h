#pragma once

#include "platform/controls/Template.h"

// A window of standard controls; without any, it is a plain window. Its OnPaint draws beneath them, and a
// button's click arrives as WM_COMMAND.
//
// The left and right keys walk the controls in their order, the up and down keys go to the nearest one in that
// direction, and Enter works the one that has the focus.
class CFormView : public CWnd {
public:
    // There must be such a control.
    template <class Control = CControl>
    Control& GetDlgItem(UINT id) const
    {
        return dynamic_cast<Control&>(FindControl(id));
    }
    void SetDlgItemText(UINT id, CStringView text) { FindControl(id).SetWindowText(text); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // In place of those that it had.
    void CreateControls(std::span<const ControlTemplate> table, CPoint origin = {});

    // The rectangle is in pixels.
    template <class Control>
    Control& AddControl(UINT id, const CRect& rect, CStringView text = {})
    {
        m_controls.push_back(std::make_unique<Control>(*this, id, rect, text));
        return static_cast<Control&>(*m_controls.back());
    }

    virtual void OnEraseBkgnd(CDC& dc);

    // Whether the message was the controls' to handle.
    bool RouteToControls(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void AddControl(const ControlTemplate& row, const CRect& rect);
    CControl& FindControl(UINT id) const;
    std::vector<CControl*> OperableControls() const;
    CControl* Focused() const;
    void MoveFocusTo(CControl* control);

    void PaintForm();
    bool Press(CPoint point);
    bool Release(CPoint point);
    bool TakeKey(UINT key);
    void Click(const CControl& control);

    std::vector<std::unique_ptr<CControl>> m_controls;
    CControl* m_pFocus = nullptr;
    CControl* m_pTouched = nullptr;
};
