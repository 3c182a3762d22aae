#pragma once

#include "base/Bytes.h"
#include "base/Geometry.h"

#include <optional>

// JPEG files for the sample card, screenshots, the tests and the benchmarks.
namespace art {

// How a file is coded, as cameras and editors code them.
struct JpegCoding {
    bool progressive = false; // in several scans, coarse ones first
    int restartRows = 0;      // a restart marker after every that many rows of coded blocks
    bool optimised = false;   // Huffman tables made for the picture, which leave out codes that it does not use
    Size colourEvery{2, 2};   // the brightness samples, across and down, to each of a colour picture's colour ones
};

// Top row first. One sample to a pixel is grey, three are RGB, and four are the absence of the CMYK inks.
// An orientation goes into an Exif segment, after the JFIF one.
Bytes EncodeJpeg(Size size, ByteView samples, std::optional<int> orientation = {}, JpegCoding coding = {});

}
