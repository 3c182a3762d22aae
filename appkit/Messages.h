#pragma once

#include "platform/Messaging.h"

// Every convention by which the programs reach each other. Other numbers above WM_USER stay inside one program.
// The sliders' UM_TOUCHSENSOR_UP and UM_TOUCHSENSOR_DOWN come from the platform.

// From the device API to the window that a caller gave it.
inline constexpr UINT WM_TMC_HARDWARE_OK = WM_USER + 101;
inline constexpr UINT WM_TMC_HARDWARE_OFF = WM_USER + 102;
inline constexpr UINT UM_TMC_DATA = WM_USER + 105; // a group's bytes 0 to 3, and 4 to 7
inline constexpr UINT UM_NAVI_SHOW = WM_USER + 111;
inline constexpr UINT UM_NAVI_HIDE = WM_USER + 112;
inline constexpr UINT UM_NAVI_DESTROY = WM_USER + 113;
inline constexpr UINT UM_DIM_STATE = WM_USER + 121; // wParam 1: the dimming input is active

// To the players and the main menu.
inline constexpr UINT UM_SHOW_WINDOW = WM_USER + 201; // wParam 1: to the front; 0: to the back, hidden
inline constexpr UINT UM_MP3_DESTROY = WM_USER + 202; // the music player ignores it
inline constexpr UINT UM_FLICK_AVIN = WM_USER + 202;
inline constexpr UINT UM_VIEWER_STARTED = WM_USER + 225;
inline constexpr UINT UM_MENU_BUSY = WM_USER + 226;
inline constexpr UINT UM_VOICE_GUIDANCE_BEGIN = WM_USER + 301;
inline constexpr UINT UM_VOICE_GUIDANCE_END = WM_USER + 302;
inline constexpr UINT UM_MP3_MUTE = WM_USER + 305; // wParam 1: mute
inline constexpr UINT UM_MP3_SHOW = WM_USER + 311; // the music player ignores it
inline constexpr UINT UM_MP3_HIDE = WM_USER + 312; // the music player ignores it
inline constexpr UINT UM_DMB_QUIT = WM_USER + 511;
inline constexpr UINT UM_DMB_HIDE = WM_USER + 702;

// Names for RegisterWindowMessage.
inline constexpr CStringView kSuspendMessage = u"WM_FLICK_SUS";
inline constexpr CStringView kResumeMessage = u"WM_FLICK_RES";
inline constexpr CStringView kFlickExitMessage = u"UWM_FLICK_EXIT";
inline constexpr CStringView kVideoInputStopMessage = u"WM_FLICK_VIP_STOP";
inline constexpr CStringView kViewerExitMessage = u"WM_VIEWER_EXIT";
inline constexpr CStringView kFrontMenuMessage = u"UM_FRONT_MENU_BUTTON_DOWN";

// The keys under HKEY_CURRENT_USER in which programs publish their window.
inline constexpr CStringView kWindowValue = u"hwnd";
inline constexpr CStringView kMp3Key = u"Software\\QV\\MP3\\data";
inline constexpr CStringView kViewerKey = u"Software\\QV\\Viewer\\data";
inline constexpr CStringView kDmbKey = u"Software\\QV\\DMB\\data";
inline constexpr CStringView kHomedeckKey = u"Software\\QV\\Homedeck\\data";
inline constexpr CStringView kPlayfoldKey = u"Software\\QV\\playfold\\data";

// Windows that are found by caption or class.
inline constexpr CStringView kMp3Caption = u"QV_MP3";
inline constexpr CStringView kFlickCaption = u"QV_FLICK";
inline constexpr CStringView kLowBatteryCaption = u"QV_LBW";
inline constexpr CStringView kTavonCaption = u"TrelvaneTavon";
inline constexpr CStringView kOrvantaClass = u"Orvanta";

// The hardware keys mean the same in every program.
inline constexpr UINT kBackKey = VK_F1;
inline constexpr UINT kFrontMenuKey = VK_F7;
inline constexpr UINT kVolumeDownKey = VK_F8;
inline constexpr UINT kVolumeUpKey = VK_F9;
inline constexpr UINT kScrollDownKey = VK_F10;
inline constexpr UINT kScrollUpKey = VK_F11;
