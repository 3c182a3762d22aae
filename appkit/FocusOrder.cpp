#include "appkit/FocusOrder.h"

#include "platform/Debug.h"

#include <algorithm>

void CFocusOrder::Add(const BrowserFocusEntry& entry)
{
    m_entries.insert(std::ranges::upper_bound(m_entries, entry.key, {}, &BrowserFocusEntry::key), entry);
    m_index = 0;
}

void CFocusOrder::Focus(int id)
{
    if (const auto found = std::ranges::find(m_entries, id, &BrowserFocusEntry::id); found != m_entries.end())
        m_index = found - m_entries.begin();
}

void CFocusOrder::Step(int direction)
{
    if (m_index)
        m_index = (*m_index + direction + std::ssize(m_entries)) % std::ssize(m_entries);
}

void CFocusOrder::LeaveList(int direction)
{
    if (!m_index || !m_entries[*m_index].belongsToList)
        return;
    if (std::ranges::all_of(m_entries, &BrowserFocusEntry::belongsToList)) {
        m_index.reset();
        return DebugPrint("BW/ focus parked\r\n");
    }
    while (m_entries[*m_index].belongsToList)
        Step(direction);
    DebugPrint("BW/ list kin avoids focus!\r\n");
}
