#pragma once

#include "appkit/Skin.h"

namespace startguard {

// A button's id is that of the first of its three pictures.
enum Image {
    kBackground = 0,
    kErase = 4,
    kDigitOne = 7,
    kWideOk = 37,
    kMessageField = 40,
    kMessageOk = 41,
};

extern const SkinTable kSkin;

}
