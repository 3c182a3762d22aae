#include "platform/controls/ListBox.h"

#include "platform/controls/Look.h"

void CListBox::AddString(CStringView line)
{
    const auto before = [](CStringView a, CStringView b) { return CompareNoCase(a, b) < 0; };
    const auto place = m_bSorted ? std::ranges::upper_bound(m_lines, line, before) : m_lines.end();
    if (place - m_lines.begin() <= m_nSelected)
        ++m_nSelected;
    m_lines.emplace(place, line);
    m_form.Invalidate();
}

void CListBox::DeleteString(int index)
{
    if (index < 0 || index >= GetCount())
        return;
    m_lines.erase(m_lines.begin() + index);
    m_nSelected = index == m_nSelected ? kNone : m_nSelected - (index < m_nSelected);
    ScrollTo(m_nTop);
    m_form.Invalidate();
}

void CListBox::ResetContent()
{
    m_lines.clear();
    m_nSelected = kNone;
    m_nTop = 0;
    m_form.Invalidate();
}

void CListBox::SetCurSel(int index)
{
    if (m_lines.empty())
        return;
    Change(m_nSelected, std::clamp(index, 0, GetCount() - 1));
    ScrollTo(std::clamp(m_nTop, m_nSelected - LinesPerPage() + 1, m_nSelected));
}

// As wide as a finger needs; what is painted is narrower.
CRect CListBox::ScrollBar() const
{
    return Scrolls() ? CRect{Inside().right - 18, Inside().top, Inside().right, Inside().bottom} : CRect{};
}

void CListBox::Paint(CDC& dc, bool focused) const
{
    look::DrawFace(dc, Bounds(), look::kPanel, {focused ? look::kFocused : look::kPanel});
    CRect row = Box(Inside().TopLeft(), {Inside().Width() - ScrollBar().Width(), LineHeight()});
    for (int index = m_nTop; index < std::min(GetCount(), m_nTop + LinesPerPage()); ++index) {
        if (index == m_nSelected)
            dc.RoundRect(row, 4, {}, {focused ? look::kFocused : look::kRest});
        dc.DrawText(m_lines[index], row.Deflated(6, 0), DT_VCENTER, m_font, look::kText);
        row = row + CPoint{0, LineHeight()};
    }
    if (Scrolls())
        PaintScrollBar(dc);
}

void CListBox::PaintScrollBar(CDC& dc) const
{
    const CRect track = ScrollBar().Deflated(6, 2);
    const int length = std::max(12, track.Height() * LinesPerPage() / GetCount());
    const int offset = (track.Height() - length) * m_nTop / std::max(m_nTop, GetCount() - LinesPerPage());
    look::DrawFace(dc, track, look::kRest);
    look::DrawFace(dc, Box(track.left, track.top + offset, track.Width(), length), look::kLight);
}

void CListBox::OnPress(CPoint point)
{
    m_pressedAt = point;
    m_nTopAtPress = m_nTop;
    OnDrag(point);
}

void CListBox::OnDrag(CPoint point)
{
    if (const CRect bar = ScrollBar(); bar.PtInRect(m_pressedAt))
        ScrollTo((point.y - bar.top) * GetCount() / bar.Height() - LinesPerPage() / 2);
    else
        ScrollTo(m_nTopAtPress + (m_pressedAt.y - point.y) / LineHeight());
}

bool CListBox::OnRelease(CPoint point)
{
    OnDrag(point);
    const bool tapped = std::abs(point.y - m_pressedAt.y) < LineHeight() && !ScrollBar().PtInRect(m_pressedAt);
    const int row = std::min((m_pressedAt.y - Inside().top) / LineHeight(), LinesPerPage() - 1);
    if (tapped && m_nTop + row < GetCount())
        SetCurSel(m_nTop + row);
    return false;
}

// At either end the key is the form's, which moves the focus on.
CControl::KeyResult CListBox::OnKey(UINT key)
{
    const int before = m_nSelected;
    if (key == VK_UP || key == VK_DOWN)
        SetCurSel(m_nSelected + (key == VK_UP ? -1 : 1));
    return m_nSelected == before ? KeyResult::Ignored : KeyResult::Taken;
}
