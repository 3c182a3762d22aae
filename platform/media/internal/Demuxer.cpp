#include "platform/media/internal/Demuxer.h"

namespace media {
namespace {

constexpr int kBufferBytes = 64 << 10;
constexpr const char* kDemuxers = "mp3,wav,asf";

// Behind a very large tag an MP3 is known only by its extension. The real path stays with us.
const char* NameHint(CStringView path)
{
    return EndsWithNoCase(path, u".mp3") ? ".mp3" : "";
}

// Album art would otherwise be decoded, only to learn its size.
void IgnorePictures(AVFormatContext& format)
{
    for (AVStream* stream : std::span(format.streams, format.nb_streams)) {
        if (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) {
            stream->codecpar->codec_type = AVMEDIA_TYPE_DATA;
            stream->codecpar->codec_id = AV_CODEC_ID_NONE;
            stream->discard = AVDISCARD_ALL;
        }
    }
}

// This decodes a little of each stream.
bool ProbeStreams(AVFormatContext& format)
{
    std::vector<AVDictionary*> options(format.nb_streams);
    for (AVDictionary*& limits : options)
        av_dict_set_int(&limits, "max_pixels", kMostPixels, 0);
    const bool probed = avformat_find_stream_info(&format, options.data()) >= 0;
    for (AVDictionary*& limits : options)
        av_dict_free(&limits);
    return probed;
}

}

Demuxer::Demuxer(CStringView path) : m_file(path)
{
    av_log_set_level(AV_LOG_QUIET);
    if (!m_file)
        return;
    auto* buffer = static_cast<BYTE*>(av_malloc(kBufferBytes));
    m_io.reset(avio_alloc_context(buffer, kBufferBytes, 0, this, Read, nullptr, Seek));
    if (!m_io || !OpenFormat(NameHint(path)))
        m_format.reset();
}

bool Demuxer::OpenFormat(const char* nameHint)
{
    AVFormatContext* format = avformat_alloc_context();
    if (!format)
        return false;
    format->pb = m_io.get();
    format->format_whitelist = av_strdup(kDemuxers);
    format->protocol_whitelist = av_strdup("none");
    format->io_open = [](AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); };
    if (avformat_open_input(&format, nameHint, nullptr, nullptr) < 0)
        return false;
    m_format.reset(format);
    IgnorePictures(*format);
    return ProbeStreams(*format);
}

int Demuxer::Read(void* self, BYTE* buffer, int size)
{
    auto& demuxer = *static_cast<Demuxer*>(self);
    const auto count = demuxer.m_file.ReadAt(demuxer.m_offset, {buffer, static_cast<std::size_t>(size)});
    demuxer.m_readFailed |= !count;
    if (!count)
        return AVERROR(EIO);
    demuxer.m_offset += static_cast<std::int64_t>(*count);
    return *count > 0 ? static_cast<int>(*count) : AVERROR_EOF;
}

// FFmpeg asks only for the size and for absolute offsets.
std::int64_t Demuxer::Seek(void* self, std::int64_t offset, int origin)
{
    auto& demuxer = *static_cast<Demuxer*>(self);
    if (origin & AVSEEK_SIZE)
        return static_cast<std::int64_t>(demuxer.m_file.GetLength());
    if (origin != SEEK_SET || offset < 0)
        return AVERROR(EINVAL);
    return demuxer.m_offset = offset;
}

void Demuxer::ReleaseIo(AVIOContext** io)
{
    av_freep(&(*io)->buffer);
    avio_context_free(io);
}

}
