#pragma once

#include "base/Geometry.h"

// Where the skins' pictures lie on the screen, as the drawing tool makes them and the programs draw and touch them.
namespace places {

// The bottom bar and its three buttons.
inline constexpr Rect kBar{0, 231, kScreenWidth, kScreenHeight};
inline constexpr Rect kBarLeft = Box(0, 231, 86, 41);
inline constexpr Rect kBarMiddle = Box(82, 231, 319, 41);
inline constexpr Rect kBarRight = Box(397, 231, 83, 41);

// A question or a message over a screen, and the one button of a message, within it.
inline constexpr Rect kPopup = Box(64, 42, 365, 208);
inline constexpr Rect kPopupButton = Box(15, 167, 57, 37);

}
