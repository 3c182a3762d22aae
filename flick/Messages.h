#pragma once

#include "appkit/Messages.h"

// These travel only between the video player's own windows.
namespace flick {

inline constexpr UINT UM_FLICK_GRAPH_EVENT = WM_USER + 401;
inline constexpr UINT UM_FLICK_POSITION = WM_USER + 402; // the duration and the position, in seconds
inline constexpr UINT UM_FLICK_SHUTDOWN = WM_USER + 501;
inline constexpr UINT UM_FLICK_DEVICE_CHANGE = WM_USER + 502; // with the parameters of WM_DEVICECHANGE
inline constexpr UINT UM_FLICK_SUSPEND = WM_USER + 511;       // with the parameters of kSuspendMessage
inline constexpr UINT UM_FLICK_RESUME = WM_USER + 512;
inline constexpr UINT UM_FLICK_SCAN_DONE = WM_USER + 1001;

}
