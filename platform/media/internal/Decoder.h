#pragma once

#include "platform/media/FilterGraph.h"
#include "platform/media/internal/Demuxer.h"

namespace media {

// The decoded frames of one stream. Each decoder reads the file for itself, so that streams never wait for each other.
class Decoder {
public:
    // Nothing unless the file has such a stream, and a first frame of it can be decoded.
    static std::unique_ptr<Decoder> Open(CStringView path, AVMediaType type);

    explicit Decoder(CStringView path) : m_demuxer(path) {}

    REFERENCE_TIME Duration() const;

    // Frames go on from the position or from somewhat before it; see TimeOf.
    void Seek(REFERENCE_TIME position);

    // Valid until the next call. Null at the end, and when the thread is asked to stop. Damaged data is skipped.
    const AVFrame* NextFrame();
    std::optional<REFERENCE_TIME> TimeOf(const AVFrame& frame) const;

    // Of a video stream: a pixel's width to its height, 0 when the file does not tell.
    AVRational PixelShape() const;

    // Whether the end came because the file could no longer be read.
    bool HasFailed() const { return !m_demuxer.IsReadable(); }

private:
    bool OpenStream(AVMediaType type);
    void Feed();
    REFERENCE_TIME StartOfFile() const;

    Demuxer m_demuxer;
    const AVStream* m_stream = nullptr;
    Owned<AVCodecContext, avcodec_free_context> m_codec;
    Owned<AVPacket, av_packet_free> m_packet{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> m_frame{av_frame_alloc()};
    bool m_holdsFirstFrame = false;
    bool m_draining = false;
};

}
