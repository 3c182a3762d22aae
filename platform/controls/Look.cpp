#include "platform/controls/Look.h"

namespace look {

void DrawCross(CDC& dc, CPoint centre, COLORREF colour)
{
    for (const CPoint arm : {CPoint{5, 5}, CPoint{5, -5}})
        dc.Line(centre - arm, centre + arm, {colour, 2});
}

void DrawFitted(CDC& dc, CStringView text, const CRect& rect, UINT format, CFont font, COLORREF colour)
{
    constexpr int kSmallest = 11;
    while (font.height > kSmallest && font.GetTextExtent(text).cx > rect.Width())
        --font.height;
    // A line of a template is lower than a font that can be read in a car.
    dc.DrawText(text, rect.Deflated(0, -font.height), format | DT_VCENTER, font, colour);
}

}
