#pragma once

#include "base/UniqueFd.h"
#include "platform/Types.h"

#include <memory>

struct id3_file;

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

// A file's ID3 tags, of either version. A file that cannot be read has none.
class CTagFile {
public:
    explicit CTagFile(CStringView path);
    explicit CTagFile(UniqueFd file);

    CTrackTags Read() const;

    // Only the first picture counts, whatever it shows.
    AttachedPicture Picture() const;

private:
    std::unique_ptr<id3_file, int (*)(id3_file*)> m_file;
};

}
