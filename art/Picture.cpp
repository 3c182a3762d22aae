#include "art/Picture.h"

#include "base/Unicode.h"

#include <fstream>
#include <memory>
#include <numbers>

namespace art {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

auto SurfaceOf(std::vector<std::uint32_t>& pixels, Size size)
{
    return std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32,
                                            size.cx, size.cy, size.cx * 4),
        cairo_surface_destroy);
}

double Channel(Colour colour, int shift)
{
    return (colour >> shift & 0xFF) / 255.0;
}

void RoundedPath(cairo_t* cairo, const Rect& rect, double inset, double corner)
{
    const double reach = inset + corner;
    cairo_arc(cairo, rect.right - reach, rect.bottom - reach, corner, 0, kTurn / 4);
    cairo_arc(cairo, rect.left + reach, rect.bottom - reach, corner, kTurn / 4, kTurn / 2);
    cairo_arc(cairo, rect.left + reach, rect.top + reach, corner, kTurn / 2, kTurn * 3 / 4);
    cairo_arc(cairo, rect.right - reach, rect.top + reach, corner, kTurn * 3 / 4, kTurn);
    cairo_close_path(cairo);
}

std::string IconCharacter(const std::string& name)
{
    std::ifstream names(ICON_NAMES);
    for (std::string word; names >> word;)
        if (word == '"' + name + "\":" && names >> word)
            return ToUtf8(std::u16string(1, static_cast<char16_t>(std::stoi(word, nullptr, 16))));
    throw std::runtime_error("there is no icon " + name);
}

// As an outline, so that the machine's hinting and subpixel settings play no part.
void FillText(cairo_t* cairo, const std::string& text, double x, double y)
{
    cairo_move_to(cairo, x, y);
    cairo_text_path(cairo, text.c_str());
    cairo_fill(cairo);
}

}

Picture::Picture(Size size, Colour behind)
    : m_size(size), m_behind(behind), m_pixels(static_cast<std::size_t>(size.cx) * size.cy)
{
}

Picture Picture::Part(const Rect& rect) const
{
    return Picture(rect.Size(), m_behind).Paste(*this, -rect.TopLeft());
}

Picture& Picture::Draw(Colour colour, const std::function<void(cairo_t*)>& draw)
{
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(SurfaceOf(m_pixels, m_size).get()),
                                                                   cairo_destroy);
    const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
        cairo_font_options_create(), cairo_font_options_destroy);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cairo.get(), options.get());
    cairo_set_source_rgb(cairo.get(), Channel(colour, 16), Channel(colour, 8), Channel(colour, 0));
    draw(cairo.get());
    return *this;
}

Picture& Picture::Fill(const Rect& rect, Colour colour)
{
    return Rounded(rect, colour, 0);
}

Picture& Picture::Gradient(const Rect& rect, Colour top, Colour bottom)
{
    return Draw(top, [&](cairo_t* cairo) {
        cairo_pattern_t* gradient = cairo_pattern_create_linear(0, rect.top, 0, rect.bottom);
        for (const auto& [at, colour] : {std::pair{0, top}, {1, bottom}})
            cairo_pattern_add_color_stop_rgb(gradient, at, Channel(colour, 16), Channel(colour, 8), Channel(colour, 0));
        cairo_set_source(cairo, gradient);
        cairo_pattern_destroy(gradient);
        cairo_rectangle(cairo, rect.left, rect.top, rect.Width(), rect.Height());
        cairo_fill(cairo);
    });
}

Picture& Picture::Rounded(const Rect& rect, Colour colour, double corner)
{
    return Draw(colour, [&](cairo_t* cairo) {
        RoundedPath(cairo, rect, 0, corner);
        cairo_fill(cairo);
    });
}

Picture& Picture::Outline(const Rect& rect, Colour colour, double width, double corner)
{
    return Draw(colour, [&](cairo_t* cairo) {
        RoundedPath(cairo, rect, width / 2, std::max(corner - width / 2, 0.0));
        cairo_set_line_width(cairo, width);
        cairo_stroke(cairo);
    });
}

Picture& Picture::Disc(Point centre, double radius, Colour colour)
{
    return Ring(centre, radius, colour, 0);
}

Picture& Picture::Ring(Point centre, double radius, Colour colour, double width)
{
    return Draw(colour, [&](cairo_t* cairo) {
        cairo_arc(cairo, centre.x, centre.y, radius, 0, kTurn);
        cairo_set_line_width(cairo, width);
        width > 0 ? cairo_stroke(cairo) : cairo_fill(cairo);
    });
}

Picture& Picture::Icon(const std::string& name, Point centre, double size, Colour colour)
{
    return Draw(colour, [&](cairo_t* cairo) {
        cairo_select_font_face(cairo, "Material Icons", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cairo, size);
        FillText(cairo, IconCharacter(name), centre.x - size / 2, centre.y + size / 2);
    });
}

Picture& Picture::Text(const std::string& text, Point centre, double size, Colour colour)
{
    constexpr double kCapitalHeight = 0.71;
    return Draw(colour, [&](cairo_t* cairo) {
        cairo_select_font_face(cairo, "Roboto", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cairo, size);
        cairo_text_extents_t extents{};
        cairo_text_extents(cairo, text.c_str(), &extents);
        FillText(cairo, text, centre.x - extents.x_advance / 2,
                 centre.y + static_cast<int>(size * kCapitalHeight / 2 + 0.5));
    });
}

Picture& Picture::Paste(const Picture& other, Point at)
{
    return Draw(0, [&](cairo_t* cairo) {
        cairo_set_source_surface(cairo, SurfaceOf(other.m_pixels, other.m_size).get(), at.x, at.y);
        cairo_paint(cairo);
    });
}

Bytes Picture::ToBmp() const
{
    constexpr std::uint32_t kHeaders = 54;
    constexpr Colour kMagenta = 0xFF00FF;
    const std::uint32_t stride = (m_size.cx * 3 + 3) / 4 * 4;
    const std::uint32_t width = m_size.cx;
    const std::uint32_t height = m_size.cy;
    Bytes file{'B', 'M'};
    for (const std::uint32_t word : {kHeaders + stride * height, 0U, kHeaders, 40U, width, height, 1U | 24U << 16})
        Append(file, word);
    file.resize(kHeaders + stride * height);

    for (std::size_t i = 0; i < m_pixels.size(); ++i) {
        const std::uint32_t clear = 255 - (m_pixels[i] >> 24);
        for (const int channel : {0, 1, 2}) {
            const auto of = [&](std::uint32_t colour) { return colour >> 8 * channel & 0xFF; };
            file[kHeaders + (height - 1 - i / width) * stride + i % width * 3 + channel] =
                clear == 255 ? of(kMagenta) : of(m_pixels[i]) + of(m_behind) * clear / 255;
        }
    }
    return file;
}

}
