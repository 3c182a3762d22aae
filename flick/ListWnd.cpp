#include "flick/ListWnd.h"

#include "flick/Messages.h"

namespace flick {
namespace {

enum Timer : UINT { kStatusTimer = 1, kRescanTimer };

}

bool CListWnd::OnCreate()
{
    OnMessage(UM_FLICK_SHUTDOWN, [this](WPARAM, LPARAM) { m_actions.exit(); });
    OnMessage(UM_TOUCHSENSOR_UP, [this](WPARAM slider, LPARAM) { MoveSelection(slider == kRightSlider ? -1 : 0); });
    OnMessage(UM_TOUCHSENSOR_DOWN, [this](WPARAM slider, LPARAM) { MoveSelection(slider == kRightSlider ? 1 : 0); });
    OnMessage(UM_FLICK_DEVICE_CHANGE, [this](WPARAM, LPARAM) { SetTimer(kRescanTimer, 1000); });
    OnMessage(UM_FLICK_SCAN_DONE, [this](WPARAM, LPARAM) {
        if (auto videos = m_scanner.TakeResult())
            SetVideos(std::move(*videos));
    });
    m_scanner.Request();
    SetTimer(kStatusTimer, 3000);
    return true;
}

void CListWnd::Show()
{
    m_bShown = true;
    m_view.Paint();
    ShowWindow();
    SetFocus();
}

void CListWnd::TellNotSaved()
{
    m_screen.notSaved = true;
    m_view.Paint();
}

void CListWnd::Hide()
{
    m_bShown = false;
    ShowWindow(SW_HIDE);
}

void CListWnd::OnTimer(UINT id)
{
    if (id == kStatusTimer) {
        m_view.UpdateStatus();
    } else if (id == kRescanTimer) {
        KillTimer(kRescanTimer);
        Rescan();
    }
}

void CListWnd::OnKeyDown(UINT key, LPARAM flags)
{
    // A key may still have been on its way when a video started.
    if (!m_bShown)
        return;
    if (key == VK_RETURN && flags != 0)
        DoCommand(m_screen.buttons.focus.value_or(ListScreen::kSelect));
    else if (key == VK_LEFT || key == VK_RIGHT)
        MoveFocus(key == VK_LEFT ? -1 : 1);
    else if (key == VK_UP || key == kScrollUpKey)
        MoveSelection(-1);
    else if (key == VK_DOWN || key == kScrollDownKey)
        MoveSelection(1);
    else if (key == kBackKey || key == kFrontMenuKey)
        DoCommand(ListScreen::kBack);
}

void CListWnd::OnLButtonDown(CPoint point)
{
    m_screen.buttons.Press(point);
    m_view.DrawList();
    m_view.DrawButtons();
}

void CListWnd::OnLButtonUp(CPoint point)
{
    const auto chosen = m_screen.buttons.Release(point);
    m_view.DrawList();
    m_view.DrawButtons();
    if (chosen && m_bShown)
        DoCommand(*chosen, point);
}

void CListWnd::Rescan()
{
    SetVideos({});
    m_scanner.Request();
}

void CListWnd::SetVideos(VideoList videos)
{
    m_screen.videos = std::move(videos);
    m_screen.position = ListPosition(m_screen.videos.Count());
    m_view.DrawList();
}

void CListWnd::DoCommand(int id, CPoint point)
{
    ListPosition& position = m_screen.position;
    switch (id) {
    case ListScreen::kBack: return m_actions.exit();
    case ListScreen::kSelect: return PlaySelected();
    case ListScreen::kAvIn: return m_actions.openAvIn();
    case ListScreen::kScrollBar: position.PageTowards(point.y); return m_view.DrawList();
    default:
        if (const int index = position.start + id - ListScreen::kFirstRow; position.Shows(index)) {
            position.selected = index;
            PlaySelected();
        }
    }
}

void CListWnd::PlaySelected()
{
    if (m_screen.videos.Count() > 0)
        m_actions.play(m_screen.videos[m_screen.position.selected]);
}

// The keys then work on the list, so the buttons lose the focus.
void CListWnd::MoveSelection(int rows)
{
    m_screen.buttons.focus.reset();
    m_screen.position.MoveSelection(rows);
    m_view.DrawButtons();
    m_view.DrawList();
}

void CListWnd::MoveFocus(int step)
{
    constexpr int kOrder[] = {ListScreen::kBack, ListScreen::kSelect, ListScreen::kAvIn};
    constexpr int kCount = std::size(kOrder);
    auto& focus = m_screen.buttons.focus;
    focus = kOrder[focus ? (std::ranges::find(kOrder, *focus) - kOrder + step + kCount) % kCount : 0];
    m_view.DrawButtons();
}

}
