#pragma once

#include "platform/Wnd.h"

// The id of a control that nobody addresses.
inline constexpr UINT IDC_STATIC = 0xFFFF;

// A standard control. It has no window of its own: its form paints it and hands it the touches and keys.
// A change shows with the form's next paint, so a thread that is too busy for messages calls UpdateWindow.
class CControl {
public:
    enum class KeyResult { Ignored, Taken, Clicked };

    CControl(CWnd& form, UINT id, const CRect& rect, CStringView text)
        : m_form(form), m_nId(id), m_rect(rect), m_strText(text)
    {
    }
    CControl(const CControl&) = delete;
    virtual ~CControl() = default;

    UINT GetDlgCtrlID() const { return m_nId; }
    const CRect& Bounds() const { return m_rect; }
    const CString& GetWindowText() const { return m_strText; }
    bool IsWindowVisible() const { return m_bVisible; }
    bool IsWindowEnabled() const { return m_bEnabled; }

    void SetWindowText(CStringView text) { Change(m_strText, CString(text)); }
    void MoveWindow(const CRect& rect) { Change(m_rect, rect); }
    void ShowWindow(ShowCommand command = SW_SHOW) { Change(m_bVisible, command != SW_HIDE); }
    void EnableWindow(bool enable = true) { Change(m_bEnabled, enable); }
    void SetFont(const CFont& font)
    {
        m_font = font;
        m_form.Invalidate();
    }

protected:
    friend class CFormView;

    virtual void Paint(CDC& dc, bool focused) const = 0;

    // The others get neither touches nor the focus.
    virtual bool IsOperable() const { return false; }

    // While it has, it is painted over the other controls and gets every touch.
    virtual bool HasPopup() const { return false; }

    // Points are the form's. A click, by OnRelease returning true or by a key, becomes the form's WM_COMMAND.
    virtual void OnPress(CPoint) {}
    virtual void OnDrag(CPoint) {}
    virtual bool OnRelease(CPoint) { return false; }
    virtual KeyResult OnKey(UINT) { return KeyResult::Ignored; }

    template <class T>
    void Change(T& member, const T& value)
    {
        if (std::exchange(member, value) != value)
            m_form.Invalidate();
    }

    CWnd& m_form;
    CFont m_font = Bold(16);

private:
    bool TakesInput() const { return IsOperable() && m_bVisible && m_bEnabled; }

    UINT m_nId;
    CRect m_rect;
    CString m_strText;
    bool m_bVisible = true;
    bool m_bEnabled = true;
};
