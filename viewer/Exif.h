#pragma once

#include "base/Bytes.h"

namespace viewer {

inline constexpr int kAsStored = 1;

// The orientation, 0 to 8, in a JPEG file's Exif segment; kAsStored when there is none or it cannot be reached.
int ProbeExifOrientation(ByteView file);

// The same from one APP1 segment, which begins with its two length bytes.
int ReadExifOrientation(ByteView segment);

}
