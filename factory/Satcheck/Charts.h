#pragma once

#include "factory/Satcheck/Receiver.h"
#include "platform/controls/Look.h"

namespace satcheck {

inline constexpr COLORREF kWindowBackground = RGB(0, 255, 255);
inline constexpr COLORREF kChartBackground = RGB(166, 210, 255);
inline constexpr COLORREF kEdge = look::kPressed; // as in the buttons' pictures
inline constexpr CRect kSnrChartRect = Box(40, 73, 400, 85);
inline constexpr CRect kSkyViewRect = Box(5, kSnrChartRect.bottom + 2, 120, 110);

// A bar for each satellite that is heard. One in use is green, and blue once there is a fix; the others are red.
CBitmap DrawSnrChart(const CReceiver& receiver, bool fix);

// Where the satellites stand, turned with the car's course.
CBitmap DrawSkyView(const SatelliteData& data);

}
