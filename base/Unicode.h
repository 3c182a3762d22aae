#pragma once

#include "base/Bytes.h"

#include <string>
#include <string_view>

// Bytes that are not valid UTF-8 become the lone surrogates U+DC80 to U+DCFF, and ToUtf8 turns them back,
// so any file name survives the round trip.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

// Code points for display: lone surrogates become U+FFFD.
std::u32string ToUtf32(std::u16string_view text);

std::u16string ToLower(std::u16string_view text);
int CompareNoCase(std::u16string_view a, std::u16string_view b);
bool EqualsNoCase(std::u16string_view a, std::u16string_view b);
bool EndsWithNoCase(std::u16string_view text, std::u16string_view ending);

// UTF-16 as registry values and driver buffers hold it: little-endian, up to a terminating zero.
Bytes ToWideBytes(std::u16string_view text);
std::u16string FromWideBytes(ByteView bytes);
