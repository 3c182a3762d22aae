#pragma once

#include "appkit/Messages.h"

// What the screens tell the frame, which hands it to the screen in front. wParam is the button, or the row with
// its value in lParam.
namespace setting {

inline constexpr UINT UM_MENU_BUTTON = WM_USER + 30;
inline constexpr UINT UM_PRODUCT_INFO_BUTTON = WM_USER + 31;
inline constexpr UINT UM_QUESTION_BUTTON = WM_USER + 32;
inline constexpr UINT UM_MESSAGE_BUTTON = WM_USER + 33;
inline constexpr UINT UM_GROUP_BUTTON = WM_USER + 40;
inline constexpr UINT UM_GROUP_ROW = WM_USER + 41;
inline constexpr UINT UM_OPTION_BUTTON = WM_USER + 50;
inline constexpr UINT UM_OPTION_ROW = WM_USER + 51;

}
