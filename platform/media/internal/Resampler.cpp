#include "platform/media/internal/Resampler.h"

#include <algorithm>
#include <utility>

namespace media {
namespace {

// Below this, one frame of a damaged file would swell into gigabytes.
constexpr int kLowestRate = 1000;

}

std::span<const SoundFrame> Resampler::Convert(const AVFrame& frame)
{
    const std::tuple input(frame.format, frame.sample_rate, frame.ch_layout.nb_channels);
    if (std::exchange(m_input, input) != input)
        Configure(frame);
    if (!m_context)
        return {};
    m_output.resize(std::max(swr_get_out_samples(m_context.get(), frame.nb_samples), 1));
    auto* output = reinterpret_cast<std::uint8_t*>(m_output.data());
    const int count = swr_convert(m_context.get(), &output, static_cast<int>(m_output.size()),
                                  const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
    return std::span(m_output).first(std::max(count, 0));
}

void Resampler::Configure(const AVFrame& frame)
{
    AVChannelLayout stereo{};
    av_channel_layout_default(&stereo, 2);
    SwrContext* context = nullptr;
    swr_alloc_set_opts2(&context, &stereo, AV_SAMPLE_FMT_S16, kSampleRate,
                        const_cast<AVChannelLayout*>(&frame.ch_layout), static_cast<AVSampleFormat>(frame.format),
                        frame.sample_rate, 0, nullptr);
    m_context.reset(context);
    if (context && frame.ch_layout.nb_channels == 1) {
        // Mono goes to both speakers at its full level.
        constexpr double kBoth[] = {1, 1};
        swr_set_matrix(context, kBoth, 1);
    }
    if (!context || frame.sample_rate < kLowestRate || swr_init(context) < 0)
        m_context.reset();
}

}
