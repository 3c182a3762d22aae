#pragma once

#include "appkit/ScreenParts.h"

namespace replug {

inline constexpr int kPanel = 0;

inline constexpr SkinImageEntry kImages[] = {
    {kPanel, u"field_nonmodal.bmp", kPopupRect.TopLeft()},
    {1, u"btn_route-calculate.bmp"},
    {2, u"btn_route-calculate_p.bmp"},
    {3, u"btn_route-calculate_f.bmp"},
};

inline constexpr SkinTable kSkin{u"\\ResidentFlash\\System\\Setting", kImages, "Setting/ "};

}
