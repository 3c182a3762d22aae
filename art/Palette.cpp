#include "art/Palette.h"

#include <map>

namespace art {
namespace {

constexpr std::uint32_t kHeaders = 54;
constexpr std::uint32_t kColours = 256;

// Bottom row first, as in the file.
std::vector<Colour> PixelsOf(const Picture& picture)
{
    const Bytes file = picture.ToBmp();
    const auto [width, height] = picture.Bounds().Size();
    const std::size_t stride = (file.size() - kHeaders) / height;
    std::vector<Colour> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(ReadAt<Colour>(file, kHeaders + y * stride + 3 * x) & kWhite);
    return pixels;
}

std::vector<Colour> Commonest(const std::vector<Colour>& pixels)
{
    std::map<Colour, int> counts;
    std::vector<Colour> colours;
    for (const Colour pixel : pixels)
        if (counts[pixel]++ == 0)
            colours.push_back(pixel);
    std::ranges::stable_sort(colours, std::greater(), [&](Colour colour) { return counts[colour]; });
    colours.resize(kColours);
    return colours;
}

std::uint8_t Nearest(const std::vector<Colour>& palette, Colour wanted)
{
    const auto distance = [wanted](Colour colour) {
        int sum = 0;
        for (const int shift : {0, 8, 16})
            sum += std::abs(static_cast<int>(colour >> shift & 0xFF) - static_cast<int>(wanted >> shift & 0xFF));
        return sum;
    };
    return static_cast<std::uint8_t>(std::ranges::min_element(palette, {}, distance) - palette.begin());
}

}

Bytes ToPalettedBmp(const Picture& picture)
{
    const std::uint32_t width = picture.Bounds().Width();
    const std::uint32_t height = picture.Bounds().Height();
    const std::uint32_t stride = (width + 3) / 4 * 4;
    const std::uint32_t start = kHeaders + kColours * sizeof(Colour);
    const std::vector<Colour> pixels = PixelsOf(picture);
    const std::vector<Colour> palette = Commonest(pixels);

    Bytes file{'B', 'M'};
    for (const std::uint32_t word : {start + stride * height, 0U, start, 40U, width, height, 1U | 8U << 16})
        Append(file, word);
    file.resize(kHeaders);
    for (const Colour colour : palette)
        Append(file, colour);
    file.resize(start + stride * height);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        file[start + i / width * stride + i % width] = Nearest(palette, pixels[i]);
    return file;
}

}
