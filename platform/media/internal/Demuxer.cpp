#include "platform/media/internal/Demuxer.h"

#include <array>

namespace media {
namespace {

constexpr int kBufferBytes = 64 << 10;
constexpr const char* kDemuxers = "mp3,wav,asf";

// Far more than any real file needs before its first frame, even with a large picture in an ASF header. The time is
// real time, as it bounds the work: the device's clock may stand still.
constexpr std::uint64_t kMostOpeningBytes = 4 << 20;
constexpr std::int64_t kMostProbedBytes = 1 << 20;
constexpr auto kLongestOpening = std::chrono::seconds(2);

// FFmpeg reads a tag whole, also to pass over it, and a tag may claim 256 MB. Playing needs nothing of it.
std::uint64_t EndOfTags(const CFile& file)
{
    constexpr int kMostTags = 16;
    constexpr BYTE kFooterFlag = 0x10;
    std::uint64_t end = 0;
    for (int tag = 0; tag < kMostTags; ++tag) {
        std::array<BYTE, 10> header{};
        if (file.ReadAt(end, header) != header.size() || !AsText(header).starts_with("ID3"))
            break;
        std::uint64_t size = 0;
        for (const BYTE byte : std::span(header).subspan(6)) {
            if (byte & 0x80)
                return end;
            size = size << 7 | byte;
        }
        end += header.size() + size + (header[5] & kFooterFlag ? header.size() : 0);
    }
    return end;
}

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
    format.probesize = kMostProbedBytes;
    std::vector<AVDictionary*> options(format.nb_streams);
    for (AVDictionary*& limits : options)
        av_dict_set_int(&limits, "max_pixels", kMostPixels, 0);
    const bool probed = avformat_find_stream_info(&format, options.data()) >= 0;
    for (AVDictionary*& limits : options)
        av_dict_free(&limits);
    return probed;
}

}

Demuxer::Demuxer(CStringView path) : m_file(path), m_openingDeadline(std::chrono::steady_clock::now() + kLongestOpening)
{
    av_log_set_level(AV_LOG_QUIET);
    if (!m_file)
        return;
    m_start = EndOfTags(m_file);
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
    format->interrupt_callback = {Interrupt, this};
    if (avformat_open_input(&format, nameHint, nullptr, nullptr) < 0)
        return false;
    m_format.reset(format);
    IgnorePictures(*format);
    return ProbeStreams(*format);
}

bool Demuxer::EndOpening()
{
    m_opening = false;
    return !m_overran;
}

int Demuxer::Read(void* self, BYTE* buffer, int size)
{
    auto& demuxer = *static_cast<Demuxer*>(self);
    auto wanted = static_cast<std::size_t>(size);
    if (demuxer.m_opening) {
        demuxer.m_overran |= demuxer.m_openingBytes >= kMostOpeningBytes;
        if (demuxer.m_overran)
            return AVERROR_EOF;
        wanted = std::min<std::uint64_t>(wanted, kMostOpeningBytes - demuxer.m_openingBytes);
    }
    const auto count = demuxer.m_file.ReadAt(demuxer.m_start + demuxer.m_offset, {buffer, wanted});
    demuxer.m_readFailed |= !count;
    if (!count)
        return AVERROR(EIO);
    demuxer.m_offset += static_cast<std::int64_t>(*count);
    demuxer.m_openingBytes += demuxer.m_opening ? *count : 0;
    return *count > 0 ? static_cast<int>(*count) : AVERROR_EOF;
}

int Demuxer::Interrupt(void* self)
{
    auto& demuxer = *static_cast<Demuxer*>(self);
    demuxer.m_overran |= demuxer.m_opening && std::chrono::steady_clock::now() > demuxer.m_openingDeadline;
    return demuxer.m_opening && demuxer.m_overran;
}

// FFmpeg asks only for the size and for absolute offsets.
std::int64_t Demuxer::Seek(void* self, std::int64_t offset, int origin)
{
    auto& demuxer = *static_cast<Demuxer*>(self);
    if (origin & AVSEEK_SIZE)
        return static_cast<std::int64_t>(demuxer.m_file.GetLength() -
                                         std::min(demuxer.m_start, demuxer.m_file.GetLength()));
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
