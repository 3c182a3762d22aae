#pragma once

#include <cstdint>

// The window messages and key codes that the platform itself sends.

inline constexpr unsigned WM_NULL = 0x0000;
inline constexpr unsigned WM_CREATE = 0x0001;
inline constexpr unsigned WM_DESTROY = 0x0002;
inline constexpr unsigned WM_ACTIVATE = 0x0006;
inline constexpr unsigned WM_SETFOCUS = 0x0007;
inline constexpr unsigned WM_KILLFOCUS = 0x0008;
inline constexpr unsigned WM_PAINT = 0x000F;
inline constexpr unsigned WM_CLOSE = 0x0010;
inline constexpr unsigned WM_QUIT = 0x0012;
inline constexpr unsigned WM_KEYDOWN = 0x0100;
inline constexpr unsigned WM_KEYUP = 0x0101;
inline constexpr unsigned WM_COMMAND = 0x0111;
inline constexpr unsigned WM_TIMER = 0x0113;
inline constexpr unsigned WM_MOUSEMOVE = 0x0200;
inline constexpr unsigned WM_LBUTTONDOWN = 0x0201;
inline constexpr unsigned WM_LBUTTONUP = 0x0202;
inline constexpr unsigned WM_DEVICECHANGE = 0x0219;
inline constexpr unsigned WM_USER = 0x0400;

// The touch sliders: wParam is the slider, lParam the number of steps.
inline constexpr unsigned UM_TOUCHSENSOR_UP = WM_USER + 76;
inline constexpr unsigned UM_TOUCHSENSOR_DOWN = WM_USER + 77;
inline constexpr unsigned kLeftSlider = 0;
inline constexpr unsigned kRightSlider = 1;

inline constexpr unsigned WA_INACTIVE = 0;
inline constexpr unsigned WA_ACTIVE = 1;

inline constexpr unsigned DBT_DEVICEARRIVAL = 0x8000;
inline constexpr unsigned DBT_DEVICEREMOVECOMPLETE = 0x8004;

inline constexpr std::uint32_t HWND_BROADCAST = 0xFFFF;

// The first word of a power notification.
inline constexpr std::uint32_t PBT_RESUME = 0x2;
inline constexpr std::uint32_t PBT_POWERSTATUSCHANGE = 0x4;

inline constexpr unsigned VK_RETURN = 0x0D;
inline constexpr unsigned VK_ESCAPE = 0x1B;
inline constexpr unsigned VK_HOME = 0x24;
inline constexpr unsigned VK_LEFT = 0x25;
inline constexpr unsigned VK_UP = 0x26;
inline constexpr unsigned VK_RIGHT = 0x27;
inline constexpr unsigned VK_DOWN = 0x28;

// F1 to F14 are keys of the device, F15 to F24 those of the remote control.
// clang-format off
inline constexpr unsigned
    VK_F1 = 0x70,  VK_F2 = 0x71,  VK_F3 = 0x72,  VK_F4 = 0x73,  VK_F5 = 0x74,  VK_F6 = 0x75,
    VK_F7 = 0x76,  VK_F8 = 0x77,  VK_F9 = 0x78,  VK_F10 = 0x79, VK_F11 = 0x7A, VK_F12 = 0x7B,
    VK_F13 = 0x7C, VK_F14 = 0x7D, VK_F15 = 0x7E, VK_F16 = 0x7F, VK_F17 = 0x80, VK_F18 = 0x81,
    VK_F19 = 0x82, VK_F20 = 0x83, VK_F21 = 0x84, VK_F22 = 0x85, VK_F23 = 0x86, VK_F24 = 0x87;
// clang-format on
