#include "appkit/ImageStore.h"

void CImageStore::DrawAt(CDC& dc, int id, CPoint at, DWORD rop) const
{
    DrawPart(dc, id, Box(at, FindImage(id).Size()), {}, rop);
}

void CImageStore::DrawPart(CDC& dc, int id, const CRect& to, CPoint from, DWORD rop) const
{
    if (m_key)
        dc.TransparentImage(to, FindImage(id), from, *m_key);
    else
        dc.BitBlt(to, FindImage(id), from, rop);
}

void CImageStore::DrawCell(CDC& dc, int id, int cells, int cell, std::optional<CPoint> at, DWORD rop) const
{
    if (cell < 0 || cell >= cells)
        return;
    const CSize size{FindImage(id).Width() / cells, FindImage(id).Height()};
    DrawPart(dc, id, Box(at.value_or(PositionOf(id)), size), {cell * size.cx, 0}, rop);
}

const std::pair<CPoint, CBitmap>& CImageStore::Find(int id) const
{
    static const std::pair<CPoint, CBitmap> kNothing;
    const auto found = m_images.find(id);
    return found == m_images.end() ? kNothing : found->second;
}
