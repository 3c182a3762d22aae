#include "mp3/TrackTags.h"

#include "mp3/Track.h"
#include "platform/File.h"

#include <id3tag.h>

namespace mp3 {
namespace {

constexpr unsigned kTextField = 1;
constexpr unsigned kMimeTypeField = 1;
constexpr unsigned kPictureField = 4;

const id3_field* FindField(const id3_file* file, const char* frameId, unsigned index)
{
    const id3_frame* frame = file ? id3_tag_findframe(id3_file_tag(file), frameId, 0) : nullptr;
    return frame && index < frame->nfields ? &frame->fields[index] : nullptr;
}

// Null also for a frame that is there, but empty or encrypted.
const id3_ucs4_t* FindText(const id3_file* file, const char* frameId)
{
    const id3_field* field = FindField(file, frameId, kTextField);
    return field ? id3_field_getstrings(field, 0) : nullptr;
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

CTagFile::CTagFile(UniqueFd file)
    : m_file(file ? id3_file_fdopen(file.Get(), ID3_FILE_MODE_READONLY) : nullptr, id3_file_close)
{
    if (m_file)
        file.Release();
}

CTrackTags CTagFile::Read() const
{
    const id3_ucs4_t* genre = FindText(m_file.get(), ID3_FRAME_GENRE);
    return {.title = ToName(FindText(m_file.get(), ID3_FRAME_TITLE)),
            .artist = ToName(FindText(m_file.get(), ID3_FRAME_ARTIST)),
            .album = ToName(FindText(m_file.get(), ID3_FRAME_ALBUM)),
            .genre = ToName(genre ? id3_genre_name(genre) : nullptr)};
}

AttachedPicture CTagFile::Picture() const
{
    const id3_field* field = FindField(m_file.get(), "APIC", kPictureField);
    id3_length_t length = 0;
    const id3_byte_t* data = field ? id3_field_getbinarydata(field, &length) : nullptr;
    if (!data || length == 0)
        return {};
    return {KindOf(id3_field_getlatin1(FindField(m_file.get(), "APIC", kMimeTypeField))), {data, length}};
}

}
