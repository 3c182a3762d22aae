#include "platform/controls/ComboBox.h"

#include "platform/controls/Look.h"

namespace {

constexpr int kChoiceHeight = 26;
constexpr int kMargin = 3;

}

void CComboBox::SetCurSel(int index)
{
    if (index < 0 || index >= Count())
        return;
    m_nSelected = index;
    SetWindowText(m_choices[index]);
}

// Below the field, or as far down as the form allows.
CRect CComboBox::ChoiceRect(int index) const
{
    const int lowest = m_form.GetClientRect().bottom - 2 * kMargin - Count() * kChoiceHeight;
    const int top = std::min(Bounds().bottom + kMargin, lowest);
    return Box(Bounds().left, top + index * kChoiceHeight, Bounds().Width(), kChoiceHeight).Deflated(kMargin, 0);
}

void CComboBox::Paint(CDC& dc, bool focused) const
{
    const CPoint tip{Bounds().right - 14, Bounds().CenterPoint().y + 2};
    look::DrawFace(dc, Bounds(), focused && !m_marked ? look::kFocused : look::kRest);
    look::DrawFitted(dc, GetWindowText(), Bounds().Deflated(9, 0), DT_LEFT, m_font, look::kText);
    for (const CPoint wing : {CPoint{-5, -5}, CPoint{5, -5}})
        dc.Line(tip, tip + wing, {look::kLight, 2});
    if (m_marked)
        PaintPopup(dc);
}

void CComboBox::PaintPopup(CDC& dc) const
{
    const CRect popup = (ChoiceRect(0) | ChoiceRect(Count() - 1)).Deflated(-kMargin, -kMargin);
    look::DrawFace(dc, popup, look::kRest, {look::kMuted});
    dc.RoundRect(ChoiceRect(*m_marked), 4, {}, {look::kFocused});
    for (int index = 0; index < Count(); ++index)
        look::DrawFitted(dc, m_choices[index], ChoiceRect(index).Deflated(6, 0), DT_LEFT, m_font, look::kText);
}

bool CComboBox::OnRelease(CPoint point)
{
    for (int index = 0; m_marked && index < Count(); ++index)
        if (ChoiceRect(index).PtInRect(point))
            SetCurSel(index);
    Mark(!m_marked && Bounds().PtInRect(point) ? std::optional(m_nSelected) : std::nullopt);
    return false;
}

CControl::KeyResult CComboBox::OnKey(UINT key)
{
    if (!m_marked && key != VK_RETURN)
        return KeyResult::Ignored;
    if (!m_marked) {
        Mark(m_nSelected);
    } else if (key == VK_UP || key == VK_DOWN) {
        Mark(std::clamp(*m_marked + (key == VK_UP ? -1 : 1), 0, Count() - 1));
    } else {
        SetCurSel(key == VK_RETURN ? *m_marked : m_nSelected);
        Mark(std::nullopt);
    }
    return KeyResult::Taken;
}
