#include "factory/LCD/LCDTestView.h"

#include "API/KORVEL_API/KORVEL_API.h"
#include "platform/Dialog.h"
#include "platform/controls/Bars.h"

namespace lcd {
namespace {

using enum ControlKind;

enum Id : UINT { kNext = 1000, kPrevious, kLevel, kDarker, kBrighter, kClose, kTouchTest };

constexpr ControlTemplate kControls[] = {
    {Button, kDarker, Box(10, 110, 50, 18), u"-"},
    {Progress, kLevel, Box(60, 110, 150, 18)},
    {Button, kBrighter, Box(210, 110, 50, 18), u"+"},
    {Button, kPrevious, Box(10, 132, 50, 18), u"<<"},
    {Button, kTouchTest, Box(60, 132, 75, 18), u"Touch Test"},
    {Button, kClose, Box(135, 132, 75, 18), u"Close"},
    {DefaultButton, kNext, Box(210, 132, 50, 18), u">>"},
};

constexpr CRect kPreview{0, 0, kScreenWidth, 175};
constexpr UINT kLevelTimer = 1;

class CPatternDlg : public CDialog {
public:
    explicit CPatternDlg(CBitmap pattern) : m_pattern(std::move(pattern)) {}

private:
    void OnInitDialog() override { MoveWindow(kScreen); }
    void OnPaint(CDC& dc) override { dc.BitBlt({}, m_pattern); }
    void OnLButtonDown(CPoint) override { OnCancel(); }

    CBitmap m_pattern;
};

}

bool CLCDTestView::OnCreate()
{
    CreateControls(kControls);
    for (const Id sign : {kDarker, kBrighter, kPrevious, kNext})
        GetDlgItem(sign).SetFont(Bold(25));
    GetDlgItem<CProgressCtrl>(kLevel).SetRange(kDarkest, kBrightest);
    OnCommand(kNext, [this] { StepPattern(1); });
    OnCommand(kPrevious, [this] { StepPattern(-1); });
    OnCommand(kBrighter, [this] { StepBrightness(1); });
    OnCommand(kDarker, [this] { StepBrightness(-1); });
    OnCommand(kClose, [this] { GetParent()->PostMessage(WM_CLOSE); });
    SetTimer(kLevelTimer, 500);
    return true;
}

// The level that this found, and shows at its start, is the one a device has on the line.
void CLCDTestView::OnDestroy()
{
    if (m_nBrightness != kBrightest)
        KORVEL_SetBrightness(kBrightest);
}

void CLCDTestView::OnPaint(CDC& dc)
{
    dc.BitBlt(kPreview, m_canvas, {});
}

void CLCDTestView::OnTimer(UINT)
{
    KillTimer(kLevelTimer);
    GetDlgItem<CProgressCtrl>(kLevel).SetPos(m_nBrightness);
}

void CLCDTestView::OnLButtonDown(CPoint point)
{
    if (kPreview.PtInRect(point))
        CPatternDlg(m_canvas).DoModal();
}

void CLCDTestView::StepPattern(int step)
{
    m_pattern = static_cast<Pattern>((static_cast<int>(m_pattern) + step + kPatterns) % kPatterns);
    m_canvas = DrawPattern(m_pattern);
    Invalidate();
}

void CLCDTestView::StepBrightness(int step)
{
    const int level = m_nBrightness + step;
    if (level < kDarkest || level > kBrightest)
        return;
    m_nBrightness = level;
    KORVEL_SetBrightness(level);
    GetDlgItem<CProgressCtrl>(kLevel).SetPos(level);
}

}
