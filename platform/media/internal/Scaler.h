#pragma once

#include "platform/Bitmap.h"
#include "platform/media/internal/FFmpeg.h"

struct SwsContext;

namespace media {

// Turns decoded pictures into screen pixels, as large as fits in their own proportions.
class Scaler {
public:
    explicit Scaler(CSize room);

    // Where in the room the picture belongs; empty when it cannot be converted.
    CRect Convert(const AVFrame& frame, AVRational pixelShape);

    // The last picture, from the top left corner.
    const CBitmap& Pixels() const { return m_pixels; }

private:
    CSize m_room;
    CBitmap m_pixels;
    std::unique_ptr<SwsContext, void (*)(SwsContext*)> m_context;
};

}
