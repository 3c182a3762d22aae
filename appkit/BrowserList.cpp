#include "appkit/BrowserWnd.h"

#include "platform/Debug.h"

bool CBrowserWnd::ShowList(bool show)
{
    if (!HasList())
        return false;
    m_bListShown = show;
    if (!show) {
        m_focus.LeaveList(1);
    } else if (IsFocusEnabled() && GetFocusId() == CFocusOrder::kParked) {
        m_focus.Focus(CFocusOrder::kList);
        DebugPrint("BW/ focus un-parked\r\n");
    }
    return true;
}

void CBrowserWnd::AddItem(CBrowserItem item)
{
    AppendItem(std::move(item));
    DrawList();
}

void CBrowserWnd::AppendItem(CBrowserItem item)
{
    if (m_itemText)
        RemoveAllItems();
    m_items.push_back(std::move(item));
    ++m_cursor.count;
}

void CBrowserWnd::SetItems(std::vector<int> data, CBrowserRowText text)
{
    RemoveAllItems();
    m_itemData = std::move(data);
    m_itemText = std::move(text);
    m_cursor.count = static_cast<int>(m_itemData.size());
}

void CBrowserWnd::ResetContent()
{
    RemoveAllItems();
    DrawList();
}

void CBrowserWnd::RemoveAllItems()
{
    m_items.clear();
    m_itemData = {};
    m_itemText = nullptr;
    m_cursor = {.visibleRows = m_cursor.visibleRows};
    m_bRowPressed = false;
}

std::optional<CBrowserItem> CBrowserWnd::GetItem(int index) const
{
    if (!HasItem(index))
        return std::nullopt;
    return m_itemText ? CBrowserItem{m_itemText(m_itemData[index]), m_itemData[index]} : m_items[index];
}

CString CBrowserWnd::TextOf(int index) const
{
    return m_itemText ? m_itemText(m_itemData[index]) : m_items[index].text;
}

bool CBrowserWnd::SetItemText(int index, CStringView text)
{
    if (!HasList() || !HasItem(index) || m_itemText)
        return false;
    m_items[index].text = text;
    DrawRow(index);
    return true;
}

bool CBrowserWnd::SetItemCheck(int index, int frame)
{
    if (!HasList() || !m_layout.list->checks || !HasItem(index) || m_itemText || frame < 0 ||
        frame >= m_layout.list->checks->frames)
        return false;
    m_items[index].check = frame;
    DrawRow(index);
    return true;
}

bool CBrowserWnd::ClearChecks()
{
    if (!HasList() || !m_layout.list->checks)
        return false;
    for (CBrowserItem& item : m_items)
        item.check = 0;
    DrawList();
    return true;
}

void CBrowserWnd::SetSelectedIndex(int index)
{
    if (!HasList() || index == m_cursor.selected)
        return;
    if (!HasItem(index))
        return DebugPrint("BW/ SetSelectedIndex - param is out of range!\r\n");
    const ListCursor before = m_cursor;
    m_cursor.MoveSelection(index - m_cursor.selected);
    DrawCursorMove(before);
}

void CBrowserWnd::SetStartIndex(int index)
{
    if (index < 0 || index > m_cursor.LargestStart())
        return DebugPrint("BW/ SetStartIndex - param is out of range!\r\n");
    const ListCursor before = m_cursor;
    m_cursor.Scroll(index - m_cursor.start);
    DrawCursorMove(before);
}

bool CBrowserWnd::SelectItemByData(int data)
{
    const auto index = [&](const auto& rows, const auto& dataOf) {
        const auto found = std::ranges::find(rows, data, dataOf);
        return found != rows.end() ? std::optional(static_cast<int>(found - rows.begin())) : std::nullopt;
    };
    const auto found = m_itemText ? index(m_itemData, std::identity()) : index(m_items, &CBrowserItem::data);
    if (found)
        SetSelectedIndex(*found);
    return found.has_value();
}

void CBrowserWnd::RunListAction(ListAction action, int rows)
{
    if (!IsListShown() || action == ListAction::None || rows < 0)
        return;
    const ListCursor before = m_cursor;
    const bool up = action == ListAction::ScrollUp || action == ListAction::SelectUp;
    const bool scrolls = action == ListAction::ScrollUp || action == ListAction::ScrollDown;
    const bool stopped = scrolls ? m_cursor.Scroll(up ? -rows : rows) : m_cursor.MoveSelection(up ? -rows : rows);
    DrawCursorMove(before);

    const ListEdge edge = scrolls ? (up ? ListEdge::ScrolledToTop : ListEdge::ScrolledToBottom)
                                  : (up ? ListEdge::SelectedFirst : ListEdge::SelectedLast);
    if (stopped)
        Notify(m_layout.notify.listEdge, static_cast<WPARAM>(edge));
}

void CBrowserWnd::DrawCursorMove(const ListCursor& before)
{
    if (m_cursor.start != before.start) {
        DrawList();
    } else if (m_cursor.selected != before.selected) {
        DrawRow(before.selected);
        DrawRow(m_cursor.selected);
    }
    DrawCounter();
}

void CBrowserWnd::NotifyListItem() const
{
    if (HasItem(m_cursor.selected))
        Notify(m_layout.notify.listItem, m_cursor.selected,
               m_itemText ? m_itemData[m_cursor.selected] : m_items[m_cursor.selected].data);
}
