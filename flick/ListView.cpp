#include "flick/ListView.h"

#include "appkit/SharedSettings.h"
#include "appkit/Status.h"
#include "platform/Format.h"

namespace flick {
namespace {

constexpr COLORREF kTitleColour = 0xFFEFCE;
constexpr COLORREF kSelectedColour = 0xCEBA6B;

constexpr CRect kListArea = Box(12, 35, 455, 185);
constexpr CRect kStatusArea{362, 12, 480, 30};

std::vector<ButtonItem> ListButtons()
{
    std::vector<ButtonItem> buttons{{ListScreen::kBack, kBackImage, kLeftButtonArea},
                                    {ListScreen::kSelect, kMiddleImage, Box(82, 232, 320, 40)},
                                    {ListScreen::kAvIn, kRightImage, kRightButtonArea},
                                    {ListScreen::kScrollBar, kNoImage, Box(447, 30, 20, 195)}};
    for (int row = 0; row < ListPosition::kRows; ++row)
        buttons.push_back({ListScreen::kFirstRow + row, kRowImage, Box(12, 35 + 37 * row, 433, 37)});
    return buttons;
}

}

ListScreen::ListScreen() : buttons(ListButtons()) {}

// A new gauge each time, so that a reading of 0 or "unknown" shows as empty.
CListView::Status CListView::Status::Read()
{
    const bool twentyFourHours = ReadSharedSetting(REG_TIME_FORMAT) != 0;
    return {CBatteryGauge(0).Read(), ClockText(GetLocalTime(), twentyFourHours), twentyFourHours};
}

void CListView::Paint()
{
    m_painter.RestoreBackground(m_canvas, kScreen);
    if (m_screen.notSaved)
        m_canvas.DrawText(u"Settings save Fail!", {10, 3, 350, 20}, DT_VCENTER, Bold(18), kTitleColour);
    else
        m_canvas.DrawText(u"Liste", {10, 3, 100, 20}, DT_VCENTER, Bold(18), kTitleColour);
    m_status = Status::Read();
    DrawStatus();
    DrawList();
    DrawButtons();
    Present(kScreen);
}

void CListView::UpdateStatus()
{
    if (std::exchange(m_status, Status::Read()) != m_status)
        DrawStatus();
}

void CListView::DrawStatus()
{
    m_painter.RestoreBackground(m_canvas, kStatusArea);
    m_painter.DrawAt(m_canvas, kBatteryImage + m_status.battery, kStatusArea.TopLeft());
    const CRect clock{m_status.twentyFourHours ? 430 : 410, 13, 480, 28};
    m_canvas.DrawText(m_status.clock, clock, DT_VCENTER | DT_NOCLIP, Bold(16), kTitleColour);
    Present(kStatusArea);
}

void CListView::DrawList()
{
    m_painter.RestoreBackground(m_canvas, kListArea);
    m_painter.DrawPart(m_canvas, kListFieldImage, kListArea, {});
    for (int row = 0; m_screen.position.Shows(m_screen.position.start + row); ++row)
        DrawRow(row);
    if (const auto thumb = m_screen.position.Thumb())
        DrawThumb(*thumb);
    Present(kListArea);
    DrawCounter();
}

void CListView::DrawRow(int row)
{
    const int index = m_screen.position.start + row;
    ButtonItem button = m_screen.buttons[ListScreen::kFirstRow + row];
    if (button.state == ButtonState::Normal && index == m_screen.position.selected)
        button.state = ButtonState::Focused;

    const CRect& rect = button.rect;
    m_painter.DrawPart(m_canvas, button.Key(), rect.Deflated(0, 1), {});
    DrawShortened(m_canvas, m_screen.videos[index].name, {27, rect.top, rect.right - 4, rect.bottom}, DT_VCENTER,
                  Bold(17), button.state == ButtonState::Normal ? kWhite : kSelectedColour);
}

void CListView::DrawThumb(const CRect& thumb)
{
    const CRect middle = thumb.Deflated(0, ListPosition::kThumbCap);
    m_painter.DrawAt(m_canvas, kThumbTopImage, thumb.TopLeft());
    for (int y = middle.top; y < middle.bottom; ++y)
        m_painter.DrawAt(m_canvas, kThumbMiddleImage, {thumb.left, y});
    m_painter.DrawAt(m_canvas, kThumbBottomImage, {thumb.left, middle.bottom});
}

void CListView::DrawCounter()
{
    constexpr CRect kCounter{200, 4, 300, 20};
    const ListPosition& position = m_screen.position;
    if (m_screen.notSaved)
        return;
    m_painter.RestoreBackground(m_canvas, kCounter);
    if (position.count > 0)
        m_canvas.DrawText(Format("{} of {}", position.selected + 1, position.count), kCounter, DT_VCENTER, Bold(18),
                          kTitleColour);
    Present(kCounter);
}

void CListView::DrawButtons()
{
    m_painter.RestoreBackground(m_canvas, kBarArea);
    for (const int id : {ListScreen::kBack, ListScreen::kSelect, ListScreen::kAvIn})
        m_painter.DrawButton(m_canvas, m_screen.buttons[id]);
    m_painter.DrawButtonCaption(m_canvas, m_screen.buttons[ListScreen::kSelect], u"Select");
    m_painter.DrawButtonCaption(m_canvas, m_screen.buttons[ListScreen::kAvIn], u"AV In");
    Present(kBarArea);
}

void CListView::Present(const CRect& rect) const
{
    CClientDC(m_window).BitBlt(rect, m_canvas.Bitmap(), rect.TopLeft());
}

}
