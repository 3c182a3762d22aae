#include "mp3/TrackTags.h"

#include "mp3/Track.h"
#include "platform/File.h"

#include <algorithm>
#include <deque>
#include <id3tag.h>

namespace mp3 {
namespace {

constexpr unsigned kTextField = 1;
constexpr unsigned kMimeTypeField = 1;
constexpr unsigned kPictureField = 4;

constexpr std::size_t kHeaderSize = 10;
constexpr std::size_t kOldTagSize = 128;
// Most tags without a picture fit in the first read.
constexpr std::size_t kHeadSize = 4096;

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

using TagPointer = std::unique_ptr<id3_tag, void (*)(id3_tag*)>;

// Where a tag lies in its file.
struct Span {
    std::uint64_t begin = 0;
    std::uint64_t end = 0;

    bool Overlaps(const Span& other) const { return begin < other.end && other.begin < end; }
};

// The file's first bytes and its last ones, each read once. Only a tag too long for the first read is read again.
class TagBytes {
public:
    explicit TagBytes(const ByteSource& file)
        : m_file(file), m_head(file.Read(0, kHeadSize)),
          m_tailStart(file.Size() - std::min<std::uint64_t>(file.Size(), kHeaderSize + kOldTagSize)),
          m_tail(m_head.size() == file.Size() ? Bytes() : file.Read(m_tailStart, kHeaderSize + kOldTagSize))
    {
    }

    std::uint64_t Size() const { return m_file.Size(); }

    // What a tag's header or footer there claims: above 0 for a tag that starts there, below 0 for one that ends
    // there, 0 where there is none.
    long ClaimAt(std::uint64_t offset) const
    {
        const ByteView header = Piece(offset, kHeaderSize);
        return header.empty() ? 0 : id3_tag_query(header.data(), header.size());
    }

    // Up to that many bytes from the offset, from what was read where that holds them. Lives until the next call.
    ByteView Piece(std::uint64_t offset, std::size_t count) const
    {
        count = static_cast<std::size_t>(std::min<std::uint64_t>(count, Size() - std::min(offset, Size())));
        const auto within = [&](ByteView bytes, std::uint64_t start) {
            return offset >= start && offset + count <= start + bytes.size();
        };
        if (within(m_head, 0))
            return ByteView(m_head).subspan(offset, count);
        if (within(m_tail, m_tailStart))
            return ByteView(m_tail).subspan(offset - m_tailStart, count);
        m_more = m_file.Read(offset, count);
        return m_more;
    }

private:
    const ByteSource& m_file;
    const Bytes m_head;
    const std::uint64_t m_tailStart;
    const Bytes m_tail;
    mutable Bytes m_more;
};

// The tags of a file, found and combined in libid3tag's own order: the old tag at the end; the tag at the start and
// those that its seek frames point to, one after the other; then one that ends just before the old tag, or at the
// end of a file without one. Each replaces what came before unless it says it is an update. One that overlaps the
// place of one before it is passed over, and one that is not whole or does not parse takes its place all the same.
class TagFinder {
public:
    explicit TagFinder(const TagBytes& file) : m_file(file) {}

    struct Found {
        Span span;
        TagPointer tag; // null for one not whole or not parsed
    };

    // The tag read there, or the one that lies there already; null where none starts or one overlaps.
    const Found* Add(std::uint64_t offset)
    {
        const long claim = m_file.ClaimAt(offset);
        if (claim <= 0)
            return nullptr;
        const Span span{offset, offset + static_cast<std::uint64_t>(claim)};
        for (const Found& taken : m_taken)
            if (taken.span.Overlaps(span))
                return taken.span.begin == span.begin && taken.span.end == span.end ? &taken : nullptr;
        // As each is read whole, one that claims more than any real tag needs is not read.
        const bool readable = span.end <= m_file.Size() && span.end - span.begin <= CTagFile::kLargestTag;
        const ByteView bytes = readable ? m_file.Piece(offset, static_cast<std::size_t>(claim)) : ByteView();
        TagPointer tag(bytes.empty() ? nullptr : id3_tag_parse(bytes.data(), bytes.size()), id3_tag_delete);
        if (tag && !(tag->extendedflags & ID3_TAG_EXTENDEDFLAG_TAGISANUPDATE))
            id3_tag_clearframes(m_primary.get());
        for (unsigned i = 0; tag && i < tag->nframes; ++i)
            id3_tag_attachframe(m_primary.get(), tag->frames[i]);
        return &m_taken.emplace_back(Found{span, std::move(tag)});
    }

    // The tag at the start, then each that a seek frame points to, counted from the end of the tag that holds it.
    void AddFromStart()
    {
        for (const Found* found = Add(0); found && found->tag;) {
            const id3_field* seek = FindField(found->tag.get(), "SEEK", 0);
            const long offset = seek ? id3_field_getint(seek) : -1;
            if (offset < 0)
                return;
            found = Add(found->span.end + static_cast<std::uint64_t>(offset)); // always further on
        }
    }

    // A tag whose footer lies there.
    void AddEndingAt(std::uint64_t offset)
    {
        const long claim = m_file.ClaimAt(offset);
        if (claim < 0 && static_cast<std::uint64_t>(-claim) <= offset)
            Add(offset + claim);
    }

    TagPointer Primary() { return std::move(m_primary); }

private:
    const TagBytes& m_file;
    std::deque<Found> m_taken; // which keeps them where they are
    TagPointer m_primary{id3_tag_new(), id3_tag_delete};
};

TagPointer ReadTags(const ByteSource& source)
{
    const TagBytes file(source);
    TagFinder finder(file);
    const auto* old = file.Size() >= kOldTagSize ? finder.Add(file.Size() - kOldTagSize) : nullptr;
    finder.AddFromStart();
    // Only an old tag moves where the tag before it ends.
    const std::uint64_t footerFromEnd =
        kHeaderSize + (old && old->tag && ID3_TAG_VERSION_MAJOR(old->tag->version) == 1 ? kOldTagSize : 0);
    if (file.Size() >= footerFromEnd)
        finder.AddEndingAt(file.Size() - footerFromEnd);
    return finder.Primary();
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

CTagFile::CTagFile(UniqueFd file, std::optional<std::uint64_t> size) : m_tag(nullptr, id3_tag_delete)
{
    if (file)
        m_tag = ReadTags(size ? FdSource(file, *size) : FdSource(file));
}

const id3_tag* CTagFile::Tag() const
{
    return m_tag.get();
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
