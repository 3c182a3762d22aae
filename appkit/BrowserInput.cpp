#include "appkit/BrowserWnd.h"

#include "platform/Debug.h"

void CBrowserWnd::OnLButtonDown(CPoint point)
{
    if (m_bFrozen)
        return;
    PressButton(point);
    const bool onRow = IsListShown() && PressRow(point);
    if (!m_layout.actOnRelease)
        TouchScrollBar(point);
    if (!onRow)
        Notify(m_layout.notify.touchDown, point.x, point.y);
}

void CBrowserWnd::OnLButtonUp(CPoint point)
{
    for (const auto& [index, button] : m_layout.buttons)
        if (!button.toggle && std::exchange(m_buttons[index].down, false))
            DrawButton(index);
    if (const auto index = std::exchange(m_pressedButton, std::nullopt)) {
        Notify(m_layout.notify.buttonReleased, *index);
        if (const BrowserButton& button = m_layout.buttons[*index]; m_layout.actOnRelease)
            RunListAction(button.listAction, button.listActionCount);
    }

    const bool endsRowPress = IsListShown() && std::exchange(m_bRowPressed, false);
    if (endsRowPress)
        DrawRow(m_cursor.selected);
    if (endsRowPress && m_layout.actOnRelease)
        NotifyListItem();
    if (m_layout.actOnRelease)
        TouchScrollBar(point);
    if (!endsRowPress || m_layout.version == ToolkitVersion::V1_11_1)
        Notify(m_layout.notify.touchUp, point.x, point.y);
}

void CBrowserWnd::PressButton(CPoint point)
{
    for (const auto& [index, button] : m_layout.buttons) {
        if (!IsUsable(button) || !button.hitRect.value_or(button.rect).PtInRect(point))
            continue;
        m_buttons[index].down = !button.toggle || !m_buttons[index].down;
        m_pressedButton = index;
        SetFocusToButton(index);
        DrawButton(index);
        Notify(m_layout.notify.buttonPressed, index);
        if (!m_layout.actOnRelease)
            RunListAction(button.listAction, button.listActionCount);
        return;
    }
}

bool CBrowserWnd::PressRow(CPoint point)
{
    const BrowserList& list = *m_layout.list;
    const int rows = std::min(m_cursor.visibleRows, m_cursor.count - m_cursor.start);
    if (!Box(list.rect.TopLeft(), {list.rowSize.cx, rows * list.rowSize.cy}).PtInRect(point))
        return false;

    const ListCursor before = m_cursor;
    m_cursor.selected = m_cursor.start + (point.y - list.rect.top) / list.rowSize.cy;
    m_bRowPressed = true;
    FocusList();
    DrawCursorMove(before);
    DrawRow(m_cursor.selected);
    if (!m_layout.actOnRelease)
        NotifyListItem();
    return true;
}

void CBrowserWnd::TouchScrollBar(CPoint point)
{
    const auto& bar = m_layout.scrollBar;
    if (!IsListShown() || !bar || !bar->touchRect || !bar->touchRect->PtInRect(point))
        return;
    if (bar->touch == BrowserScrollBar::Touch::Page) {
        const int middle = bar->ThumbPosition(m_cursor).y + bar->thumbLength / 2;
        if (point.y != middle)
            RunListAction(point.y < middle ? ListAction::ScrollUp : ListAction::ScrollDown, m_cursor.visibleRows);
        return;
    }

    const long largest = m_cursor.LargestStart();
    const long places = bar->steps.value_or(largest + 1);
    const long place = (point.y - bar->touchRect->top) * places / bar->touchRect->Height();
    if (places > 1)
        SetStartIndex(static_cast<int>(place * largest / (places - 1)));
}

void CBrowserWnd::HandleKey(UINT key)
{
    if (!IsFocusEnabled() || m_bFrozen || key == 0)
        return;
    const BrowserKeys& keys = *m_layout.focusKeys;
    if (key == keys.previous || key == keys.next) {
        MoveFocus([&, direction = key == keys.previous ? -1 : 1] {
            m_focus.Step(direction);
            if (!IsListShown())
                m_focus.LeaveList(direction);
        });
    } else if (key == keys.activate) {
        DebugPrint("BW/ ---1---\r\n");
        ActivateFocused();
    } else if ((key == keys.listUp || key == keys.listDown) && GetFocusId() == CFocusOrder::kList) {
        RunListAction(key == keys.listUp ? ListAction::SelectUp : ListAction::SelectDown, 1);
    }
}

void CBrowserWnd::ActivateFocused()
{
    if (GetFocusId() == CFocusOrder::kParked)
        return;
    if (GetFocusId() == CFocusOrder::kList)
        return NotifyListItem();
    const int index = GetFocusId() - CFocusOrder::kFirstButton;
    const BrowserNotifications& notify = m_layout.notify;
    if (const BrowserButton& button = m_layout.buttons[index]; button.listAction != ListAction::None)
        RunListAction(button.listAction, button.listActionCount);
    else
        Notify(notify.buttonPressed ? notify.buttonPressed : notify.buttonReleased, index);
}

void CBrowserWnd::FocusList()
{
    if (IsListShown())
        MoveFocus([this] { m_focus.Focus(CFocusOrder::kList); });
}

bool CBrowserWnd::SetFocusToButton(int button)
{
    if (!IsFocusEnabled() || !m_layout.buttons.contains(button))
        return false;
    MoveFocus([&] { m_focus.Focus(CFocusOrder::kFirstButton + button); });
    return true;
}

void CBrowserWnd::MoveFocus(const std::function<void()>& move)
{
    const int before = GetFocusId();
    move();
    if (GetFocusId() == before)
        return;
    for (const int id : {before, GetFocusId()})
        id == CFocusOrder::kList ? DrawList() : DrawButton(id - CFocusOrder::kFirstButton);
}
