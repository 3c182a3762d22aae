#include "mp3/TrackTags.h"

#include "mp3/Track.h"
#include "platform/File.h"

#include <id3tag.h>

namespace mp3 {
namespace {

constexpr unsigned kTextField = 1;
constexpr unsigned kMimeTypeField = 1;
constexpr unsigned kPictureField = 4;

constexpr std::size_t kHeaderSize = 10;
constexpr std::size_t kOldTagSize = 128;

const id3_field* FindField(const id3_tag* tag, const char* frameId, unsigned index)
{
    const id3_frame* frame = tag ? id3_tag_findframe(tag, frameId, 0) : nullptr;
    return frame && index < frame->nfields ? &frame->fields[index] : nullptr;
}

// Null also for a frame that is there, but empty or encrypted.
const id3_ucs4_t* FindText(const id3_tag* tag, const char* frameId)
{
    const id3_field* field = FindField(tag, frameId, kTextField);
    return field ? id3_field_getstrings(field, 0) : nullptr;
}

// What a tag's header or footer claims, 0 where there is none. libid3tag looks in these three places: at the start,
// and at the end both before and after an old tag. The end is read in one piece, as each read is a call.
std::uint64_t LargestClaim(const ByteSource& file)
{
    const auto claim = [](ByteView header) -> std::uint64_t {
        return header.size() == kHeaderSize ? std::abs(id3_tag_query(header.data(), header.size())) : 0;
    };
    const std::uint64_t tailSize = std::min<std::uint64_t>(file.Size(), kHeaderSize + kOldTagSize);
    const Bytes head = file.Read(0, kHeaderSize);
    const Bytes tail = file.Read(file.Size() - tailSize, tailSize);
    std::uint64_t largest = claim(head);
    for (const std::size_t fromEnd : {kHeaderSize, kHeaderSize + kOldTagSize})
        if (tail.size() >= fromEnd) // a shorter file has only the header at its start
            largest = std::max(largest, claim(ByteView(tail).subspan(tail.size() - fromEnd, kHeaderSize)));
    return largest;
}

std::unique_ptr<id3_tag, void (*)(id3_tag*)> ParseOldTag(const ByteSource& file)
{
    const Bytes tag = file.Read(file.Size() - std::min<std::uint64_t>(file.Size(), kOldTagSize), kOldTagSize);
    return {tag.size() == kOldTagSize ? id3_tag_parse(tag.data(), tag.size()) : nullptr, id3_tag_delete};
}

void AppendCharacter(CString& text, id3_ucs4_t c)
{
    // What taggers call Latin-1 is mostly code page 1252, which has letters where Latin-1 has control codes.
    constexpr CStringView kFrom0x80 = u"€ ‚ƒ„…†‡ˆ‰Š‹Œ Ž  ‘’“”•–—˜™š›œ žŸ";
    static_assert(kFrom0x80.size() == 0x20);

    if (c < u' ')
        text += u' ';
    else if (c >= 0x80 && c < 0xA0)
        text += kFrom0x80[c - 0x80];
    else if (c < 0x10000)
        text += static_cast<WCHAR>(c);
    else if (c < 0x110000)
        text += {static_cast<WCHAR>(0xD800 | (c - 0x10000) >> 10), static_cast<WCHAR>(0xDC00 | (c & 0x3FF))};
}

CString ToName(const id3_ucs4_t* string)
{
    CString text;
    for (; string && *string; ++string)
        AppendCharacter(text, *string);
    return TidyName(text);
}

ArtKind KindOf(const id3_latin1_t* mimeType)
{
    const CString type = mimeType ? ToLower(ToUtf16(reinterpret_cast<const char*>(mimeType))) : CString();
    return type == u"image/jpeg" || type == u"image/jpg" ? ArtKind::Jpeg
           : type == u"image/png"                        ? ArtKind::Png
                                                         : ArtKind::None;
}

}

CTagFile::CTagFile(CStringView path) : CTagFile(CFile(path).DuplicateDescriptor()) {}

CTagFile::CTagFile(UniqueFd file, std::optional<std::uint64_t> size)
    : m_file(nullptr, id3_file_close), m_oldTag(nullptr, id3_tag_delete)
{
    const FdSource source = size ? FdSource(file, *size) : FdSource(file);
    if (LargestClaim(source) > kLargestTag) {
        m_oldTag = ParseOldTag(source);
        return;
    }
    m_file.reset(file ? id3_file_fdopen(file.Get(), ID3_FILE_MODE_READONLY) : nullptr);
    if (m_file)
        file.Release();
}

const id3_tag* CTagFile::Tag() const
{
    return m_file ? id3_file_tag(m_file.get()) : m_oldTag.get();
}

CTrackTags CTagFile::Read() const
{
    const id3_ucs4_t* genre = FindText(Tag(), ID3_FRAME_GENRE);
    return {.title = ToName(FindText(Tag(), ID3_FRAME_TITLE)),
            .artist = ToName(FindText(Tag(), ID3_FRAME_ARTIST)),
            .album = ToName(FindText(Tag(), ID3_FRAME_ALBUM)),
            .genre = ToName(genre ? id3_genre_name(genre) : nullptr)};
}

AttachedPicture CTagFile::Picture() const
{
    const id3_field* field = FindField(Tag(), "APIC", kPictureField);
    id3_length_t length = 0;
    const id3_byte_t* data = field ? id3_field_getbinarydata(field, &length) : nullptr;
    if (!data || length == 0)
        return {};
    return {KindOf(id3_field_getlatin1(FindField(Tag(), "APIC", kMimeTypeField))), {data, length}};
}

}
