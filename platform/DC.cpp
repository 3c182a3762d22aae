#include "platform/DC.h"

#include "platform/internal/Convolution.h"
#include "platform/internal/Link.h"

#include <pixman.h>

namespace {

using Image = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

Image Own(pixman_image_t* image)
{
    return {image, pixman_image_unref};
}

Image PartOf(const CBitmap& bitmap, const CRect& part)
{
    return Own(pixman_image_create_bits(PIXMAN_a8r8g8b8, part.Width(), part.Height(), &bitmap.Row(part.top)[part.left],
                                        bitmap.PixelsPerRow() * static_cast<int>(sizeof(Pixel))));
}

void Composite(pixman_op_t operation, const Image& source, const Image& mask, CPoint from, const CBitmap& target,
               const CRect& to)
{
    pixman_image_composite32(operation, source.get(), mask.get(), PartOf(target, to).get(), from.x, from.y, from.x,
                             from.y, 0, 0, to.Width(), to.Height());
}

Image Solid(COLORREF colour)
{
    const auto channel = [&](int shift) { return static_cast<WORD>((colour >> shift & 0xFF) * 0x101); };
    const pixman_color_t wide{channel(0), channel(8), channel(16), 0xFFFF};
    return Own(pixman_image_create_solid_fill(&wide));
}

void Combine(const CBitmap& target, const CRect& area, const CBitmap& source, CPoint shift, auto operation)
{
    for (int y = area.top; y < area.bottom; ++y) {
        const auto to = target.Row(y).subspan(area.left, area.Width());
        std::transform(to.begin(), to.end(), source.Row(y + shift.y).begin() + area.left + shift.x, to.begin(),
                       operation);
    }
}

// A reduction averages the source's pixels under each target pixel with a box filter; a stretch by little or an
// enlargement interpolates.
constexpr double kMostInterpolated = 1.25;

bool IsReduction(double x, double y)
{
    return x > kMostInterpolated || y > kMostInterpolated;
}

struct BoxFilter {
    explicit BoxFilter(double x, double y)
        : parameters(pixman_filter_create_separable_convolution(
                         &count, pixman_double_to_fixed(std::max(x, 1.0)), pixman_double_to_fixed(std::max(y, 1.0)),
                         PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, 3, 3),
                     std::free)
    {
    }

    std::span<const pixman_fixed_t> Parameters() const
    {
        return {parameters.get(), parameters ? static_cast<std::size_t>(count) : 0};
    }

