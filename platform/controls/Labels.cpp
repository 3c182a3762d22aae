#include "platform/controls/Labels.h"

void CStatic::SetColours(COLORREF text, std::optional<COLORREF> fill, std::optional<COLORREF> edge)
{
    Change(m_textColour, text);
    Change(m_fill, fill);
    Change(m_edge, edge);
}

void CStatic::Paint(CDC& dc, bool) const
{
    if (m_fill)
        look::DrawFace(dc, Bounds(), *m_fill, {m_edge});
    const int margin = !m_fill ? 0 : m_nFormat == DT_LEFT ? 6 : 2;
    if (Bounds().Height() < 2 * m_font.height)
        return look::DrawFitted(dc, GetWindowText(), Bounds().Deflated(margin, 0), m_nFormat, m_font, m_textColour);

    CFont font = m_font;
    while (font.height * std::ssize(BreakLines(font, GetWindowText(), Bounds().Width())) > Bounds().Height())
        --font.height;
    dc.DrawText(GetWindowText(), Bounds(), m_nFormat | DT_VCENTER | DT_WORDBREAK, font, m_textColour);
}

void CGroupBox::Paint(CDC& dc, bool) const
{
    const CRect face = Bounds().Deflated(2, 2);
    look::DrawFace(dc, face, look::kPanel);
    look::DrawFitted(dc, GetWindowText(), Box(face.left + 8, face.top + 3, face.Width() - 16, 14), DT_LEFT, Bold(14),
                     look::kLight);
}

void CEdit::Paint(CDC& dc, bool) const
{
    look::DrawFace(dc, Bounds().Deflated(1, 0), look::kPanel, {look::kRest});
    look::DrawFitted(dc, GetWindowText(), Bounds().Deflated(8, 0), DT_LEFT, m_font, look::kLight);
}

void CTitleBar::Paint(CDC& dc, bool) const
{
    // Its lower corners are square.
    CDC bar = dc;
    bar.IntersectClipRect(Bounds());
    bar.RoundRect(Bounds() | (Bounds() + CPoint{0, look::kCorner}), look::kCorner - 1, {}, {look::kRest});
    const CRect room{Bounds().left + 10, Bounds().top, Bounds().right - 44, Bounds().bottom};
    look::DrawFitted(bar, m_form.GetWindowText(), room, DT_LEFT, Bold(17), look::kLight);
}
