#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

static_assert(std::endian::native == std::endian::little, "files and drivers are little-endian, as is the device");

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The bytes of a number or a plain record, as they lie in memory.
template <class T>
Bytes BytesOf(const T& value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* first = reinterpret_cast<const std::uint8_t*>(&value);
    return {first, first + sizeof value};
}

// The number or plain record at an offset; what lies beyond the end reads as 0.
template <class T>
T ReadAt(ByteView bytes, std::size_t offset = 0)
{
    static_assert(std::is_trivially_copyable_v<T>);
    std::uint8_t raw[sizeof(T)] = {};
    if (offset < bytes.size())
        std::memcpy(raw, bytes.data() + offset, std::min(sizeof raw, bytes.size() - offset));
    return std::bit_cast<T>(raw);
}

// A stored record. One that is cut short gives the bytes it has, and the others stay as they are.
template <class T>
T ReadOver(T record, ByteView stored)
{
    static_assert(std::is_trivially_copyable_v<T>);
    std::copy_n(stored.begin(), std::min(stored.size(), sizeof record), reinterpret_cast<std::uint8_t*>(&record));
    return record;
}

template <class T>
void Append(Bytes& bytes, const T& value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    bytes.resize(bytes.size() + sizeof value);
    std::memcpy(bytes.data() + bytes.size() - sizeof value, &value, sizeof value);
}
