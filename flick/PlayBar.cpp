#include "flick/PlayBar.h"

#include "platform/Format.h"

namespace flick {
namespace {

// Within the surface, whose columns are the screen's.
constexpr CRect kTrack = Box(90, 8, 306, 12);
constexpr int kThumbTravel = 278;

void DrawTime(CDC& dc, int seconds, const CRect& rect)
{
    constexpr COLORREF kTimeColour = 0x6B3010;
    dc.DrawText(Format("{:02}.{:02}", seconds / 60, seconds % 60), rect, DT_VCENTER, Bold(18), kTimeColour);
}

int ThumbOffset(const Progress& progress)
{
    const auto [duration, position] = progress;
    return duration < 1 ? 0
                        : static_cast<int>(std::int64_t{kThumbTravel} * std::clamp(position, 0, duration) / duration);
}

}

int CPlayBar::SecondAt(int x, int duration)
{
    return static_cast<int>(std::int64_t{duration} * std::clamp(x - kTrack.left, 0, kTrack.Width()) / kTrack.Width());
}

void CPlayBar::Draw(CDC& dc) const
{
    m_painter.DrawPart(dc, kBackgroundImage, Box({}, kBarArea.Size()), kBarArea.TopLeft());
    DrawTime(dc, progress.position, {92, 21, 142, 37});
    DrawTime(dc, progress.duration, {343, 21, 392, 37});
    m_painter.DrawAt(dc, kSeekThumbImage, {kTrack.left + ThumbOffset(progress), kTrack.top});

    for (const int id : {kBack, kPlayPause})
        m_painter.DrawAt(dc, buttons[id].Key(), {buttons[id].rect.left, 0});
    dc.DrawText(running ? u"Pause" : u"Play", {397, 0, 479, 40}, DT_CENTRED, Bold(18), kWhite);
}

}
