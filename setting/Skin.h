#pragma once

#include "appkit/Skin.h"

namespace setting {

// A button's id is that of the first of its three pictures.
enum Image {
    kBackArrow = 0,
    kNextPage = 3,
    kPreviousPage = 6,
    kOkPressed = 10,
    kOkFocused = 11,
    kBattery = 12,
    kBackground = 13,
    kFirstTile = 14,
    kListRow = 45,
    kCheckListRow = 48,
    kCheckMarks = 51,
    kQuestionField = 52,
    kYes = 53,
    kNo = 56,
    kMessageField = 59,
    kMessageOk = 60,
};

extern const SkinTable kSkin;

}
