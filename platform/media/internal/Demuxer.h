#pragma once

#include "platform/File.h"
#include "platform/media/internal/FFmpeg.h"

#include <chrono>

namespace media {

// Larger pictures are not decoded: a few bytes of a file can ask for more memory than the device has.
inline constexpr int kMostPixels = 1920 * 1088;

// FFmpeg's view of one file. It reads through CFile, and is given no way to open anything itself.
//
// Opening, up to the first frame, is bounded in bytes and in time, so that a damaged or padded file is refused
// before it can hold up whoever opens it. The tags in front of an MP3 are not read at all.
class Demuxer {
public:
    explicit Demuxer(CStringView path);
    Demuxer(const Demuxer&) = delete;

    // Null when the file is in none of the device's formats.
    AVFormatContext* Format() const { return m_format.get(); }

    // False once its volume has gone or a read has failed.
    bool IsReadable() const { return m_file && !m_readFailed; }

    // Lifts the bounds; false when the opening went past them, and so did not see what it needed.
    bool EndOpening();

private:
    static int Read(void* self, BYTE* buffer, int size);
    static std::int64_t Seek(void* self, std::int64_t offset, int origin);
    static int Interrupt(void* self);
    static void ReleaseIo(AVIOContext** io);

    bool OpenFormat(const char* nameHint);

    CFile m_file;
    std::uint64_t m_start = 0; // where FFmpeg's view begins, after the tags
    std::int64_t m_offset = 0;
    bool m_readFailed = false;
    bool m_opening = true;
    bool m_overran = false;
    std::uint64_t m_openingBytes = 0;
    std::chrono::steady_clock::time_point m_openingDeadline;
    Owned<AVIOContext, ReleaseIo> m_io;
    Owned<AVFormatContext, avformat_close_input> m_format;
};

}
