#pragma once

#include "art/jpeg/JpegWriter.h"
#include "platform/Bitmap.h"

#include <functional>

// Generated pictures, and how to tell which way round one is shown.
namespace tests {

using Painter = std::function<COLORREF(Point)>;

Bytes Jpeg(Size size, const Painter& paint, std::optional<int> orientation = {});
Bytes Bmp(Size size, const Painter& paint);

// Red, green / blue, white.
Painter Quarters(Size size);
Painter Plain(COLORREF colour);

inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGreen = RGB(0, 255, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);

// R, G, B, W or K (black) for a colour near one of those, and ? for any other.
char LetterOf(COLORREF colour);

// The letters of the four corner pixels, as one reads: "RGBW" for upright quarters.
std::string Corners(const Rect& rect, const Painter& pixelAt);

// The same file, with another size in its header.
Bytes Claiming(Size size, Bytes file);

}
