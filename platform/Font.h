#pragma once

#include "platform/Types.h"

// The device has one typeface, whatever name a program knows it by: Roboto, with NanumGothic for Hangul.
struct CFont {
    int height = 16; // of a line's cell
    bool bold = false;

    // The widest line, and all lines; a line feed starts a new one.
    CSize GetTextExtent(CStringView text) const;
};

constexpr CFont Bold(int height)
{
    return {height, true};
}

// How much ink one line of text puts on each pixel.
struct CTextInk {
    CRect bounds; // from the top left of the line's cell
    int bytesPerRow = 0;
    Bytes coverage;

    CTextInk(const CFont& font, CStringView line);
};

// At line feeds, and at blanks too where a line would be wider than the limit. Carriage returns are dropped.
std::vector<CStringView> BreakLines(const CFont& font, CStringView text, std::optional<int> width = {});
