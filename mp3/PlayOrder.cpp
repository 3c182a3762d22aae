#include "mp3/PlayOrder.h"

namespace mp3 {

void CPlayOrder::Assign(std::vector<int> ids)
{
    m_ids = std::move(ids);
    m_position = 0;
}

std::optional<int> CPlayOrder::CurrentId() const
{
    return m_ids.empty() ? std::nullopt : std::optional(m_ids[m_position]);
}

bool CPlayOrder::MoveTo(int position)
{
    if (position < 0 || position >= GetCount())
        return false;
    m_position = position;
    return true;
}

bool CPlayOrder::MoveToId(int id)
{
    return MoveTo(static_cast<int>(std::ranges::find(m_ids, id) - m_ids.begin()));
}

void CPlayOrder::Shuffle()
{
    if (m_ids.empty())
        return;
    std::swap(m_ids.front(), m_ids[std::exchange(m_position, 0)]);
    std::shuffle(m_ids.begin() + 1, m_ids.end(), m_random);
}

void CPlayOrder::SortByTitle(const CTrackList& tracks)
{
    if (const auto current = CurrentId()) {
        SortByName(m_ids, tracks);
        MoveToId(*current);
    }
}

void CPlayOrder::RestorePlaylistOrder()
{
    if (const auto current = CurrentId()) {
        std::ranges::sort(m_ids);
        MoveToId(*current);
    }
}

}
