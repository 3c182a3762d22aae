#include "tests/support/Screen.h"

#include "host/console/ScreenFile.h"
#include "platform/Font.h"

#include <random>

namespace tests {
namespace {

// A text's ink, its pixels in an order in which a wrong place shows at once.
struct Stencil {
    struct Sample {
        int offset;
        double ink;
    };

    Size size;
    Sample strongest{0, 0};
    int blank = 0;
    std::vector<Sample> samples;

    // With a blank row above and below, so that even a solid stroke has some background.
    explicit Stencil(const CTextInk& ink) : size{ink.bounds.Width(), ink.bounds.Height() + 2}
    {
        for (int y = 0; y < size.cy; ++y) {
            for (int x = 0; x < size.cx; ++x) {
                const bool margin = y == 0 || y == size.cy - 1;
                samples.push_back(
                    {y * kScreenWidth + x, margin ? 0 : ink.coverage[(y - 1) * ink.bytesPerRow + x] / 255.0});
                strongest = samples.back().ink > strongest.ink ? samples.back() : strongest;
            }
        }
        std::ranges::shuffle(samples, std::minstd_rand());
    }

    bool Matches(const Pixel* at, std::optional<COLORREF> colour) const
    {
        const Pixel paper = at[blank];
        const Pixel pen = at[strongest.offset];
        if (Distance(paper, pen, 1, paper) < 100)
            return false;
        if (colour && Distance(paper, ToPixel(*colour), strongest.ink, pen) > 24)
            return false;
        const double tolerance = Distance(paper, pen, 1, paper) / 5;
        return std::ranges::all_of(samples, [&](const Sample& sample) {
            return Distance(paper, pen, sample.ink / strongest.ink, at[sample.offset]) <= tolerance;
        });
    }

    // From the pixel seen to the blend of paper and pen that was expected.
    static double Distance(Pixel paper, Pixel pen, double ink, Pixel seen)
    {
        double distance = 0;
        for (const int shift : {0, 8, 16})
            distance +=
                std::abs((paper >> shift & 0xFF) * (1 - ink) + (pen >> shift & 0xFF) * ink - (seen >> shift & 0xFF));
        return distance;
    }
};

}

Screen::Screen(std::string_view rawPixels) : m_pixels(std::size_t{kScreenWidth} * kScreenHeight)
{
    rawPixels.copy(reinterpret_cast<char*>(m_pixels.data()), m_pixels.size() * sizeof(Pixel));
}

int Screen::Count(COLORREF colour, const Rect& rect) const
{
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            count += At({x, y}) == colour;
    return count;
}

bool Screen::SameAs(const Screen& other, const Rect& rect) const
{
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (At({x, y}) != other.At({x, y}))
                return false;
    return true;
}

bool Screen::Shows(std::string_view text, const Rect& rect, std::optional<COLORREF> colour) const
{
    const Rect area = rect.Deflated(0, -1) & kScreen;
    for (const int height : {18, 16, 14, 17, 15, 13, 12, 20, 25, 19, 11, 10, 21, 22, 23, 24, 26, 28, 30, 32, 36, 40}) {
        for (const bool bold : {true, false}) {
            const CTextInk ink({height, bold}, ToUtf16(text));
            if (ink.bounds.IsEmpty())
                return false;
            const Stencil stencil(ink);
            for (int y = area.top; y + stencil.size.cy <= area.bottom; ++y) {
                for (int x = area.left; x + stencil.size.cx <= area.right; ++x) {
                    const Pixel* at = &m_pixels[y * kScreenWidth + x];
                    if (at[stencil.blank] != at[stencil.strongest.offset] && stencil.Matches(at, colour))
                        return true;
                }
            }
        }
    }
    return false;
}

void Screen::Save(const std::string& pngFile) const
{
    host::WriteScreen(pngFile, m_pixels);
}

}
