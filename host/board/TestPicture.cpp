#include "host/board/TestPicture.h"

#include <fcntl.h>

namespace host {
namespace {

constexpr std::size_t kPixels = std::size_t{kScreenWidth} * kScreenHeight;
constexpr std::uint32_t kOpaque = 0xFF000000;
constexpr std::uint32_t kMagenta = 0xFFFF00FF;

constexpr Rect kTrack{0, 190, kScreenWidth, 202};
constexpr int kMarkerWidth = 48;
constexpr Duration kTimePerPixel = 8ms;

using Image = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

Image ScreenSized(std::uint32_t* pixels)
{
    return {pixman_image_create_bits(PIXMAN_a8r8g8b8, kScreenWidth, kScreenHeight, pixels, kScreenWidth * 4),
            pixman_image_unref};
}

// The stills are all alike: 24 bits, bottom row first, without padding. A missing one is black.
TestPicture::Pixels LoadStill(const fs::path& path)
{
    constexpr std::size_t kHeaders = 54;
    const Bytes file = ReadAll(UniqueFd(open(path.c_str(), O_RDONLY | O_CLOEXEC)), SIZE_MAX).value_or(Bytes());
    TestPicture::Pixels pixels(kPixels);
    for (std::size_t i = 0; i < kPixels; ++i) {
        const std::size_t stored = (kScreenHeight - 1 - i / kScreenWidth) * kScreenWidth + i % kScreenWidth;
        pixels[i] = kOpaque | ReadAt<std::uint32_t>(file, kHeaders + 3 * stored);
    }
    return pixels;
}

}

void TestPicture::DrawCard(const std::string& still)
{
    m_pixels = Still(still);
    const int right = static_cast<int>(m_kernel.clock.Now() / kTimePerPixel % (kScreenWidth + kMarkerWidth));
    Paste("marker", Rect{right - kMarkerWidth, kTrack.top, right, kTrack.bottom} & kTrack);
}

void TestPicture::Paste(const std::string& still, const Rect& part)
{
    const Pixels& pixels = Still(still);
    for (int y = part.top; y < part.bottom; ++y) {
        const auto from = pixels.begin() + y * kScreenWidth + part.left;
        const auto to = m_pixels.begin() + y * kScreenWidth + part.left;
        std::transform(from, from + part.Width(), to, to,
                       [](std::uint32_t over, std::uint32_t under) { return over == kMagenta ? under : over; });
    }
}

void TestPicture::ScaleInto(std::uint32_t* surface, const Rect& place)
{
    const Image picture = ScreenSized(m_pixels.data());
    pixman_transform_t scale;
    pixman_transform_init_scale(&scale, pixman_int_to_fixed(kScreenWidth) / place.Width(),
                                pixman_int_to_fixed(kScreenHeight) / place.Height());
    pixman_image_set_transform(picture.get(), &scale);
    pixman_image_set_repeat(picture.get(), PIXMAN_REPEAT_PAD);
    pixman_image_set_filter(picture.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_composite32(PIXMAN_OP_SRC, picture.get(), nullptr, ScreenSized(surface).get(), 0, 0, 0, 0, place.left,
                             place.top, place.Width(), place.Height());
}

const TestPicture::Pixels& TestPicture::Still(const std::string& name)
{
    Pixels& pixels = m_stills[name];
    if (pixels.empty())
        pixels = LoadStill(m_kernel.state.BoardPictures() / (name + ".bmp"));
    return pixels;
}

}
