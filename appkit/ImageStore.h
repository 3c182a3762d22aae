#pragma once

#include "platform/DC.h"

#include <map>

inline constexpr int kNoImage = -1;

// Pictures by id, each with the place where it is drawn by default. An id without a picture draws nothing.
class CImageStore {
public:
    // The first picture of an id stays.
    void Add(int id, CPoint position, CBitmap bitmap) { m_images.try_emplace(id, position, std::move(bitmap)); }

    // Empty, and at 0,0, when there is none.
    const CBitmap& FindImage(int id) const { return Find(id).second; }
    CPoint PositionOf(int id) const { return Find(id).first; }

    // While there is a key, pixels of that colour are left out and the raster operation is not used.
    void SetTransparent(std::optional<COLORREF> key) { m_key = key; }

    void Draw(CDC& dc, int id) const { DrawAt(dc, id, PositionOf(id)); }
    void DrawAt(CDC& dc, int id, CPoint at, DWORD rop = SRCCOPY) const;
    void DrawPart(CDC& dc, int id, const CRect& to, CPoint from, DWORD rop = SRCCOPY) const;

    // One of the equal cells of a horizontal strip; at its default place when none is given.
    void DrawCell(CDC& dc, int id, int cells, int cell, std::optional<CPoint> at, DWORD rop = SRCCOPY) const;

private:
    const std::pair<CPoint, CBitmap>& Find(int id) const;

    std::map<int, std::pair<CPoint, CBitmap>> m_images;
    std::optional<COLORREF> m_key;
};
