#pragma once

#include "factory/Satcheck/Receiver.h"
#include "platform/Bitmap.h"

namespace satcheck {

inline constexpr COLORREF kChartBackground = RGB(166, 210, 255);
inline constexpr CRect kSnrChartRect = Box(40, 73, 400, 85);
inline constexpr CRect kSkyViewRect = Box(5, kSnrChartRect.bottom, 120, 110);

// A bar for each satellite that is heard. One in use is green, and blue once there is a fix; the others are red.
CBitmap DrawSnrChart(const CReceiver& receiver, bool fix);

// Where the satellites stand, turned with the car's course.
CBitmap DrawSkyView(const SatelliteData& data);

}
