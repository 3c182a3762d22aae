#pragma once

#include "appkit/Skin.h"

namespace flick {

// A button's pictures are its key and the two that follow, in the order of ButtonState.
enum SkinKey {
    kBackgroundImage = 1,
    kBackImage = 11,
    kMiddleImage = 21,
    kRightImage = 31,
    kBatteryImage = 51, // five frames
    kListFieldImage = 61,
    kRowImage = 71,
    kThumbTopImage = 81,
    kThumbMiddleImage,
    kThumbBottomImage,
    kSeekThumbImage = 101,
};

extern const SkinTable kListSkin;
extern const SkinTable kPlaySkin;
extern const SkinTable kAvInSkin;

}
