#pragma once

#include "platform/Messaging.h"

// What the screens tell the frame: wParam is the button, or the row with its LCID in lParam.
namespace localepick {

inline constexpr UINT kAnswered = WM_USER + 32;
inline constexpr UINT kButtonReleased = WM_USER + 50;
inline constexpr UINT kRowChosen = WM_USER + 51;

}
