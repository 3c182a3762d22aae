#include "factory/Touchcheck/TouchPanel.h"

#include "API/KORVEL_API/KORVEL_API.h"
#include "appkit/Skin.h"
#include "appkit/Text.h"
#include "platform/Format.h"
#include "platform/Process.h"
#include "platform/Resources.h"
#include "platform/controls/Look.h"

namespace touchcheck {
namespace {

constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

constexpr UINT kBannerBitmap = 131;
constexpr UINT kTouchKeys = 6;
constexpr UINT kInfoKey = VK_F6;
constexpr UINT kMenuKey = VK_F7;
constexpr CRect kClose{390, 230, 460, 260};

// The left edges of each side's columns, which are all as wide.
constexpr int kColumnWidth = 40;
constexpr int kSlideColumn[] = {80, 340};
constexpr int kKeyColumn[] = {130, 290};
constexpr int kLevelColumn[] = {180, 240};

void DrawBox(CDC& dc, const CRect& rect, CStringView text, bool lit = false, COLORREF litColour = kGreen)
{
    dc.RoundRect(rect, 4, {}, {lit ? litColour : kGrey});
    look::DrawFitted(dc, text, rect.Deflated(2, 0), DT_CENTER, Bold(16), lit ? kBlack : kWhite);
}

}

CTouchPanel::CTouchPanel() : m_banner(LoadBitmap(kBannerBitmap))
{
    KORVEL_Init();
    TOUCHSENSOR_Init();
}

CTouchPanel::~CTouchPanel()
{
    KORVEL_DeInit();
    TOUCHSENSOR_DeInit();
}

bool CTouchPanel::OnCreate()
{
    OnMessage(WM_KEYUP, [this](WPARAM, LPARAM) { Show({}); });
    OnMessage(UM_TOUCHSENSOR_UP, [this](WPARAM right, LPARAM) { Show({right ? kRight : kLeft, 0, 1}, 1); });
    OnMessage(UM_TOUCHSENSOR_DOWN, [this](WPARAM right, LPARAM) { Show({right ? kRight : kLeft, 0, -1}, -1); });
    SetTimer(1, 1000);
    return true;
}

void CTouchPanel::OnTimer(UINT)
{
    m_bLocked = TOUCHSENSOR_Status() != 0;
}

void CTouchPanel::OnKeyDown(UINT key, LPARAM rightSet)
{
    m_lit = {};
    if (key >= 1 && key <= kTouchKeys)
        Show({rightSet ? kRight : kLeft, key}, key <= 2 ? -1 : key >= 5 ? 1 : 0);
    else if (rightSet && (key == kInfoKey || key == kMenuKey))
        Show({kRight, key});
}

void CTouchPanel::OnLButtonDown(CPoint point)
{
    if (kClose.PtInRect(point))
        GetParent()->PostMessage(WM_CLOSE);
    else if (point.x < 110 && point.y > 230)
        CreateProcess(u"\\ResidentFlash\\System\\Program.exe");
}

void CTouchPanel::Show(const Indicators& lit, int levelStep)
{
    m_lit = lit;
    m_levels[lit.side] = std::clamp(m_levels[lit.side] + levelStep, 0, kTopLevel);
    Invalidate();
    UpdateWindow(); // before a key-up that is already waiting switches it off again
}

void CTouchPanel::OnPaint(CDC& dc)
{
    CMemoryCanvas canvas(kScreen.Size());
    canvas.FillSolidRect(kScreen, look::kBackground);
    canvas.StretchBlt({0, 0, kScreenWidth, 32}, m_banner, m_banner.Bounds());
    DrawBox(canvas, {25, 40, 70, 60}, u"Lock", m_bLocked);
    DrawBox(canvas, {25, 63, 70, 89}, u"UnLock", !m_bLocked);
    for (const Side side : {kLeft, kRight}) {
        DrawSide(canvas, side);
        DrawLevelBar(canvas, side);
    }
    DrawBox(canvas, {130, 226, 220, 246}, u"Info", m_lit.key == kInfoKey, kMagenta);
    DrawBox(canvas, {240, 226, 330, 246}, u"menu", m_lit.key == kMenuKey, kMagenta);
    DrawBox(canvas, {390, 130, 460, 160}, u"START");
    DrawBox(canvas, kClose, u"CLOSE");
    DrawBox(canvas, {25, 230, 95, 260}, u"ISSP");
    dc.BitBlt({}, canvas.Bitmap());
}

void CTouchPanel::DrawSide(CDC& dc, Side side) const
{
    const Indicators lit = m_lit.side == side ? m_lit : Indicators{};
    DrawBox(dc, Box(kSlideColumn[side], 89, kColumnWidth, 20), u"Up", lit.slide > 0);
    DrawBox(dc, Box(kSlideColumn[side], 134, kColumnWidth, 20), u"Down", lit.slide < 0);
    DrawBox(dc, Box(kKeyColumn[side], 40, kColumnWidth, 20), u"Tap", lit.key >= 1 && lit.key <= kTouchKeys, kRed);
    for (UINT key = 1; key <= kTouchKeys; ++key) {
        const int top = 63 + 26 * static_cast<int>(kTouchKeys - key);
        DrawBox(dc, Box(kKeyColumn[side], top, kColumnWidth, 23), Format("{}", key), lit.key == key, kRed);
    }
}

// The black cell gets a light edge, or it would be lost on the dark background.
void CTouchPanel::DrawLevelBar(CDC& dc, Side side) const
{
    const auto cell = [side](int level) {
        return Box(kLevelColumn[side], 40 + 9 * (kTopLevel - level), kColumnWidth, 8);
    };
    for (int level = 0; level <= kTopLevel; ++level)
        dc.RoundRect(cell(level), 2, {}, {kGrey});
    dc.RoundRect(cell(m_levels[side]).Deflated(-2, -2), 4, {look::kLight, 2}, {kBlack});
}

}
