#pragma once

#include "platform/Bitmap.h"
#include "platform/Font.h"

// Raster operations.
inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr DWORD SRCPAINT = 0x00EE0086;

inline constexpr UINT DT_LEFT = 0x00;
inline constexpr UINT DT_CENTER = 0x01;
inline constexpr UINT DT_RIGHT = 0x02;
inline constexpr UINT DT_VCENTER = 0x04;
inline constexpr UINT DT_BOTTOM = 0x08;
inline constexpr UINT DT_WORDBREAK = 0x10;
inline constexpr UINT DT_NOCLIP = 0x100;

// A pen outlines a shape, inside its bounds, and a brush fills it. Without a colour, either draws nothing.
struct CPen {
    std::optional<COLORREF> colour;
    int width = 1;
};

struct CBrush {
    std::optional<COLORREF> colour;
};

// Draws into a bitmap in memory or, as a CClientDC, into a window. Everything is clipped to the target.
class CDC {
public:
    explicit CDC(CBitmap target) : m_target(std::move(target)), m_clip(m_target.Bounds()) {}

    const CBitmap& Bitmap() const { return m_target; }
    void IntersectClipRect(const CRect& rect) { m_clip = m_clip & rect; }

    void FillSolidRect(const CRect& rect, COLORREF colour);

    void BitBlt(CPoint to, const CBitmap& source) { BitBlt(Box(to, source.Size()), source, {}); }
    void BitBlt(const CRect& to, const CBitmap& source, CPoint from, DWORD rop = SRCCOPY);

    // Leaves out the source's pixels of the key colour.
    void TransparentImage(const CRect& to, const CBitmap& source, CPoint from, COLORREF key);

    // Averages when it reduces and interpolates when it enlarges.
    void StretchBlt(const CRect& to, const CBitmap& source, const CRect& from);

    // With smooth edges. A line includes both its ends.
    void Rectangle(const CRect& rect, const CPen& pen, const CBrush& brush) { RoundRect(rect, 0, pen, brush); }
    void RoundRect(const CRect& rect, int radius, const CPen& pen, const CBrush& brush);
    void Circle(const CRect& square, const CPen& pen, const CBrush& brush);
    void Line(CPoint from, CPoint to, const CPen& pen);

    // On a transparent background.
    void DrawText(CStringView text, const CRect& rect, UINT format, const CFont& font, COLORREF colour);

    // Whoever writes pixels of Bitmap() by hand says so here.
    void MarkDrawn(const CRect& rect) const;

protected:
    HWND m_window = 0;

private:
    CRect Clip(const CRect& to, const CBitmap& source, CPoint from) const;

    CBitmap m_target;
    CRect m_clip;
};

// What a thread drew reaches the screen when it next waits, or when it calls this.
void GdiFlush();
