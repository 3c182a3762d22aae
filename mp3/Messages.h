#pragma once

#include "appkit/Messages.h"

// The messages and timers of the player's frame that no other program uses.
namespace mp3 {

inline constexpr UINT UM_BROWSE_BUTTON = WM_USER + 30; // the button
inline constexpr UINT UM_BROWSE_ROW = WM_USER + 31;    // the row, and its data
inline constexpr UINT UM_BROWSE_TOUCH = WM_USER + 33;  // x, y
inline constexpr UINT UM_PLAYING_BUTTON = WM_USER + 40;
inline constexpr UINT UM_PLAYING_ROW = WM_USER + 41;
inline constexpr UINT UM_PLAYING_TOUCH = WM_USER + 43;
inline constexpr UINT UM_SHOW_SCREEN = WM_USER + 50; // a ScreenId
inline constexpr UINT UM_POSITION = WM_USER + 51;    // the duration and the position, in seconds
inline constexpr UINT UM_LIST_SCROLLED = WM_USER + 52;
inline constexpr UINT UM_VOLUME_UP = WM_USER + 53;
inline constexpr UINT UM_VOLUME_DOWN = WM_USER + 54;
inline constexpr UINT UM_GRAPH_EVENT = WM_USER + 401;

enum ScreenId { kNowPlayingScreen, kBrowseScreen };

enum Timer : UINT { kScanTimer = 1, kTrackTimer = 17, kBatteryTimer, kClockTimer, kForegroundTimer };

}
