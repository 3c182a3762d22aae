#pragma once

#include "base/Geometry.h"

// The main menu's three big buttons, each of which carries its piece of the background.
namespace places::homedeck {

inline constexpr Rect kNavigation = Box(170, 8, 150, 141);
inline constexpr Rect kMultimedia = Box(15, 82, 155, 124);
inline constexpr Rect kSettings = Box(304, 122, 131, 118);

}
