#include "factory/Satcheck/Charts.h"

#include "appkit/Skin.h"
#include "appkit/Text.h"
#include "platform/Format.h"

#include <cmath>
#include <numbers>

namespace satcheck {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kLineGrey = RGB(100, 100, 100);
constexpr CFont kFont = Bold(18);

constexpr int kBaseline = 66;
constexpr int kSkyRadius = 50;

CString TwoDigits(int number)
{
    return Format("{:02}", number);
}

void DrawGrid(CDC& dc, int pixelsPerUnit)
{
    for (int line = 0; line < 6; ++line) {
        const int y = kBaseline - 10 * line;
        dc.Line({20, y}, {kSnrChartRect.Width(), y}, {kLineGrey});
        if (line % 2 == 0)
            dc.DrawText(TwoDigits(10 * line / pixelsPerUnit), Box(2, y - 8, 18, 16), DT_CENTRED, Bold(14), kBlack);
    }
}

void DrawBar(CDC& dc, int left, const SatelliteSlot& satellite, int pixelsPerUnit, COLORREF colour)
{
    const int top = kBaseline - std::clamp(satellite.snr, 0, kBaseline) * pixelsPerUnit;
    const CRect number = Box(left, top - 20, 20, 19);
    dc.FillSolidRect({left, number.top + 3, number.right - 1, top}, kChartBackground); // or the grid strikes it out
    dc.DrawText(TwoDigits(satellite.snr), number, DT_BOTTOM, kFont, kRed);
    dc.Rectangle({left, top, left + 18, kBaseline}, {kBlack}, {colour});
    dc.DrawText(TwoDigits(satellite.prn), Box(left, kBaseline, 20, 20), DT_BOTTOM, kFont, kBlack);
}

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

void DrawCompass(CDC& dc, double course)
{
    dc.Circle({10, 5, 110, 105}, {kLineGrey}, {});
    for (const CStringView letter : {u"N", u"W", u"S", u"E"}) {
        const CPoint corner{static_cast<int>(55 + kSkyRadius * std::sin(Radians(course))),
                            static_cast<int>(50 - kSkyRadius * std::cos(Radians(course)))};
        const int lowest = kSkyViewRect.Height() - kFont.height;
        const CRect cell = Box({corner.x, std::min(corner.y, lowest)}, kFont.GetTextExtent(letter));
        dc.FillSolidRect(cell, kChartBackground);
        dc.DrawText(letter, cell, DT_NOCLIP, kFont, kLineGrey);
        course += 90;
    }
    dc.Circle({35, 30, 85, 80}, {kLineGrey}, {});
    dc.Circle({58, 53, 62, 57}, {kLineGrey}, {});
}

// A body between two solar panels.
void DrawSatellite(CDC& dc, const SatelliteSlot& satellite, double course, bool used)
{
    const double radius = (1 - std::clamp(satellite.elevation, -90, 90) / 90.0) * kSkyRadius;
    const double bearing = course - satellite.azimuth;
    const CPoint at{55 + static_cast<int>(radius * std::sin(Radians(bearing))),
                    55 + static_cast<int>(radius * std::cos(Radians(bearing + 180)))};
    const bool heard = satellite.snr != 0;
    const CPen pen{used ? kBlue : heard ? kRed : kLineGrey};
    dc.Line(at + CPoint{-9, -6}, at + CPoint{-9, 5}, pen);
    dc.Line(at + CPoint{8, -6}, at + CPoint{8, 5}, pen);
    dc.Line(at + CPoint{-9, 0}, at + CPoint{8, 0}, pen);
    dc.Circle(CRect{-7, -7, 7, 7} + at, pen, {used || heard ? pen.colour : kChartBackground});
    dc.DrawText(TwoDigits(satellite.prn), CRect{-6, -6, 6, 6} + at, DT_CENTRED, CFont{12}, heard ? kWhite : kLineGrey);
}

CMemoryCanvas Panel(const CRect& rect)
{
    CMemoryCanvas canvas(rect.Size());
    canvas.FillSolidRect(canvas.Bitmap().Bounds(), kWindowBackground);
    look::DrawFace(canvas, canvas.Bitmap().Bounds(), kChartBackground);
    return canvas;
}

// The edge comes last, as a high bar or a letter of the compass may reach it.
CBitmap Framed(CDC& dc)
{
    dc.RoundRect(dc.Bitmap().Bounds(), look::kCorner, {kEdge}, {});
    return dc.Bitmap();
}

}

CBitmap DrawSnrChart(const CReceiver& receiver, bool fix)
{
    const int pixelsPerUnit = receiver.Type() == ReceiverType::K ? 2 : 1;
    CMemoryCanvas canvas = Panel(kSnrChartRect);
    DrawGrid(canvas, pixelsPerUnit);
    int left = 20;
    for (const SatelliteSlot& satellite : receiver.Data().gsv.slots) {
        if (satellite.prn == 0 || satellite.snr == 0)
            continue;
        const bool used = receiver.Data().IsSatelliteUsed(satellite.prn);
        DrawBar(canvas, left, satellite, pixelsPerUnit, !used ? kRed : fix ? kBlue : kGreen);
        left += 36;
    }
    return Framed(canvas);
}

CBitmap DrawSkyView(const SatelliteData& data)
{
    const double course = std::trunc(data.rmc.course);
    CMemoryCanvas canvas = Panel(kSkyViewRect);
    DrawCompass(canvas, course);
    for (const SatelliteSlot& satellite : data.gsv.slots)
        if (satellite.prn != 0 && satellite.azimuth != 0)
            DrawSatellite(canvas, satellite, course, data.IsSatelliteUsed(satellite.prn));
    return Framed(canvas);
}

}
