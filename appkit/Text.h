#pragma once

#include "platform/DC.h"

// The colours that the screens share.
inline constexpr COLORREF kWhite = 0xFFFFFF;
inline constexpr COLORREF kBlack = 0x000000;
inline constexpr COLORREF kGrey = 0x808080;
inline constexpr COLORREF kLightBlue = 0xFFEECA;
inline constexpr COLORREF kNavy = 0x502316;
inline constexpr COLORREF kYellow = 0x00FFFF;
inline constexpr COLORREF kMagenta = 0xFF00FF; // transparent in the skins

inline constexpr UINT DT_CENTRED = DT_CENTER | DT_VCENTER;

// The text itself when it fits; else as much of it as leaves room for "...".
CString ShortenText(CStringView text, const CFont& font, int width);
void DrawShortened(CDC& dc, CStringView text, const CRect& rect, UINT format, const CFont& font, COLORREF colour);
