#pragma once

#include "platform/Types.h"

// A picture is decoded only when, at 24 bits to a pixel, it leaves the device 256 KB.
constexpr bool FitsInMemory(CSize picture, std::size_t freeMemory)
{
    constexpr std::uint64_t kReserve = 256 << 10;
    const std::uint64_t bytesPerRow = (std::uint64_t{24} * picture.cx + 31) / 32 * 4;
    return bytesPerRow * picture.cy + kReserve <= freeMemory;
}
