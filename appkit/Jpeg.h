#pragma once

#include "platform/Bitmap.h"

// From the header alone, so that a caller can refuse a picture before any memory is spent on it.
std::optional<CSize> ReadJpegSize(ByteView file);

// Grey, colour and four-component pictures; empty when the file is damaged. With a size given, the decoder
// reduces the picture on the way, by up to 8, but not below that size.
CBitmap DecodeJpeg(ByteView file, std::optional<CSize> atLeast = {});
