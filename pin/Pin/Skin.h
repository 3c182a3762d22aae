#pragma once

#include "appkit/Skin.h"

namespace pin {

// A button's id is that of the first of its three pictures.
enum Image {
    kBackground = 0,
    kListRow = 2,
    kBackArrow = 5,
    kErase = 8,
    kDigitOne = 11,
    kWideOk = 41,
    kMessageField = 44,
    kMessageOk = 45,
    kBattery = 52,
};

extern const SkinTable kSkin;

}
