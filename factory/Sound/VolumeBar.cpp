#include "factory/Sound/VolumeBar.h"

#include "appkit/Text.h"
#include "platform/Format.h"

namespace sound {
namespace {

constexpr CRect kLabel{100, 40, 135, 70};
constexpr CRect kBar{135, 42, 335, 68};
constexpr CRect kPercent{335, 40, 373, 70};
constexpr CRect kTouchArea{105, 40, 335, 71}; // the label is the place for level 0

}

bool CVolumeBar::Tap(CPoint point)
{
    if (!kTouchArea.PtInRect(point))
        return false;
    m_nPercent = point.x < kBar.left ? 0 : 10 * ((point.x - kBar.left) * 10 / kBar.Width() + 1);
    return true;
}

void CVolumeBar::Draw(CDC& dc) const
{
    const CRect inside = kBar.Deflated(1, 1);
    dc.DrawText(u"VOL:", kLabel, DT_VCENTER, Bold(16), kBlack);
    dc.Rectangle(kBar, {RGB(0, 0, 255)}, {kWhite});
    dc.FillSolidRect(Box(inside.TopLeft(), {inside.Width() * m_nPercent / 100, inside.Height()}), kMagenta);
    dc.DrawText(Format("{}%", m_nPercent), kPercent, DT_RIGHT | DT_VCENTER, Bold(16), kBlack);
}

}
