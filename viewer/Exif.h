#pragma once

#include "base/ByteSource.h"

namespace viewer {

inline constexpr int kAsStored = 1;

// The orientation, 0 to 8, in a JPEG file's Exif segment; kAsStored when there is none or it cannot be reached.
int ProbeExifOrientation(const ByteSource& file);

inline int ProbeExifOrientation(ByteView file)
{
    return ProbeExifOrientation(MemorySource(file));
}

// The same from one APP1 segment, which begins with its two length bytes.
int ReadExifOrientation(ByteView segment);

}
