#include "platform/controls/Bars.h"

#include "platform/controls/Look.h"

namespace {

constexpr int kThumbRadius = 9;

CRect LeftPart(const CRect& rect, int width)
{
    return Box(rect.TopLeft(), {width, rect.Height()});
}

}

void CRangeControl::SetRange(int least, int most)
{
    Change(m_nLeast, least);
    Change(m_nMost, std::max(most, least + 1));
    SetPos(m_nPos);
}

int CRangeControl::Offset(int length) const
{
    return static_cast<int>(std::int64_t{m_nPos - m_nLeast} * length / (m_nMost - m_nLeast));
}

int CRangeControl::PosAt(int offset, int length) const
{
    return m_nLeast + (offset * (m_nMost - m_nLeast) + length / 2) / std::max(length, 1);
}

void CProgressCtrl::Paint(CDC& dc, bool) const
{
    const CRect track = Bounds().Deflated(4, 4);
    look::DrawFace(dc, Bounds().Deflated(1, 1), look::kPanel, {look::kRest});
    dc.RoundRect(LeftPart(track, Offset(track.Width())), 3, {}, {look::kLight});
}

CRect CSliderCtrl::Track() const
{
    return Box(Bounds().left, Bounds().CenterPoint().y - 3, Bounds().Width(), 6).Deflated(kThumbRadius, 0);
}

void CSliderCtrl::Paint(CDC& dc, bool focused) const
{
    const CRect passed = LeftPart(Track(), Offset(Track().Width()));
    const CRect thumb = Box({passed.right, passed.CenterPoint().y}, {}).Deflated(-kThumbRadius, -kThumbRadius);
    look::DrawFace(dc, Track(), look::kRest);
    look::DrawFace(dc, passed, focused ? look::kFocused : look::kMuted);
    dc.Circle(thumb, {look::kLight, 2}, {focused ? look::kFocused : look::kLight});
}

bool CSliderCtrl::OnRelease(CPoint point)
{
    OnDrag(point);
    return false;
}

CControl::KeyResult CSliderCtrl::OnKey(UINT key)
{
    if (key != VK_LEFT && key != VK_RIGHT)
        return KeyResult::Ignored;
    SetPos(GetPos() + (key == VK_LEFT ? -1 : 1));
    return KeyResult::Taken;
}
