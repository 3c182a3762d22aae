#include "mp3/PlayerScreen.h"

#include "appkit/ScreenParts.h"
#include "base/places/Music.h"
#include "mp3/Skin.h"

namespace mp3 {
namespace {

constexpr int kVisibleRows = 5;
constexpr CRect kTrack = places::music::kScrollTrack;
constexpr CRect kPagingArea{453, 27, 480, 228};
constexpr int kThumbCap = 6;

// Empty when all the rows show.
CRect ThumbOf(const CBrowserWnd& list)
{
    const int largestStart = list.GetItemCount() - kVisibleRows;
    if (largestStart <= 0)
        return {};
    const int length = std::max(kTrack.Height() * kVisibleRows / list.GetItemCount(), 2 * kThumbCap);
    const int travel = kTrack.Height() - length;
    const int offset = std::min((travel + 1) * list.GetStartIndex() / largestStart, travel);
    return Box(kTrack.left, kTrack.top + offset, kTrack.Width(), length);
}

}

bool CPlayerScreen::Create(CWnd& frame, UINT id, BrowserLayout layout, int listBackground, int listFocusKey)
{
    constexpr COLORREF kCyan = 0xFFFF00;
    layout.painter = &m_painter;
    layout.list = {.rect = places::music::kList,
                   .background = listBackground,
                   .focusKey = listFocusKey,
                   .visibleRows = kVisibleRows,
                   .rowSize = {288, 37},
                   .textRect = {14, 6, 263, 29},
                   .styles = {.selected = {.colour = kCyan},
                              .pressed = {image::kRowPressed},
                              .focusedSelected = {image::kRowFocused}}};
    layout.icons.emplace(kBatteryIcon, BatteryIcon(image::kBattery));
    layout.labels.insert({{kTitleLabel, TitleLabel()}, {kClockLabelIndex, kClockLabel}});
    layout.notify.scrollPosition = UM_LIST_SCROLLED;
    layout.actOnRelease = true;
    SetLayout(std::move(layout));
    return CBrowserWnd::Create(frame, kScreen, id);
}

BrowserButton CPlayerScreen::ExitButton(int focusKey)
{
    return {.rect = kBackButtonRect, .images = ImagesFrom(image::kBack), .focusKey = focusKey};
}

BrowserButton CPlayerScreen::SwitchButton(CStringView caption, int focusKey)
{
    return {.rect = kRightButtonRect,
            .images = {kNoImage, image::kSwitchPressed, image::kSwitchFocused},
            .focusKey = focusKey,
            .caption = BrowserCaption{CString(caption), {kLightBlue, kLightBlue, kNavy}, Bold(16), Box(6, 12, 75, 20)}};
}

void CPlayerScreen::DrawKeyed(int image, const CRect& to)
{
    CClientDC dc(*this);
    m_painter.SetTransparent(kMagenta);
    m_painter.DrawSized(dc, image, to);
    m_painter.SetTransparent({});
}

void CPlayerScreen::DrawScrollBar()
{
    if (!IsListShown())
        return;
    DrawKeyed(image::kScrollTrack, kTrack);
    if (const CRect thumb = ThumbOf(*this); !thumb.IsEmpty()) {
        const CRect middle = thumb.Deflated(0, kThumbCap);
        DrawKeyed(image::kThumbTop, {thumb.left, thumb.top, thumb.right, middle.top});
        DrawKeyed(image::kThumbMiddle, middle);
        DrawKeyed(image::kThumbBottom, {thumb.left, middle.bottom, thumb.right, thumb.bottom});
    }
}

void CPlayerScreen::PageList(CPoint touch)
{
    if (kPagingArea.PtInRect(touch))
        touch.y < ThumbOf(*this).CenterPoint().y ? ScrollUp(kVisibleRows) : ScrollDown(kVisibleRows);
}

}
