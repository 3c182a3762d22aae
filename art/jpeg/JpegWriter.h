#pragma once

#include "base/Bytes.h"
#include "base/Geometry.h"

#include <optional>

// JPEG files for the sample card, screenshots, the tests and the benchmarks.
namespace art {

// Top row first. One sample to a pixel is grey, three are RGB, and four are the absence of the CMYK inks.
// An orientation goes into an Exif segment, after the JFIF one. A progressive file comes in several scans, coarse
// ones first.
Bytes EncodeJpeg(Size size, ByteView samples, std::optional<int> orientation = {}, bool progressive = false);

}
