#pragma once

#include "platform/Bitmap.h"

namespace tests {

// A screenshot, judged as a person would.
class Screen {
public:
    explicit Screen(std::string_view rawPixels);

    COLORREF At(Point point) const { return ToColour(m_pixels[point.y * kScreenWidth + point.x]); }
    int Count(COLORREF colour, const Rect& rect = kScreen) const;
    bool SameAs(const Screen& other, const Rect& rect = kScreen) const;

    // Whether the whole of one line of text can be read there, in the device's font at any size, in any
    // colour that stands out from its background, or in the one given.
    bool Shows(std::string_view text, const Rect& rect = kScreen, std::optional<COLORREF> colour = {}) const;

    void Save(const std::string& pngFile) const;

private:
    std::vector<Pixel> m_pixels;
};

// The look's colours, as the screen shows them.
inline constexpr COLORREF kRestFill = RGB(0x22, 0x36, 0x5C);
inline constexpr COLORREF kFocusFill = RGB(0x1F, 0x6F, 0xD6);
inline constexpr COLORREF kPressFill = RGB(0x16, 0x4E, 0x99);
inline constexpr COLORREF kLightFill = RGB(0xCA, 0xEE, 0xFF);

}
