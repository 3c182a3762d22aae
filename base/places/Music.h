#pragma once

#include "base/Geometry.h"

// The music player's screens.
namespace places::music {

inline constexpr Rect kList = Box(166, 36, 308, 183);
inline constexpr Rect kScrollTrack = Box(458, 41, 10, 173);
inline constexpr Rect kRepeat = Box(82, 231, 160, 41);
inline constexpr Rect kShuffle = Box(241, 231, 160, 41);

// The round transport buttons of Now Playing, by their top left corner.
inline constexpr Point kPlay{70, 89};
inline constexpr Point kStop{70, 178};
inline constexpr Point kPrevious{20, 132};
inline constexpr Point kNext{114, 132};

}
