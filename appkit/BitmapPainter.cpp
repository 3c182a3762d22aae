#include "appkit/BitmapPainter.h"

#include "platform/Resources.h"

ButtonItem* HitButton(std::span<ButtonItem> buttons, CPoint point)
{
    const auto found = std::ranges::find_if(buttons, [&](auto& button) { return button.rect.PtInRectOrOnEdge(point); });
    return found == buttons.end() ? nullptr : &*found;
}

void CBitmapPainter::LoadBitmaps(std::span<const BitmapEntry> table)
{
    for (const BitmapEntry& entry : table)
        Add(entry.key, entry.position, LoadBitmap(entry.resource));
}

void CBitmapPainter::DrawBitmapAt(int key, CPoint at, DWORD rop) const
{
    CClientDC dc(m_window);
    DrawAt(dc, key, at, rop);
}

void CBitmapPainter::DrawLargeText(const CRect& rect, COLORREF colour, bool centre, CStringView text) const
{
    DrawText(rect, Bold(25), colour, centre, text);
}

void CBitmapPainter::DrawSmallText(const CRect& rect, COLORREF colour, bool centre, CStringView text) const
{
    DrawText(rect, Bold(14), colour, centre, text);
}

void CBitmapPainter::DrawText(const CRect& rect, const CFont& font, COLORREF colour, bool centre,
                              CStringView text) const
{
    CClientDC(m_window).DrawText(text, rect, DT_VCENTER | (centre ? DT_CENTER : DT_LEFT), font, colour);
}

void CBitmapPainter::DrawCaption(const ButtonItem& button, const CFont& font, COLORREF colour, CStringView text) const
{
    DrawText(button.CaptionRect(), font, colour, true, text);
}

void CBitmapPainter::DrawButtons(std::span<const ButtonItem> buttons) const
{
    for (const ButtonItem& button : buttons)
        DrawButton(button);
}
