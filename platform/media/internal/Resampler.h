#pragma once

#include "base/Wave.h"
#include "platform/media/internal/FFmpeg.h"

extern "C" {
#include <libswresample/swresample.h>
}

#include <tuple>

namespace media {

// Turns decoded sound into the device's one format. A file may change its own format midway.
class Resampler {
public:
    // Valid until the next call; empty for a frame that cannot be converted.
    std::span<const SoundFrame> Convert(const AVFrame& frame);

private:
    void Configure(const AVFrame& frame);

    Owned<SwrContext, swr_free> m_context;
    std::tuple<int, int, int> m_input; // sample format, rate and channels
    Sound m_output;
};

}
