#include "art/Landscape.h"

#include "art/jpeg/JpegWriter.h"

#include <cmath>
#include <numbers>

namespace art {
namespace {

struct Stop {
    Colour colour;
    double opacity = 1;
};

// Takes over the pattern, and spreads the stops evenly along it.
void UseGradient(cairo_t* cairo, cairo_pattern_t* pattern, const std::vector<Stop>& stops)
{
    for (double index = 0; const auto& [colour, opacity] : stops)
        cairo_pattern_add_color_stop_rgba(pattern, index++ / static_cast<double>(stops.size() - 1),
                                          (colour >> 16) / 255.0, (colour >> 8 & 0xFF) / 255.0, (colour & 0xFF) / 255.0,
                                          opacity);
    cairo_set_source(cairo, pattern);
    cairo_pattern_destroy(pattern);
}

void UseFade(cairo_t* cairo, double top, double bottom, const std::vector<Stop>& stops)
{
    UseGradient(cairo, cairo_pattern_create_linear(0, top, 0, bottom), stops);
}

void FillDisc(cairo_t* cairo, Landscape::Spot centre, double radius, const std::vector<Stop>& stops)
{
    UseGradient(cairo, cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), stops);
    cairo_arc(cairo, centre.x, centre.y, radius, 0, 2 * std::numbers::pi);
    cairo_fill(cairo);
}

// Red, green and blue of every pixel.
Bytes SamplesOf(Picture picture)
{
    Bytes samples;
    picture.Draw(0, [&](cairo_t* cairo) {
        const unsigned char* pixel = cairo_image_surface_get_data(cairo_get_target(cairo));
        for (int left = picture.Bounds().Width() * picture.Bounds().Height(); left > 0; --left, pixel += 4)
            for (const int channel : {2, 1, 0})
                samples.push_back(pixel[channel]);
    });
    return samples;
}

}

Landscape::Landscape(Size size, unsigned seed) : m_picture(size), m_random(seed)
{
    m_random.discard(3); // the first numbers still resemble the seed
}

double Landscape::Random(double least, double most)
{
    return least + (most - least) * static_cast<double>(m_random()) / std::minstd_rand::max();
}

Landscape& Landscape::Paint(const std::function<void(cairo_t*)>& paint)
{
    m_picture.Draw(0, [&](cairo_t* cairo) {
        const double percent = m_picture.Bounds().Height() / 100.0;
        cairo_scale(cairo, percent, percent);
        paint(cairo);
    });
    return *this;
}

Landscape& Landscape::Sky(double horizon, const std::vector<Colour>& colours)
{
    std::vector<Stop> stops;
    for (const Colour colour : colours)
        stops.push_back({colour});
    return Paint([&](cairo_t* cairo) {
        UseFade(cairo, 0, horizon, stops);
        cairo_paint(cairo);
    });
}

Landscape& Landscape::Glow(Spot centre, double radius, Colour colour, double opacity)
{
    return Paint([&](cairo_t* cairo) {
        FillDisc(cairo, centre, radius,
                 {{colour, opacity}, {colour, opacity * 0.4}, {colour, opacity * 0.1}, {colour, 0}});
    });
}

Landscape& Landscape::Sun(Spot centre, double radius, Colour colour)
{
    Glow(centre, radius * 8, colour, 0.7);
    return Paint([&](cairo_t* cairo) { FillDisc(cairo, centre, radius, {{kWhite}, {colour}}); });
}

Landscape& Landscape::Stars(double horizon)
{
    for (int star = 0; star < 400; ++star) {
        const Spot place{Random(0, Width()), Random(0, horizon)};
        Glow(place, 0.3 + 0.6 * std::pow(Random(0, 1), 5), kWhite, 1.1 - place.y / horizon);
    }
    return *this;
}

Landscape& Landscape::Aurora(double height, Colour colour)
{
    const double phase = Random(0, 6);
    return Paint([&](cairo_t* cairo) {
        for (double x = -2; x < Width(); x += 0.25) {
            const double hem = height + 9 * std::sin(x / 23 + phase) + 3 * std::sin(x / 8 + 2 * phase);
            const double length = Random(22, 38);
            const double light = 0.1 + 0.05 * std::sin(x / 13 + phase);
            UseFade(cairo, hem - length, hem,
                    {{0x7A3CE0, 0},
                     {0x7A3CE0, light / 5},
                     {colour, light / 3},
                     {colour, light * 0.6},
                     {colour, light},
                     {colour, 0}});
            cairo_rectangle(cairo, x, hem - length, 2, length);
            cairo_fill(cairo);
        }
    });
}

