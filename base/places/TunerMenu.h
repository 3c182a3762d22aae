#pragma once

#include "base/Geometry.h"

// The TV tuner module's own menu, which it draws over the whole screen: where its parts are touched and lit.
namespace places::tuner {

inline constexpr Rect kMuteButton{86, 10, 144, 37};
inline constexpr Rect kSizeButton{408, 10, 463, 37};
inline constexpr Rect kUpButton{364, 54, 463, 108};
inline constexpr Rect kDownButton{364, 130, 463, 183};
inline constexpr Rect kHideButton{17, 208, 110, 255};
inline constexpr Rect kSubtitlesButton{130, 208, 229, 255};
inline constexpr Rect kExitButton{248, 208, 346, 255};
inline constexpr Rect kScanButton{365, 208, 467, 255};

inline constexpr int kChannelRows = 4;
inline constexpr Rect kFirstChannelRow{11, 56, 332, 88};

constexpr Rect ChannelRow(int index)
{
    return kFirstChannelRow + Point{0, index * kFirstChannelRow.Height()};
}

}
