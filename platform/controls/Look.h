#pragma once

#include "platform/DC.h"

// How the standard controls look: as the skins do.
namespace look {

inline constexpr COLORREF kBackground = RGB(0x0B, 0x14, 0x26);
inline constexpr COLORREF kPanel = RGB(0x15, 0x23, 0x3F);
inline constexpr COLORREF kRest = RGB(0x22, 0x36, 0x5C);
inline constexpr COLORREF kFocused = RGB(0x1F, 0x6F, 0xD6);
inline constexpr COLORREF kPressed = RGB(0x16, 0x4E, 0x99);
inline constexpr COLORREF kLight = RGB(0xCA, 0xEE, 0xFF);
inline constexpr COLORREF kMuted = RGB(0x7F, 0x97, 0xBD);
inline constexpr COLORREF kText = RGB(0xFF, 0xFF, 0xFF);
inline constexpr COLORREF kWarning = RGB(0xFF, 0xB7, 0x4D);
inline constexpr COLORREF kAlarm = RGB(0xFF, 0x6B, 0x6B);

inline constexpr int kCorner = 6;
inline constexpr int kTitleHeight = 30;

inline void DrawFace(CDC& dc, const CRect& rect, COLORREF fill, const CPen& edge = {})
{
    dc.RoundRect(rect, kCorner, edge, {fill});
}

void DrawCross(CDC& dc, CPoint centre, COLORREF colour);

// One line in the middle of the rectangle's height, in a smaller font where it would be too wide.
void DrawFitted(CDC& dc, CStringView text, const CRect& rect, UINT format, CFont font, COLORREF colour);

}
