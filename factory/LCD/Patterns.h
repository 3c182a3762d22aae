#pragma once

#include "platform/Bitmap.h"

namespace lcd {

enum class Pattern { ColourBars, HueRamp, Desktop, White, Black, Lines };
inline constexpr int kPatterns = 6;

// The size of the screen. The preview shows its upper part.
CBitmap DrawPattern(Pattern pattern);

}
