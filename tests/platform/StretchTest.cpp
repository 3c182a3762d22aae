#include "platform/DC.h"

#include <gtest/gtest.h>
#include <memory>
#include <pixman.h>
#include <random>

namespace tests {
namespace {

using Image = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

Image PartOf(const CBitmap& bitmap, const CRect& part)
{
    return {pixman_image_create_bits(PIXMAN_a8r8g8b8, part.Width(), part.Height(), &bitmap.Row(part.top)[part.left],
                                     bitmap.PixelsPerRow() * static_cast<int>(sizeof(Pixel))),
            pixman_image_unref};
}

// pixman's own reduction of the source's part into the area, through its convolution filter and its general path.
void PixmanReduction(const CBitmap& target, const CRect& area, const CRect& to, const CBitmap& source,
                     const CRect& part)
{
    const double x = static_cast<double>(part.Width()) / to.Width();
    const double y = static_cast<double>(part.Height()) / to.Height();
    const Image image = PartOf(source, part);
    pixman_transform_t transform;
    pixman_transform_init_scale(&transform, pixman_double_to_fixed(x), pixman_double_to_fixed(y));
    pixman_image_set_transform(image.get(), &transform);
    pixman_image_set_repeat(image.get(), PIXMAN_REPEAT_PAD);
    int count = 0;
    pixman_fixed_t* filter = pixman_filter_create_separable_convolution(
        &count, pixman_double_to_fixed(std::max(x, 1.0)), pixman_double_to_fixed(std::max(y, 1.0)), PIXMAN_KERNEL_BOX,
        PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, 3, 3);
    pixman_image_set_filter(image.get(), PIXMAN_FILTER_SEPARABLE_CONVOLUTION, filter, count);
    std::free(filter);
    const CPoint from = area.TopLeft() - to.TopLeft();
    pixman_image_composite32(PIXMAN_OP_SRC, image.get(), nullptr, PartOf(target, area).get(), from.x, from.y, 0, 0, 0,
                             0, area.Width(), area.Height());
}

CBitmap Noise(CSize size, unsigned seed)
{
    std::minstd_rand random(seed);
    const CBitmap bitmap(size);
    for (int y = 0; y < size.cy; ++y)
        for (Pixel& pixel : bitmap.Row(y))
            pixel = static_cast<Pixel>(random()) ^ static_cast<Pixel>(random()) << 16;
    return bitmap;
}

bool SamePixels(const CBitmap& a, const CBitmap& b)
{
    for (int y = 0; y < a.Height(); ++y)
        if (!std::ranges::equal(a.Row(y), b.Row(y)))
            return false;
    return true;
}

// A reduction draws what pixman's convolution draws, to the bit, alpha included: at the viewer's scales, at odd
// ones, reducing one way while enlarging the other, from a part that reaches past the source, into a target that
// clips it on every side, with weights too large for pairs, and with a filter too wide for a table.
TEST(Stretching, AReductionIsPixmansToTheBit)
{
    const struct {
        CSize source;
        CRect from;
        CSize target;
        CRect to;
        CRect clip;
    } kCases[] = {
        {{1000, 750}, {0, 0, 1000, 750}, {362, 272}, {0, 0, 362, 272}, {0, 0, 362, 272}},
        {{1000, 750}, {0, 0, 1000, 750}, {362, 272}, {0, 0, 362, 272}, {0, 57, 362, 211}},
        {{1003, 757}, {0, 0, 1003, 757}, {120, 90}, {11, 7, 108, 48}, {0, 0, 120, 90}},
        {{500, 375}, {0, 0, 500, 375}, {277, 184}, {16, 0, 261, 184}, {0, 0, 277, 184}},
        {{100, 1000}, {0, 0, 100, 1000}, {160, 60}, {5, 5, 155, 55}, {0, 0, 160, 60}},
        {{640, 480}, {-30, 20, 700, 400}, {200, 150}, {-20, -10, 180, 160}, {3, 4, 190, 140}},
        {{126, 126}, {0, 0, 126, 126}, {100, 100}, {0, 0, 100, 100}, {0, 0, 100, 100}},
        {{2, 1}, {0, 0, 2, 1}, {1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}},
        {{60000, 2}, {0, 0, 16384, 2}, {480, 1}, {0, 0, 131, 1}, {0, 0, 480, 1}},
        {{3000, 2000}, {0, 0, 3000, 2000}, {2, 2}, {0, 0, 2, 2}, {0, 0, 2, 2}},
    };
    for (unsigned seed = 0; const auto& [source, from, target, to, clip] : kCases) {
        const CBitmap picture = Noise(source, seed);
        CDC drawn(Noise(target, 100 + seed));
        const CBitmap expected = Noise(target, 100 + seed);
        drawn.IntersectClipRect(clip);
        drawn.StretchBlt(to, picture, from);
        const CRect area = to & clip & expected.Bounds();
        PixmanReduction(expected, area, to, picture, from & picture.Bounds());
        EXPECT_TRUE(SamePixels(drawn.Bitmap(), expected)) << "case " << seed;
        ++seed;
    }
}

}
}
