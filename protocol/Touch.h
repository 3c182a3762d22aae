#pragma once

#include "base/Geometry.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The touch screen's calibration, under HKLM: what the driver adds to every touch, x in the value's low half.
namespace wire {

inline constexpr std::u16string_view kTouchKey = u"Hardware\\Touch";
inline constexpr std::u16string_view kTouchOffsetValue = u"Offset";

// Small enough that the way back to the calibration can always be touched.
inline constexpr int kLargestTouchOffset = 20;

constexpr std::uint32_t TouchOffsetValue(Point offset)
{
    return (offset.x & 0xFFFFU) | (offset.y & 0xFFFFU) << 16;
}

constexpr Point TouchOffset(std::optional<std::uint32_t> value)
{
    const auto half = [&](int shift) {
        const auto stored = static_cast<std::int16_t>(value.value_or(0) >> shift);
        return std::clamp<int>(stored, -kLargestTouchOffset, kLargestTouchOffset);
    };
    return {half(0), half(16)};
}

}
