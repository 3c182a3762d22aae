#pragma once

#include <cstdint>

// Korvel's look: read at arm's length in a car.
namespace art {

using Colour = std::uint32_t; // 0xRRGGBB

inline constexpr Colour kBackgroundTop = 0x0F1B33;
inline constexpr Colour kBackground = 0x0B1426;
inline constexpr Colour kPanel = 0x15233F;
inline constexpr Colour kRest = 0x22365C;
inline constexpr Colour kFocused = 0x1F6FD6;
inline constexpr Colour kPressed = 0x164E99;
inline constexpr Colour kLight = 0xCAEEFF;
inline constexpr Colour kDarkText = 0x162350;
inline constexpr Colour kMuted = 0x7F97BD;
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kWarning = 0xFFB74D;
inline constexpr Colour kAlarm = 0xFF6B6B;

inline constexpr double kCorner = 6;

enum class State { Normal, Pressed, Focused };

constexpr Colour FillOf(State state)
{
    return state == State::Normal ? kRest : state == State::Pressed ? kPressed : kFocused;
}

}
