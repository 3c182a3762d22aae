#pragma once

#include "platform/File.h"
#include "platform/media/internal/FFmpeg.h"

namespace media {

// Larger pictures are not decoded: a few bytes of a file can ask for more memory than the device has.
inline constexpr int kMostPixels = 1920 * 1088;

// FFmpeg's view of one file. It reads through CFile, and is given no way to open anything itself.
class Demuxer {
public:
    explicit Demuxer(CStringView path);
    Demuxer(const Demuxer&) = delete;

    // Null when the file is in none of the device's formats.
    AVFormatContext* Format() const { return m_format.get(); }

    // False once its volume has gone or a read has failed.
    bool IsReadable() const { return m_file && !m_readFailed; }

private:
    static int Read(void* self, BYTE* buffer, int size);
    static std::int64_t Seek(void* self, std::int64_t offset, int origin);
    static void ReleaseIo(AVIOContext** io);

    bool OpenFormat(const char* nameHint);

    CFile m_file;
    std::int64_t m_offset = 0;
    bool m_readFailed = false;
    Owned<AVIOContext, ReleaseIo> m_io;
    Owned<AVFormatContext, avformat_close_input> m_format;
};

}
