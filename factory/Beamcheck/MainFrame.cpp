#include "factory/Beamcheck/MainFrame.h"

#include "appkit/Messages.h"
#include "appkit/Skin.h"
#include "platform/Sound.h"
#include "platform/Time.h"
#include "platform/controls/Look.h"

namespace beamcheck {
namespace {

// In the order of the test, with their places in both pictures.
constexpr struct {
    UINT key;
    CRect rect;
} kKeys[] = {
    {VK_F15, Box(145, 104, 33, 16)}, {VK_F16, Box(133, 117, 15, 30)}, {VK_F17, Box(150, 121, 24, 23)},
    {VK_F18, Box(178, 116, 12, 27)}, {VK_F19, Box(146, 144, 32, 14)}, {VK_F20, Box(128, 154, 19, 18)},
    {VK_F21, Box(150, 165, 19, 15)}, {VK_F22, Box(124, 175, 21, 20)}, {VK_F23, Box(137, 55, 33, 33)},
    {VK_F24, Box(137, 35, 33, 53)},
};

constexpr CStringView kRightKeySound = u"\\ResidentFlash\\System\\beamcheck1.wav";
constexpr CStringView kWrongKeySound = u"\\ResidentFlash\\System\\beamcheck2.wav";
constexpr CStringView kCycleSound = u"\\ResidentFlash\\System\\beamcheck3.wav";

constexpr CRect kCloseArea{290, 0, 319, 30};
constexpr UINT kBlinkTimer = 5;
constexpr DWORD kDoublePress = 500;

void Play(CStringView path)
{
    waveOutSetVolume(0xFFFF);
    sndPlaySound(path, SND_ASYNC);
}

// Without its picture the window would be invisible, and the way out with it.
void DrawStandIn(CDC& dc)
{
    for (const auto& [key, rect] : kKeys)
        dc.RoundRect(rect, 4, {look::kMuted}, {});
    look::DrawFace(dc, kCloseArea, look::kRest);
    look::DrawCross(dc, kCloseArea.CenterPoint(), look::kText);
}

}

bool CMainFrame::OnCreate()
{
    SetTimer(kBlinkTimer, 500);
    return true;
}

void CMainFrame::OnKeyDown(UINT key, LPARAM)
{
    if (key == kBackKey)
        OnBackKey();
    if (key != kKeys[m_nExpected].key)
        return Play(kWrongKeySound);
    m_nExpected = (m_nExpected + 1) % std::size(kKeys);
    Draw(true);
    Play(m_nExpected == 0 ? kCycleSound : kRightKeySound);
}

void CMainFrame::OnBackKey()
{
    const DWORD now = GetTickCount();
    if (m_lastBackKey && now - *m_lastBackKey < kDoublePress)
        PostQuitMessage(0);
    m_lastBackKey = now;
}

void CMainFrame::OnLButtonDown(CPoint point)
{
    if (kCloseArea.PtInRect(point))
        PostMessage(WM_CLOSE);
}

void CMainFrame::Draw(bool lit)
{
    m_bLit = lit;
    const CRect& expected = kKeys[m_nExpected].rect;
    CMemoryCanvas canvas(kScreen.Size());
    canvas.FillSolidRect(kScreen, look::kBackground);
    m_normal ? canvas.BitBlt({}, m_normal) : DrawStandIn(canvas);
    if (lit && m_highlighted)
        canvas.BitBlt(expected, m_highlighted, expected.TopLeft());
    else if (lit)
        canvas.RoundRect(expected, 4, {look::kLight, 2}, {});
    CClientDC(*this).BitBlt({}, canvas.Bitmap());
}

}
