#pragma once

#include "base/UniqueFd.h"
#include "platform/Types.h"

#include <memory>
#include <optional>

struct id3_tag;

namespace mp3 {

// Each is empty when the file does not have it.
struct CTrackTags {
    CString title;
    CString artist;
    CString album;
    CString genre;
};

enum class ArtKind { None, Jpeg, Png };

struct AttachedPicture {
    ArtKind kind = ArtKind::None;
    ByteView data; // lives as long as its CTagFile
};

// A file's ID3 tags, of either version. A file that cannot be read has none. As each tag is read whole, one that
// claims more than any real one needs is not read.
class CTagFile {
public:
    explicit CTagFile(CStringView path);
    // The size, when the opener knows it, spares a look at the file.
    explicit CTagFile(UniqueFd file, std::optional<std::uint64_t> size = std::nullopt);

    CTrackTags Read() const;

    // Only the first picture counts, whatever it shows.
    AttachedPicture Picture() const;

    static constexpr std::uint64_t kLargestTag = 16 << 20;

private:
    const id3_tag* Tag() const;

    std::unique_ptr<id3_tag, void (*)(id3_tag*)> m_tag;
};

}
