#include "appkit/Text.h"

CString ShortenText(CStringView text, const CFont& font, int width)
{
    if (font.GetTextExtent(text).cx <= width)
        return CString(text);
    const auto shortened = [&](std::size_t length) { return CString(text.substr(0, length)) + u"..."; };
    std::size_t fits = 0;
    for (std::size_t tooLong = text.size(); tooLong - fits > 1;) {
        const std::size_t middle = (fits + tooLong) / 2;
        (font.GetTextExtent(shortened(middle)).cx < width ? fits : tooLong) = middle;
    }
    return shortened(fits);
}

void DrawShortened(CDC& dc, CStringView text, const CRect& rect, UINT format, const CFont& font, COLORREF colour)
{
    dc.DrawText(ShortenText(text, font, rect.Width()), rect, format, font, colour);
}
