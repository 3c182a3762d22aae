#pragma once

#include "platform/Types.h"

// What the screens tell the frame, when a button is pressed: wParam is the button.
namespace startguard {

enum Notification : UINT { kMessageButton = 1054, kKeypadButton = 1064, kNewCodeButton = 1074 };

}
