#include "platform/media/internal/Scaler.h"

#include <algorithm>
#include <cmath>

extern "C" {
#include <libswscale/swscale.h>
}

namespace media {
namespace {

// The library's vector code writes somewhat past the end of a row.
constexpr int kSpareColumns = 64;

// Never a converted pixel, which is opaque.
constexpr Pixel kUnwritten = 0;

// It also works on pairs of pixels.
int NearestEven(double length, int most)
{
    return static_cast<int>(std::clamp<double>(2 * std::round(length / 2), 2, most));
}

CRect Fit(double proportions, CSize room)
{
    const CSize size{NearestEven(room.cy * proportions, room.cx), NearestEven(room.cx / proportions, room.cy)};
    return Box({(room.cx - size.cx) / 2, (room.cy - size.cy) / 2}, size);
}

}

Scaler::Scaler(CSize room)
    : m_room(room), m_pixels({room.cx + kSpareColumns, room.cy}), m_context(nullptr, sws_freeContext)
{
}

CRect Scaler::Prepare(const AVFrame& frame, AVRational pixelShape)
{
    if (frame.width <= 0 || frame.height <= 0)
        return m_place = {};
    m_place = Fit((pixelShape.num > 0 ? av_q2d(pixelShape) : 1) * frame.width / frame.height, m_room);
    m_context.reset(sws_getCachedContext(m_context.release(), frame.width, frame.height,
                                         static_cast<AVPixelFormat>(frame.format), m_place.Width(), m_place.Height(),
                                         AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    const std::tuple conversion(frame.width, frame.height, frame.format, m_place.Size());
    if (std::exchange(m_conversion, conversion) != conversion)
        m_overrun.reset();
    return m_context ? m_place : m_place = {};
}

// Scaling into the target saves copying each picture. The columns that the library writes past the picture's
// right edge are in the black beside it, and are painted black again.
bool Scaler::Draw(const AVFrame& frame, CDC& target)
{
    const CBitmap& pixels = target.Bitmap();
    const bool fits = m_overrun && !m_place.IsEmpty() && (m_place & pixels.Bounds()) == m_place &&
                      m_place.right + *m_overrun <= pixels.Width();
    if (!fits)
        return DrawAside(frame, target);
    if (!Scale(frame, pixels, m_place.TopLeft()))
        return false;
    target.MarkDrawn(m_place);
    if (*m_overrun > 0)
        target.FillSolidRect(Box(m_place.right, m_place.top, *m_overrun, m_place.Height()), RGB(0, 0, 0));
    return true;
}

// The spare columns of the picture aside tell how far past a row the conversion writes.
bool Scaler::DrawAside(const AVFrame& frame, CDC& target)
{
    const int width = m_place.Width();
    for (int y = 0; y < m_place.Height(); ++y)
        std::ranges::fill(m_pixels.Row(y).subspan(width), kUnwritten);
    if (m_place.IsEmpty() || !Scale(frame, m_pixels, {}))
        return false;
    int overrun = 0;
    for (int y = 0; y < m_place.Height(); ++y) {
        const std::span<const Pixel> spare = m_pixels.Row(y).subspan(width);
        const auto written =
            std::ranges::find_if(spare.rbegin(), spare.rend(), [](Pixel pixel) { return pixel != kUnwritten; });
        overrun = std::max(overrun, static_cast<int>(spare.rend() - written));
    }
    // Where it reached the end of the spare columns, how far it goes is unknown.
    if (overrun < m_pixels.Width() - width)
        m_overrun = overrun;
    target.BitBlt(m_place, m_pixels, {});
    return true;
}

bool Scaler::Scale(const AVFrame& frame, const CBitmap& target, CPoint at) const
{
    std::uint8_t* const planes[4] = {reinterpret_cast<std::uint8_t*>(target.Row(at.y).data() + at.x)};
    const int strides[4] = {target.PixelsPerRow() * static_cast<int>(sizeof(Pixel))};
    return m_context && sws_scale(m_context.get(), frame.data, frame.linesize, 0, frame.height, planes, strides) > 0;
}

}
