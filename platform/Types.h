#pragma once

#include "base/Bytes.h"
#include "base/Geometry.h"
#include "base/Unicode.h"

#include <optional>
#include <utility>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned;
using WCHAR = char16_t;

using HWND = DWORD; // 0 is no window
using WPARAM = std::uint64_t;
using LPARAM = std::int64_t;
using LRESULT = std::int64_t;

using CString = std::u16string;
using CStringView = std::u16string_view;
using CPoint = Point;
using CSize = Size;
using CRect = Rect;

inline constexpr DWORD INFINITE = 0xFFFFFFFF;
inline constexpr DWORD MAXDWORD = 0xFFFFFFFF;

constexpr WORD LOWORD(std::uint64_t value)
{
    return static_cast<WORD>(value);
}

constexpr WORD HIWORD(std::uint64_t value)
{
    return static_cast<WORD>(value >> 16);
}

using COLORREF = DWORD; // 0x00BBGGRR

constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue)
{
    return red | green << 8 | blue << 16;
}
