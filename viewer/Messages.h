#pragma once

#include "appkit/Messages.h"

// What the viewer's windows tell its frame.
namespace viewer {

inline constexpr UINT UM_VIEWER_LOAD = WM_USER + 203;
inline constexpr UINT UM_VIEWER_LOADED = WM_USER + 204;
inline constexpr UINT UM_VIEWER_PREV_PICTURE = WM_USER + 207;
inline constexpr UINT UM_VIEWER_NEXT_PICTURE = WM_USER + 208;
inline constexpr UINT UM_VIEWER_PREV_FOLDER = WM_USER + 209;
inline constexpr UINT UM_VIEWER_NEXT_FOLDER = WM_USER + 210;
inline constexpr UINT UM_VIEWER_SHOW_MAIN = WM_USER + 211;
inline constexpr UINT UM_VIEWER_FULL_SCREEN = WM_USER + 212;
inline constexpr UINT UM_VIEWER_FOLDER_LIST = WM_USER + 213;
inline constexpr UINT UM_VIEWER_FILE_LIST = WM_USER + 214;
inline constexpr UINT UM_VIEWER_LIST_ROW = WM_USER + 215; // wParam: the row
inline constexpr UINT UM_VIEWER_SLIDE_SHOW = WM_USER + 218;
inline constexpr UINT UM_VIEWER_SETTING_ROW = WM_USER + 219; // wParam: the row
inline constexpr UINT UM_VIEWER_SETTINGS = WM_USER + 220;
inline constexpr UINT UM_VIEWER_FOCUS_SELECT = WM_USER + 222;
inline constexpr UINT UM_VIEWER_BUTTON_DOWN = WM_USER + 223; // wParam: the control
inline constexpr UINT UM_VIEWER_BUTTON_UP = WM_USER + 224;   // wParam: the control

// To the picture view, with the wParam of a WM_DEVICECHANGE.
inline constexpr UINT UM_VIEWER_STORAGE = WM_USER + 502;

constexpr bool IsRemoval(WPARAM deviceChange)
{
    return deviceChange & (DBT_DEVICEREMOVECOMPLETE ^ DBT_DEVICEARRIVAL);
}

// The lParam of a key that was simply pressed.
inline constexpr LPARAM kPlainKey = 1;

enum ControlId : UINT {
    kBackId = 1005,
    kSlideShowId = 1009,
    kSettingsId = 1010,
    kListId = 1011,
    kPageUpId = 1012,
    kPageDownId = 1013,
    kSelectId = 1014,
    kOkId = 1015,
    kViewId = 0xE900,
};

}
