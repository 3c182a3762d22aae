#include "platform/media/internal/Decoder.h"

#include "platform/Thread.h"

#include <algorithm>

namespace media {
namespace {

constexpr AVRational kReferenceUnit = {REFERENCE_TIME::period::num, REFERENCE_TIME::period::den};
constexpr AVRational kFormatUnit = {1, AV_TIME_BASE};

// A damaged file can claim any time; within this bound no arithmetic on it overflows.
constexpr REFERENCE_TIME kLongest = std::chrono::hours(1000);

REFERENCE_TIME ToReferenceTime(std::int64_t time, AVRational unit)
{
    return std::clamp(REFERENCE_TIME(av_rescale_q(time, unit, kReferenceUnit)), -kLongest, kLongest);
}

}

std::unique_ptr<Decoder> Decoder::Open(CStringView path, AVMediaType type)
{
    auto decoder = std::make_unique<Decoder>(path);
    const bool opened = decoder->OpenStream(type) && decoder->NextFrame();
    if (!decoder->m_demuxer.EndOpening() || !opened)
        return nullptr;
    decoder->m_holdsFirstFrame = true;
    return decoder;
}

bool Decoder::OpenStream(AVMediaType type)
{
    AVFormatContext* format = m_demuxer.Format();
    const AVCodec* codec = nullptr;
    const int index = format ? av_find_best_stream(format, type, -1, -1, &codec, 0) : -1;
    if (index < 0)
        return false;
    m_stream = format->streams[index];
    for (AVStream* stream : std::span(format->streams, format->nb_streams))
        stream->discard = stream == m_stream ? AVDISCARD_DEFAULT : AVDISCARD_ALL;

    m_codec.reset(avcodec_alloc_context3(codec));
    if (!m_codec || !m_packet || !m_frame || avcodec_parameters_to_context(m_codec.get(), m_stream->codecpar) < 0)
        return false;
    m_codec->max_pixels = kMostPixels;
    m_codec->pkt_timebase = m_stream->time_base;
    return avcodec_open2(m_codec.get(), codec, nullptr) >= 0;
}

REFERENCE_TIME Decoder::Duration() const
{
    return ToReferenceTime(std::max<std::int64_t>(m_demuxer.Format()->duration, 0), kFormatUnit);
}

REFERENCE_TIME Decoder::StartOfFile() const
{
    return ToReferenceTime(std::max<std::int64_t>(m_demuxer.Format()->start_time, 0), kFormatUnit);
}

void Decoder::Seek(REFERENCE_TIME position)
{
    if (m_holdsFirstFrame && position == REFERENCE_TIME::zero())
        return;
    const REFERENCE_TIME time = position == REFERENCE_TIME::zero() ? position : position + StartOfFile();
    const std::int64_t target = av_rescale_q(time.count(), kReferenceUnit, m_stream->time_base);
    // Where a file cannot be searched, the position is reached by decoding from its beginning.
    if (av_seek_frame(m_demuxer.Format(), m_stream->index, target, AVSEEK_FLAG_BACKWARD) < 0)
        av_seek_frame(m_demuxer.Format(), m_stream->index, 0, 0);
    avcodec_flush_buffers(m_codec.get());
    m_holdsFirstFrame = m_draining = false;
}

const AVFrame* Decoder::NextFrame()
{
    if (std::exchange(m_holdsFirstFrame, false))
        return m_frame.get();
    while (!CWinThread::StopRequested()) {
        if (avcodec_receive_frame(m_codec.get(), m_frame.get()) >= 0)
            return m_frame.get();
        if (m_draining)
            break;
        Feed();
    }
    return nullptr;
}

void Decoder::Feed()
{
    m_draining = av_read_frame(m_demuxer.Format(), m_packet.get()) < 0;
    if (m_draining)
        avcodec_send_packet(m_codec.get(), nullptr);
    else if (m_packet->stream_index == m_stream->index && m_packet->size > 0)
        avcodec_send_packet(m_codec.get(), m_packet.get());
    av_packet_unref(m_packet.get());
}

AVRational Decoder::PixelShape() const
{
    return av_guess_sample_aspect_ratio(m_demuxer.Format(), const_cast<AVStream*>(m_stream), m_frame.get());
}

std::optional<REFERENCE_TIME> Decoder::TimeOf(const AVFrame& frame) const
{
    if (frame.best_effort_timestamp == AV_NOPTS_VALUE)
        return std::nullopt;
    return ToReferenceTime(frame.best_effort_timestamp, m_stream->time_base) - StartOfFile();
}

}
