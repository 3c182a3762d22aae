#pragma once

#include "art/Theme.h"
#include "base/Bytes.h"
#include "base/Geometry.h"

#include <cairo.h>
#include <functional>
#include <string>

namespace art {

class Picture {
public:
    // Empty at first. What stays empty is saved as magenta, and the edges of what is drawn are blended into
    // the colour that will lie behind them.
    explicit Picture(Size size, Colour behind = kBackground);

    Rect Bounds() const { return Box({}, m_size); }
    Picture Part(const Rect& rect) const;

    Picture& Fill(const Rect& rect, Colour colour);
    Picture& Gradient(const Rect& rect, Colour top, Colour bottom);
    Picture& Rounded(const Rect& rect, Colour colour, double corner = kCorner);
    Picture& Outline(const Rect& rect, Colour colour, double width = 2, double corner = kCorner);
    Picture& Disc(Point centre, double radius, Colour colour);
    Picture& Ring(Point centre, double radius, Colour colour, double width = 2);

    // By its name in the Material Icons font.
    Picture& Icon(const std::string& name, Point centre, double size, Colour colour = kWhite);
    Picture& Text(const std::string& text, Point centre, double size, Colour colour = kWhite);
    Picture& Paste(const Picture& other, Point at);

    // For any other shape, with the colour already set.
    Picture& Draw(Colour colour, const std::function<void(cairo_t*)>& draw);

    Bytes ToBmp() const;

private:
    Size m_size;
    Colour m_behind;
    mutable std::vector<std::uint32_t> m_pixels;
};

}
