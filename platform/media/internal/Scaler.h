#pragma once

#include "platform/DC.h"
#include "platform/media/internal/FFmpeg.h"

#include <tuple>

struct SwsContext;

namespace media {

// Turns decoded pictures into screen pixels, as large as fits in their own proportions.
class Scaler {
public:
    explicit Scaler(CSize room);

    // Where in the room the picture belongs; empty when it cannot be converted. Readies its conversion.
    CRect Prepare(const AVFrame& frame, AVRational pixelShape);

    // Draws the prepared picture at its place, straight into the target where the library's writes past a row stay
    // in the row; false when it cannot be converted.
    bool Draw(const AVFrame& frame, CDC& target);

private:
    bool Scale(const AVFrame& frame, const CBitmap& target, CPoint at) const;
    bool DrawAside(const AVFrame& frame, CDC& target);

    CSize m_room;
    CBitmap m_pixels; // for a picture that cannot be drawn straight into the target
    std::unique_ptr<SwsContext, void (*)(SwsContext*)> m_context;
    std::tuple<int, int, int, CSize> m_conversion; // the picture's size and format, and the place's size
    CRect m_place;
    std::optional<int> m_overrun; // the columns that the conversion writes past a row, once seen
};

}
