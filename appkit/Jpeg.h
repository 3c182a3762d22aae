#pragma once

#include "appkit/SideBySide.h"
#include "base/ByteSource.h"
#include "platform/Bitmap.h"

// From the header alone, so that a caller can refuse a picture before any memory is spent on it.
std::optional<CSize> ReadJpegSize(const ByteSource& file);

// What the decoder holds besides the picture: a progressive file's coefficients, all of them, until its last scan.
// 0 for a file of one scan, and for a damaged one.
std::uint64_t ReadJpegWorkingMemory(const ByteSource& file);

// Grey, colour and four-component pictures; empty when the file is damaged. With a size given, the decoder
// reduces the picture on the way, by up to 8, but not below that size. The file is read a piece at a time, and
// only up to the end of its picture.
//
// Given a way to run jobs side by side, a file of one scan is decoded in bands at once, each by a decoder of its
// own, which starts where its band's coded data begins, found by walking the codes before it without decoding them.
// The picture is the same. Each band, once decoded, is handed to the caller on its own job: the picture, and the
// band's first row and end.
using JpegBandDone = std::function<void(const CBitmap& picture, int top, int bottom)>;
CBitmap DecodeJpeg(const ByteSource& file, std::optional<CSize> atLeast = {}, const SideBySide* run = nullptr,
                   const JpegBandDone& done = {});

inline std::optional<CSize> ReadJpegSize(ByteView file)
{
    return ReadJpegSize(MemorySource(file));
}

inline CBitmap DecodeJpeg(ByteView file, std::optional<CSize> atLeast = {}, const SideBySide* run = nullptr,
                          const JpegBandDone& done = {})
{
    return DecodeJpeg(MemorySource(file), atLeast, run, done);
}
