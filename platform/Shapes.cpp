#include "platform/DC.h"

#include <cmath>

namespace {

void Cover(Pixel& pixel, std::optional<COLORREF> colour, double share)
{
    if (!colour || share <= 0)
        return;
    const Pixel ink = ToPixel(*colour);
    if (share >= 1) {
        pixel = ink;
        return;
    }
    Pixel blended = 0;
    for (const int shift : {0, 8, 16, 24})
        blended |= static_cast<Pixel>(std::lround(std::lerp(pixel >> shift & 0xFF, ink >> shift & 0xFF, share)))
                   << shift;
    pixel = blended;
}

// How far the middle of a pixel lies inside a rounded rectangle; negative outside it.
double DepthIn(const CRect& rect, double radius, int x, int y)
{
    const double across = std::min(x + 0.5 - rect.left, rect.right - x - 0.5);
    const double down = std::min(y + 0.5 - rect.top, rect.bottom - y - 0.5);
    const bool inCorner = across < radius && down < radius;
    return inCorner ? radius - std::hypot(radius - across, radius - down) : std::min(across, down);
}

double DistanceToLine(CPoint from, CPoint to, CPoint point)
{
    const CPoint line = to - from;
    const CPoint offset = point - from;
    const double squaredLength = std::max(1, line.x * line.x + line.y * line.y);
    const double along = std::clamp((offset.x * line.x + offset.y * line.y) / squaredLength, 0.0, 1.0);
    return std::hypot(offset.x - along * line.x, offset.y - along * line.y);
}

}

void CDC::RoundRect(const CRect& rect, int radius, const CPen& pen, const CBrush& brush)
{
    const double corner = std::min<double>(radius, std::min(rect.Width(), rect.Height()) / 2.0);
    const CRect area = rect & m_clip;
    for (int y = area.top; y < area.bottom; ++y) {
        const auto row = m_target.Row(y);
        for (int x = area.left; x < area.right; ++x) {
            const double depth = DepthIn(rect, corner, x, y) + 0.5;
            Cover(row[x], brush.colour, pen.colour ? depth - pen.width + 1 : depth);
            Cover(row[x], pen.colour, std::min(depth, pen.width + 1 - depth));
        }
    }
    MarkDrawn(area);
}

void CDC::Circle(const CRect& square, const CPen& pen, const CBrush& brush)
{
    RoundRect(square, square.Width(), pen, brush);
}

void CDC::Line(CPoint from, CPoint to, const CPen& pen)
{
    const CRect area = (Box(from, {1, 1}) | Box(to, {1, 1})).Deflated(-pen.width, -pen.width) & m_clip;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            Cover(m_target.Row(y)[x], pen.colour, (pen.width + 1) / 2.0 - DistanceToLine(from, to, {x, y}));
    MarkDrawn(area);
}
