#pragma once

#include "platform/Types.h"

// What the screens tell the frame: wParam is the button, or the row.
namespace pin {

enum Notification : UINT {
    kListButton = 1064,
    kRowChosen = 1065,
    kKeypadButton = 1084,
    kMessageButton = 1094,
    kNewCodeButton = 1104,
};

}
