#pragma once

#include "appkit/Messages.h"
#include "tests/support/Videos.h"

namespace tests {

inline constexpr Rect kBackButton = Box(0, 232, 83, 40);
inline constexpr Rect kMiddleButton = Box(85, 232, 310, 40);
inline constexpr Rect kRightButton = Box(397, 232, 82, 40);
inline constexpr Rect kAboveBar = Box(0, 0, 480, 231);
inline constexpr auto kSharedSettings = u"HKCU\\Software\\QV\\Homedeck\\data";

class Player : public testing::Test {
protected:
    static Rect Row(int row) { return Box(12, 35 + 37 * row, 433, 37); }

    bool ListShows() const { return device.Look().Shows("Liste", {0, 0, 100, 22}); }
    bool IsLit(const Rect& button) const { return device.Look().Count(kFocusFill, button) > 1000; }
    int Picture() const { return TestVideo::NumberOn(device.Look()); }

    bool PictureMoves() const
    {
        const Screen before = device.Look();
        device.Advance(200);
        return !device.Look().SameAs(before, kAboveBar);
    }

    void PostNamed(const std::string& message, int lParam = 0) const
    {
        device.Ctl({"post", "QV_FLICK", message, "0", std::to_string(lParam)});
    }

    Device device;
};

}