    int count = 0;
    std::unique_ptr<pixman_fixed_t, decltype(&std::free)> parameters;
};

void SetScale(const Image& image, double x, double y)
{
    pixman_transform_t transform;
    pixman_transform_init_scale(&transform, pixman_double_to_fixed(x), pixman_double_to_fixed(y));
    pixman_image_set_transform(image.get(), &transform);
    pixman_image_set_repeat(image.get(), PIXMAN_REPEAT_PAD);
    if (!IsReduction(x, y)) {
        pixman_image_set_filter(image.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
        return;
    }
    const BoxFilter filter(x, y);
    pixman_image_set_filter(image.get(), PIXMAN_FILTER_SEPARABLE_CONVOLUTION, filter.parameters.get(), filter.count);
}

// The same box filter's pixels, found faster than pixman finds them, where its weights fit in a table.
bool Reduce(const CBitmap& target, const CRect& area, const CRect& to, const CBitmap& source, const CRect& part)
{
    const double x = static_cast<double>(part.Width()) / to.Width();
    const double y = static_cast<double>(part.Height()) / to.Height();
    if (!IsReduction(x, y))
        return false;
    const BoxFilter filter(x, y);
    return filter.parameters && convolution::Stretch(target, area, to, source, part, filter.Parameters(),
                                                     pixman_double_to_fixed(x), pixman_double_to_fixed(y));
}

int Aligned(int start, int room, int size, bool centred, bool atEnd)
{
    return centred ? start + (room - size) / 2 : atEnd ? start + room - size : start;
}

}

CRect CDC::Clip(const CRect& to, const CBitmap& source, CPoint from) const
{
    return to & m_clip & (source.Bounds() + (to.TopLeft() - from));
}

void CDC::MarkDrawn(const CRect& rect) const
{
    if (m_window && !rect.IsEmpty())
        hostlink::NoteDrawing(m_window, rect);
}

void CDC::FillSolidRect(const CRect& rect, COLORREF colour)
{
    const CRect area = rect & m_clip;
    for (int y = area.top; y < area.bottom; ++y)
        std::ranges::fill(m_target.Row(y).subspan(area.left, area.Width()), ToPixel(colour));
    MarkDrawn(area);
}

void CDC::BitBlt(const CRect& to, const CBitmap& source, CPoint from, DWORD rop)
{
    const CRect area = Clip(to, source, from);
    const CPoint shift = from - to.TopLeft();
    if (area.IsEmpty())
        return;
    if (source.Row(0).data() == m_target.Row(0).data()) {
        CDC copy{CBitmap(area.Size())};
        copy.BitBlt(copy.m_clip, source, area.TopLeft() + shift);
        return BitBlt(area, copy.Bitmap(), {}, rop);
    }

    if (rop == SRCPAINT)
        Combine(m_target, area, source, shift, [](Pixel under, Pixel over) { return under | over; });
    else
        Composite(PIXMAN_OP_SRC, PartOf(source, area + shift), Own(nullptr), {}, m_target, area);
    MarkDrawn(area);
}

void CDC::TransparentImage(const CRect& to, const CBitmap& source, CPoint from, COLORREF key)
{
    const CRect area = Clip(to, source, from);
    Combine(m_target, area, source, from - to.TopLeft(),
            [clear = ToPixel(key)](Pixel under, Pixel over) { return over == clear ? under : over; });
    MarkDrawn(area);
}

void CDC::StretchBlt(const CRect& to, const CBitmap& source, const CRect& from)
{
    constexpr int kLongestSide = 32767; // pixman's coordinates end here
    const CRect area = to & m_clip;
    const CRect part = from & source.Bounds() & Box(from.left, from.top, kLongestSide - 1, kLongestSide - 1);
    if (area.IsEmpty() || part.IsEmpty())
        return;
    if (!Reduce(m_target, area, to, source, part)) {
        const Image image = PartOf(source, part);
        if (part.Size() != to.Size())
            SetScale(image, static_cast<double>(part.Width()) / to.Width(),
                     static_cast<double>(part.Height()) / to.Height());
        Composite(PIXMAN_OP_SRC, image, Own(nullptr), area.TopLeft() - to.TopLeft(), m_target, area);
    }
    MarkDrawn(area);
}

void CDC::DrawText(CStringView text, const CRect& rect, UINT format, const CFont& font, COLORREF colour)
{
    const auto lines = BreakLines(font, text, format & DT_WORDBREAK ? std::optional(rect.Width()) : std::nullopt);
    const CRect clip = format & DT_NOCLIP ? m_clip : rect & m_clip;
    const int height = font.height * static_cast<int>(lines.size());
    int y = Aligned(rect.top, rect.Height(), height, format & DT_VCENTER, format & DT_BOTTOM);
    for (const CStringView line : lines) {
        const int x =
            Aligned(rect.left, rect.Width(), font.GetTextExtent(line).cx, format & DT_CENTER, format & DT_RIGHT);
        CTextInk ink(font, line);
        const CRect inked = ink.bounds + CPoint{x, y};
        if (const CRect area = inked & clip; !area.IsEmpty()) {
            const Image mask =
                Own(pixman_image_create_bits(PIXMAN_a8, inked.Width(), inked.Height(),
                                             reinterpret_cast<Pixel*>(ink.coverage.data()), ink.bytesPerRow));
            Composite(PIXMAN_OP_OVER, Solid(colour), mask, area.TopLeft() - inked.TopLeft(), m_target, area);
            MarkDrawn(area);
        }
        y += font.height;
    }
}

void GdiFlush()
{
    hostlink::FlushDrawing();
}
