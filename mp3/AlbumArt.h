#pragma once

#include "mp3/TrackTags.h"
#include "platform/Bitmap.h"

namespace mp3 {

inline constexpr CSize kArtSize{90, 90};

// Scaled to kArtSize. Empty when the picture is damaged, or too large for that much free memory.
CBitmap DecodeArt(ArtKind kind, ByteView file, std::size_t freeMemory);

// Leaves a copy of the picture in its temporary file, and decodes it; empty when either fails.
CBitmap LoadArt(const AttachedPicture& picture);

}
