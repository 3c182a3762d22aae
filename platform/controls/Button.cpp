#include "platform/controls/Button.h"

#include "platform/controls/Look.h"

COLORREF CButton::Fill(bool focused) const
{
    if (!IsWindowEnabled())
        return look::kPanel;
    return m_bPressed ? look::kPressed : focused ? look::kFocused : look::kRest;
}

void CButton::Paint(CDC& dc, bool focused) const
{
    // An ampersand marks a shortcut letter, for which the device has no key.
    CString caption = GetWindowText();
    std::erase(caption, u'&');
    // Templates let buttons touch; the gap keeps them apart.
    look::DrawFace(dc, Bounds().Deflated(1, 1), Fill(focused));
    look::DrawFitted(dc, caption, Bounds().Deflated(4, 0), DT_CENTER, m_font,
                     IsWindowEnabled() ? look::kText : look::kMuted);
}

bool CButton::OnRelease(CPoint point)
{
    Change(m_bPressed, false);
    return Bounds().PtInRect(point);
}

void CCloseBox::Paint(CDC& dc, bool focused) const
{
    look::DrawFace(dc, Bounds().Deflated(3, 3), Fill(focused));
    look::DrawCross(dc, Bounds().CenterPoint(), look::kText);
}
