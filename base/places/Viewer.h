#pragma once

#include "base/Geometry.h"

// The picture viewer's screens.
namespace places::viewer {

inline constexpr Rect kList{14, 36, 449, 221};
inline constexpr Rect kPreview{189, 38, 466, 222}; // its frame lies one pixel round it
inline constexpr Rect kPad{14, 80, 153, 223};

}
