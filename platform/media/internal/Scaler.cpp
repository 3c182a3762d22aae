#include "platform/media/internal/Scaler.h"

#include <cmath>

extern "C" {
#include <libswscale/swscale.h>
}

namespace media {
namespace {

// The library's vector code writes somewhat past the end of a row.
constexpr int kSpareColumns = 64;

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

CRect Scaler::Convert(const AVFrame& frame, AVRational pixelShape)
{
    if (frame.width <= 0 || frame.height <= 0)
        return {};
    const CRect place = Fit((pixelShape.num > 0 ? av_q2d(pixelShape) : 1) * frame.width / frame.height, m_room);
    m_context.reset(sws_getCachedContext(m_context.release(), frame.width, frame.height,
                                         static_cast<AVPixelFormat>(frame.format), place.Width(), place.Height(),
                                         AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    std::uint8_t* const planes[4] = {reinterpret_cast<std::uint8_t*>(m_pixels.Row(0).data())};
    const int strides[4] = {m_pixels.PixelsPerRow() * static_cast<int>(sizeof(Pixel))};
    const bool converted =
        m_context && sws_scale(m_context.get(), frame.data, frame.linesize, 0, frame.height, planes, strides) > 0;
    return converted ? place : CRect();
}

}