Landscape& Landscape::Ridge(double height, double swing, double roughness, Colour crest, Colour haze)
{
    constexpr int kSteps = 512;
    std::vector<double> line(kSteps + 1);
    for (int i = 0; i <= kSteps; i += kSteps / 4)
        line[i] = height + Random(-swing, swing);
    // Each new point lies on the curve through its four neighbours, give or take a little less every time.
    double reach = swing;
    for (int half = kSteps / 8; half > 0; half /= 2) {
        reach *= roughness;
        const auto at = [&](int i) { return line[std::clamp(i, 0, kSteps)]; };
        for (int i = half; i < kSteps; i += 2 * half)
            line[i] =
                (9 * (at(i - half) + at(i + half)) - at(i - 3 * half) - at(i + 3 * half)) / 16 + Random(-reach, reach);
    }
    return Paint([&](cairo_t* cairo) {
        cairo_move_to(cairo, 0, 100);
        for (int i = 0; i <= kSteps; ++i)
            cairo_line_to(cairo, Width() * i / kSteps, line[i]);
        cairo_line_to(cairo, Width(), 100);
        UseFade(cairo, height - swing, height + swing + 12, {{crest}, {haze}});
        cairo_fill(cairo);
    });
}

Landscape& Landscape::Firs(double ground, double tallest, Colour colour)
{
    for (double x = 0; x < Width(); x += Random(0.05, 0.25) * tallest) {
        // They stand back from the middle, to leave the view open.
        const double height = tallest * Random(0.6, 1) * (0.2 + 0.8 * std::pow(2 * x / Width() - 1, 2));
        for (double tier = 0; tier < 0.85; tier += 0.1) {
            const double top = ground - height * (1 - tier);
            const double foot = top + height * 0.22;
            const double spread = height * (0.05 + 0.2 * tier);
            Shape({{x, top}, {x + spread, foot}, {x - spread, foot}}, colour);
        }
    }
    return *this;
}

Landscape& Landscape::Shape(const std::vector<Spot>& corners, Colour colour, double opacity)
{
    return Paint([&](cairo_t* cairo) {
        for (const Spot corner : corners)
            cairo_line_to(cairo, corner.x, corner.y);
        UseFade(cairo, 0, 100, {{colour, opacity}, {colour, opacity}});
        cairo_fill(cairo);
    });
}

Landscape& Landscape::Block(Spot corner, double width, double height, Colour colour, double opacity)
{
    const Spot far{corner.x + width, corner.y + height};
    return Shape({corner, {far.x, corner.y}, far, {corner.x, far.y}}, colour, opacity);
}

Landscape& Landscape::Water(double shore, Colour tint)
{
    const Rect whole = m_picture.Bounds();
    const int surface = static_cast<int>(shore * whole.Height() / 100);
    for (int depth = 0; surface + depth < whole.bottom; ++depth) {
        const double ripple = std::sin(std::sqrt(depth) * 7) * Random(0.3, 1) * (1 + depth / 25.0);
        const Picture row = m_picture.Part(Box(0, std::max(surface - 1 - depth, 0), whole.Width(), 1));
        m_picture.Paste(row, {0, surface + depth}).Paste(row, {static_cast<int>(ripple), surface + depth});
    }
    return Paint([&](cairo_t* cairo) {
        UseFade(cairo, shore, 100, {{tint, 0.25}, {tint, 0.65}});
        cairo_rectangle(cairo, 0, shore, Width(), 100);
        cairo_fill(cairo);
    });
}

Bytes Landscape::ToJpeg() const
{
    return EncodeJpeg(m_picture.Bounds().Size(), SamplesOf(m_picture));
}

Bytes Landscape::ToSidewaysJpeg() const
{
    constexpr int kTurnClockwise = 6;
    const auto [width, height] = m_picture.Bounds().Size();
    const Bytes upright = SamplesOf(m_picture);
    Bytes sideways;
    for (int x = width - 1; x >= 0; --x)
        for (int y = 0; y < height; ++y)
            std::copy_n(upright.begin() + (std::ptrdiff_t{y} * width + x) * 3, 3, std::back_inserter(sideways));
    return EncodeJpeg({height, width}, sideways, kTurnClockwise);
}

}
